#pragma once

#include "rendering/stereo/updaters/QoStereoUpdater.h"

/// Shows a screen of the room in mono, from between the eyes.
class QoUpdateStereoNone final : public QoStereoUpdater {
public:
    /// @param iEyeTracker follows the head; invalid when nothing does
    static QoUnknownPtr<QoUpdateStereoNone> Create(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIHead>& iHead,
                                                   const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                   const QoDeviceComponent& iEyeTracker);
    ~QoUpdateStereoNone() override;

    void Update();

private:
    explicit QoUpdateStereoNone(QoVRDisplay iDisplay) : m_display(std::move(iDisplay)) {}

    const QoVRDisplay m_display;
};
