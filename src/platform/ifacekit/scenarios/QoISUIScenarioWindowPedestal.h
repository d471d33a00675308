#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

/// A tablet on a turning pedestal, whose view turns with it.
class QoISUIScenarioWindowPedestal : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioWindowPedestal, QoISUIScenario)

public:
    /// @param iGravityLock 1 to stand the view upright in every frame, 0 to do so only once
    virtual void SetGravityLock(unsigned int iGravityLock) = 0;
    virtual unsigned int GetGravityLock() const = 0;
};

using QoISUIScenarioWindowPedestal_var = KryVar<QoISUIScenarioWindowPedestal>;
