#pragma once

#include "rendering/stereo/updaters/QoStereoWindowUpdater.h"

/// Shows the two eyes side by side as the holographic remoting engine describes them.
class QoUpdateStereoHolo final : public QoStereoWindowUpdater {
public:
    static QoUnknownPtr<QoUpdateStereoHolo> Create(const QoVRDisplay& iDisplay,
                                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// Only while the engine can take a frame.
    void Update();

private:
    QoUpdateStereoHolo(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIInteractionContext>& iIC);
};
