#pragma once

#include "avatars/engines/QoAvatarEngineDevice.h"

class QoOpenVRHandle;
class QoOverlayManager;

/// The user of an OpenVR headset: the only one whose display shows overlays and can be faded.
class QoAvatarEngineOpenVR final : public QoAvatarEngineHeadset {
public:
    static QoUnknownPtr<QoAvatarEngineOpenVR> Create(QoUnknownPtr<QoOpenVRHandle> iDevice,
                                                     QoUnknownPtr<QoSUIInteractionContext> iPhyToVR);

    QoAvatar::SystemType SystemType(QoAvatar::Role iRole) const override;
    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;

    void EnableOverlays() override;
    /// Always true. The overlay fades in the overlay manager's own time, whatever iMs says.
    bool Overlay(const KryUnicodeString& iTexture, unsigned long long iMs) override;
    void FadeDisplay(bool iFade, unsigned long long iMs) override;

private:
    using QoAvatarEngineHeadset::QoAvatarEngineHeadset;

    static QoAtomicID TrackerOf(QoAvatar::Role iRole);
    QoOpenVRHandle& Headset() const;

    void PostStep() override;

    QoUnknownPtr<QoOverlayManager> m_overlayManager;
};
