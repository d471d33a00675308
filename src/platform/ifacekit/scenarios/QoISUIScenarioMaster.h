#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

/// The scenario of the desktop that hosts a collaboration.
class QoISUIScenarioMaster : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioMaster, QoISUIScenario)

public:
    /// Whether the model stands in a 3D ambiance, on a turntable that the peers share. The session's streams follow at
    /// the next frame, the viewer at the next activation.
    virtual void Set3DAmbianceMode(bool iOn) = 0;
};

using QoISUIScenarioMaster_var = KryVar<QoISUIScenarioMaster>;
