#pragma once

#include "rendering/stereo/updaters/QoStereoWindowUpdater.h"

/// Shows a screen of the room to the two eyes in turn, for shutter glasses.
class QoUpdateStereoActive final : public QoStereoWindowUpdater {
public:
    /// @param iEyeTracker follows the head; invalid when nothing does
    static QoUnknownPtr<QoUpdateStereoActive> Create(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIHead>& iHead,
                                                     const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                     const QoDeviceComponent& iEyeTracker);

    void Update();

private:
    QoUpdateStereoActive(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIHead>& iHead,
                         const QoUnknownPtr<QoSUIScreen>& iScreen, const QoDeviceComponent& iEyeTracker);
};
