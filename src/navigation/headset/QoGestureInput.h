#pragma once

#include "navigation/devices/QoEventQueue.h"

/// The events of one gesture, which a behaviour's states look at one at a time. Those that happen while it is closed
/// are never seen.
template <class Event>
class QoGestureInput {
public:
    /// Stays closed for a null gesture.
    template <class Gesture>
    void Open(const QoUnknownPtr<Gesture>& iGesture) {
        if (iGesture)
            m_queue = QoEventQueue<Event>::Create(iGesture);
    }

    void Close() { *this = {}; }

    /// Makes the oldest waiting event the current one.
    void Poll() { m_current = m_queue ? m_queue->PollNextEvent() : QoOpt<Event>(); }

    /// Empty when the last Poll found none.
    const QoOpt<Event>& Current() const { return m_current; }

    template <class State>
    bool Is(State iState) const {
        return m_current && m_current->state == iState;
    }

private:
    QoUnknownPtr<QoEventQueue<Event>> m_queue;
    QoOpt<Event> m_current;
};

/// Steps the machine once for each round of waiting events, one from every input, and a last time without any.
template <class Machine, class... Inputs>
void qoStepThroughEvents(Machine& ioMachine, Inputs&... ioInputs) {
    do {
        (ioInputs.Poll(), ...);
        ioMachine.Step();
    } while ((ioInputs.Current().has_value() || ...));
}
