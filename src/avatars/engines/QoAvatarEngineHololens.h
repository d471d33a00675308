/*
 * Declares the engine that takes head and hand poses from a HoloLens, leaving lasers, SUI names
 * and snapshots to its base classes.
 */
#pragma once

#include "avatars/engines/QoAvatarEngineDevice.h"

class QoHololensHandle;

/// The user of a HoloLens, with bare hands.
class QoAvatarEngineHololens final : public QoAvatarEngineDevice {
public:
    static QoUnknownPtr<QoAvatarEngineHololens> Create(QoUnknownPtr<QoHololensHandle> iDevice,
                                                       QoUnknownPtr<QoSUIInteractionContext> iIC);

    QoAvatar::SystemType SystemType(QoAvatar::Role) const override { return QoAvatar::SystemType::Meta; }
    // Stricter than the base, for which one tracked hand is enough: here the head itself must be
    // tracked.
    bool IsTracking() const override { return TrackedObject(QoAvatar::HMD).has_value(); }
    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;

private:
    using QoAvatarEngineDevice::QoAvatarEngineDevice;
};
