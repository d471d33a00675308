#pragma once

#include "core/QoSUIBehaviour.h"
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

/// The class names of the scenario's own behaviours, in stepping order.
inline std::vector<std::string> BehaviourClassesOf(const QoSUIScenario& iScenario) {
    struct Access : QoSUIScenario {
        using QoSUIScenario::m_behaviours;
    };
    std::vector<std::string> names;
    for (const auto& behaviour : iScenario.*(&Access::m_behaviours))
        names.emplace_back(behaviour->IsA());
    return names;
}
