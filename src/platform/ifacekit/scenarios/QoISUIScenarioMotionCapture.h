#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

/// A user whose whole skeleton follows a motion-capture system.
class QoISUIScenarioMotionCapture : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioMotionCapture, QoISUIScenario)
};

using QoISUIScenarioMotionCapture_var = KryVar<QoISUIScenarioMotionCapture>;
