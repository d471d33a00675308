#pragma once

#include "rendering/stereo/updaters/QoStereoWindowUpdater.h"

/// Shows a headset's one screen as two halves, which ride on the tracked head.
class QoUpdateStereoSideBySide final : public QoStereoWindowUpdater {
public:
    /// Splits the screen into its side screens.
    static QoUnknownPtr<QoUpdateStereoSideBySide> Create(const QoVRDisplay& iDisplay,
                                                         const QoUnknownPtr<QoSUIHead>& iHead,
                                                         const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                         const QoDeviceComponent& iEyeTracker);

    /// The whole screen for the main side. Null for an eye's side until the screen is split.
    static QoUnknownPtr<QoSUIScreen> GetSideScreen(const QoUnknownPtr<QoSUIScreen>& iScreen, QoStereoSide iSide);

private:
    QoUpdateStereoSideBySide(const QoVRDisplay& iDisplay, QoUnknownPtr<QoSUIHead> iHead,
                             QoUnknownPtr<QoSUIScreen> iScreen, QoDeviceComponent iEyeTracker);

    void PrepareDisplay();
    void AddSide(QoStereoSide iSide);
    QoUnknownPtr<QoVPScreenSensor> SensorOf(QoStereoSide iSide) const;

    const QoDeviceComponent m_eyeTracker;
    const QoUnknownPtr<QoSUIHead> m_head;
    const QoUnknownPtr<QoSUIScreen> m_screen;
};
