#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

#include <cstdint>

/// A tablet held as a window into a box behind its screen.
class QoISUIScenarioWindowBox : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioWindowBox, QoISUIScenario)

public:
    /// What turns the screen. With any other value nothing does.
    enum class Mode : std::uint32_t { GravityTilt = 0, DeviceOrientation = 1 };

    virtual HRESULT SetMode(Mode iMode) = 0;
};

using QoISUIScenarioWindowBox_var = KryVar<QoISUIScenarioWindowBox>;
