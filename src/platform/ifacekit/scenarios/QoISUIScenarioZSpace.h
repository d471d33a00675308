#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

/// A stereo desk display with tracked glasses and a stylus. The three operations fail while it is inactive.
class QoISUIScenarioZSpace : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioZSpace, QoISUIScenario)

public:
    virtual HRESULT SwapEyes() = 0;
    /// Hides the box behind the screen if it is shown, and shows it if not. The argument has no effect.
    virtual HRESULT ToggleViewbox(unsigned int iState) = 0;
    /// Undoes all moving and scaling done with the stylus.
    virtual HRESULT ResetViewpoint() = 0;
};

using QoISUIScenarioZSpace_var = KryVar<QoISUIScenarioZSpace>;
