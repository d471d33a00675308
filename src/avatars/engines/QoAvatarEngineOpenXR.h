/*
 * Declares the engine that makes an OpenXR headset's user a local avatar, with the shared work
 * left to the headset base.
 */
#pragma once

#include "avatars/engines/QoAvatarEngineDevice.h"

class QoOpenXRHandle;

/// The user of an OpenXR headset.
class QoAvatarEngineOpenXR final : public QoAvatarEngineHeadset {
public:
    static QoUnknownPtr<QoAvatarEngineOpenXR> Create(QoUnknownPtr<QoOpenXRHandle> iDevice,
                                                     QoUnknownPtr<QoSUIInteractionContext> iPhyToVR);

    /// The headset's, for every role.
    QoAvatar::SystemType SystemType(QoAvatar::Role iRole) const override;
    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;

    // QoAvatarEngineLocal's version accepts the call and answers true; this one refuses it.
    bool Overlay(const KryUnicodeString&, unsigned long long) override { return false; }

private:
    // Written out instead of inherited, because it gives the base one more argument.
    QoAvatarEngineOpenXR(QoUnknownPtr<QoOpenXRHandle> iDevice, QoUnknownPtr<QoSUIInteractionContext> iPhyToVR);
};
