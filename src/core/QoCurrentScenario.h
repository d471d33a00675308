#pragma once

#include "platform/ifacekit/QoISUIManager.h"

/// The scenario that was registered last, active or not. Null when there is none, or no manager any more.
inline QoISUIScenario_var qoGetCurrentScenario() {
    const QoISUIManager* const manager = QoISUIManager::GetManager();
    const unsigned int count = manager ? manager->GetScenarioCount() : 0;
    return count > 0 ? manager->GetScenario(count - 1) : NULL_var;
}
