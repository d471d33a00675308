#pragma once

#include "platform/objkit/Check.h"

#include <cstddef>
#include <span>

/// Runs the states of the behaviour that holds it. `State` counts from its value INIT, in which the machine rests.
///
/// An entry that finds something missing does not stop the change: the state's step leads back to INIT.
template <class Owner, class State>
class QoStateMachine {
public:
    /// The owner's operations for one state. Only the step is required; it answers the next state.
    struct Handlers {
        void (Owner::*enter)() = nullptr;
        State (Owner::*step)() = nullptr;
        void (Owner::*leave)() = nullptr;
    };

    /// @param iStates in the order of the enumeration; they outlive the machine
    QoStateMachine(Owner& ioOwner, std::span<const Handlers> iStates) : m_owner(ioOwner), m_states(iStates) {}

    bool IsResting() const { return m_state == State::INIT; }

    void Step() {
        const State stepped = m_state;
        const State next = StepState(stepped);
        // A step raises events, and a listener may have stopped the machine.
        if (next == stepped || m_state != stepped)
            return;
        LeaveState(stepped);
        EnterState(next);
        m_state = next;
    }

    /// Leaves the present state and rests, without the entry of INIT.
    void Stop() {
        if (!IsResting())
            LeaveState(m_state);
        m_state = State::INIT;
    }

private:
    const Handlers* Find(State iState) const {
        const auto index = static_cast<std::size_t>(iState);
        return QO_CHECK_AS(index < m_states.size(), "Internal error") ? &m_states[index] : nullptr;
    }

    void EnterState(State iState) {
        if (const Handlers* const handlers = Find(iState); handlers && handlers->enter)
            (m_owner.*handlers->enter)();
    }

    State StepState(State iState) {
        const Handlers* const handlers = Find(iState);
        return handlers ? (m_owner.*handlers->step)() : State::INIT;
    }

    void LeaveState(State iState) {
        if (const Handlers* const handlers = Find(iState); handlers && handlers->leave)
            (m_owner.*handlers->leave)();
    }

    Owner& m_owner;
    std::span<const Handlers> m_states;
    State m_state = State::INIT;
};
