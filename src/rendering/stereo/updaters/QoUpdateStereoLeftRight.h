#pragma once

#include "rendering/stereo/updaters/QoStereoUpdater.h"

/// Gives each eye a display of its own: two projectors on one wall, or the two panels of a headset. The left window
/// culls for both.
class QoUpdateStereoLeftRight final : public QoStereoUpdater {
public:
    /// @param iEyeTracker follows the head; invalid when nothing does
    static QoUnknownPtr<QoUpdateStereoLeftRight>
    Create(const QoVRDisplay& iDisplayLeft, const QoUnknownPtr<QoSUIScreen>& iScreenLeft,
           const QoVRDisplay& iDisplayRight, const QoUnknownPtr<QoSUIScreen>& iScreenRight,
           const QoUnknownPtr<QoSUIHead>& iHead, const QoDeviceComponent& iEyeTracker);
    ~QoUpdateStereoLeftRight() override;

private:
    QoUpdateStereoLeftRight(QoVRDisplay iDisplayLeft, QoVRDisplay iDisplayRight, QoUnknownPtr<QoSUIHead> iHead,
                            QoDeviceComponent iEyeTracker);

    void AddSide(QoStereoSide iSide, const QoUnknownPtr<QoSUIScreen>& iScreen);
    QoUnknownPtr<QoVPScreenSensor> SensorOf(const QoSUIScreen& iScreen) const;

    const QoVRDisplay m_displayLeft;
    const QoVRDisplay m_displayRight;
    const QoUnknownPtr<QoSUIHead> m_head;
    const QoDeviceComponent m_eyeTracker;
};
