#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/runcore/QoScheduler.h"

// What a scenario does with a list of its own behaviours, or of handles on external ones.

/// Visits the behaviours in order. A visit may end the scenario and so empty the list: hence index and reference.
template <class Behaviours, class Visit>
void qoForEachBehaviour(const Behaviours& iBehaviours, Visit iVisit) {
    for (std::size_t index = 0; index < iBehaviours.size(); ++index) { // NOLINT(modernize-loop-convert)
        const auto behaviour = iBehaviours[index];
        iVisit(behaviour);
    }
}

/// Reports each that fails, and goes on.
template <class Behaviours>
void qoActivateBehaviours(const Behaviours& iBehaviours) {
    qoForEachBehaviour(iBehaviours, [](const auto& it) { QO_CHECK(SUCCEEDED(it->Activate())); });
}

/// Results are ignored, since the user may have switched a behaviour off already.
template <class Behaviours>
void qoDeactivateBehaviours(const Behaviours& iBehaviours) {
    qoForEachBehaviour(iBehaviours, [](const auto& iBehaviour) { iBehaviour->Deactivate(); });
}

template <class Behaviours>
void qoStepBehaviours(const Behaviours& iBehaviours, double iDeltaTime) {
    qoForEachBehaviour(iBehaviours, [iDeltaTime](const auto& iBehaviour) { iBehaviour->Step(iDeltaTime); });
}

/// The first behaviour of that class, or null.
template <class Behaviour>
Behaviour* qoFindBehaviour(const QoSUIBehaviours& iBehaviours) {
    for (const auto& behaviour : iBehaviours) {
        if (auto* const found = qoCast<Behaviour>(behaviour.Get()))
            return found;
    }
    return nullptr;
}

/// Begins a frame, and answers the ticks since the previous one.
/// @param ioLastTicks the time of the previous frame; 0 when there was none, and then no time has passed
inline double qoAdvanceFrameTicks(QoTicks& ioLastTicks) {
    const QoTicks now = QoScheduler::GetInstance()->GetTicks();
    const QoTicks previous = std::exchange(ioLastTicks, now);
    return previous == 0 ? 0.0 : static_cast<double>(now - previous);
}
