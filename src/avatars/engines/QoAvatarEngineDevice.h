#pragma once

#include "avatars/engines/QoAvatarEngineLocal.h"

class QoDeviceHandle;
class QoSUIInteractionContext;

/// Base of the engines that follow a device's trackers. Those are in the room; the interaction context carries them
/// into the scene.
class QoAvatarEngineDevice : public QoAvatarEngineLocal {
public:
    bool IsTracking() const override { return TracksHeadOrHand(); }

    /// When roles share a name, the left hand comes first, then the right hand.
    QoAvatar::Role FindSUI(const KryUnicodeString& iSUIName) const override;

    /// @{
    /// Names the SUI element that a role stands for. The first name stays: a second one answers false.
    bool SetHeadSUI(const KryUnicodeString& iName);
    bool SetHandSUI(QoAvatar::Role iHand, const KryUnicodeString& iName);
    /// @}

protected:
    /// @param iUndefinedHandCheck what naming a hand QoAvatar::RoleUndef reports, which some engines word otherwise
    QoAvatarEngineDevice(QoUnknownPtr<QoDeviceHandle> iDevice, QoUnknownPtr<QoSUIInteractionContext> iPhyToVR,
                         const char* iUndefinedHandCheck = "iHand!=QoAvatar::RoleUndef");

    /// The tracker of the head or of a hand, which is the same on every headset; QoAtomicID_INVALID for other roles.
    static QoAtomicID HeadsetTrackerOf(QoAvatar::Role iRole);

    QoDeviceHandle& Device() const { return *m_device; }

    /// Empty for QoAtomicID_INVALID, and while the tracker is not connected.
    QoOpt<KryMathTransformation> TrackerInScene(QoAtomicID iTracker) const;

private:
    QoUnknownPtr<QoDeviceHandle> m_device;
    QoUnknownPtr<QoSUIInteractionContext> m_phyToVR;
    KryUnicodeString m_headSUI;
    KryUnicodeString m_leftHandSUI;
    KryUnicodeString m_rightHandSUI;
    const char* m_undefinedHandCheck;
};

/// Base of the engines of the headsets that come with controllers and extra trackers.
class QoAvatarEngineHeadset : public QoAvatarEngineDevice {
public:
    QoTrackerPoses GenericTrackedObjects() const override;
    double AnalogValue(QoAtomicID iID) const override;

protected:
    using QoAvatarEngineDevice::QoAvatarEngineDevice;
};
