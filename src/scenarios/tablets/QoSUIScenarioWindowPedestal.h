#pragma once

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/QoIMotionDevice.h"
#include "scenarios/tablets/QoSavedGravityMode.h"

class QoSUIDeviceWatch;

/// Turns the viewer's main view, in full screen, with the tablet that shows it, and keeps it upright by the gravity
/// that the tablet measures. QO_REMOTE_MOTIONDEVICE says whose motion sensor is read.
class QoSUIScenarioWindowPedestal final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioWindowPedestal, QoSUIScenario)

public:
    ~QoSUIScenarioWindowPedestal() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;

    void SetGravityLock(unsigned int iGravityLock);
    unsigned int GetGravityLock() const { return m_gravityLock; }

private:
    void CreateSUIModel();
    void ApplyGravity(KryVuzViewer& ioViewer);

    KryMathVector m_gravity; ///< in the tablet's frame
    QoSavedGravityMode m_gravityMode;
    unsigned int m_gravityLock = 1;
    bool m_isGravityApplied = false;
    QoIMotionDevice_var m_hMotionDevice;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< while active
    KryMathTransformation m_previousOrientation;
    KryMathTransformation m_currentOrientation;
};
