#pragma once

#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIModelHelpers.h"

/// A new scenario of that class, which the manager steps until the test ends.
template <class Scenario>
QoUnknownPtr<Scenario> MakeRegistered() {
    auto scenario = qoMake<Scenario>();
    QoSUIManager::GetInstance()->StoreScenario(scenario.Get());
    return scenario;
}

inline QoUnknownPtr<QoSUIInteractionContext> ContextOf(const QoSUIScenario& iScenario) {
    QoUnknownPtr<QoSUIInteractionContext> context;
    iScenario.GetInteractionContext(context.Out());
    return context;
}
