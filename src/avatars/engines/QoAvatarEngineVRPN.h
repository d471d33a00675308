#pragma once

#include "avatars/engines/QoAvatarEngineDevice.h"

/// A user who wears VRPN trackers. A role is tracked only once it has been given a name and a tracker.
class QoAvatarEngineVRPN final : public QoAvatarEngineDevice {
public:
    static QoUnknownPtr<QoAvatarEngineVRPN> Create(QoUnknownPtr<QoDeviceHandle> iDevice,
                                                   QoUnknownPtr<QoSUIInteractionContext> iPhyToVR);

    QoAvatar::SystemType SystemType(QoAvatar::Role) const override { return QoAvatar::SystemType::VRPN; }
    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;

    /// @{
    /// The tracker is taken when the name is.
    bool SetHeadSUI(const KryUnicodeString& iName, QoAtomicID iTracker);
    bool SetHandSUI(QoAvatar::Role iHand, const KryUnicodeString& iName, QoAtomicID iTracker);
    /// @}

private:
    using QoAvatarEngineDevice::QoAvatarEngineDevice;

    std::map<QoAvatar::Role, QoAtomicID> m_trackers;
};
