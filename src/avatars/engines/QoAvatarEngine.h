#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/devcore/avatar/QoLaserProp.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>

/// The poses of the extra trackers, by their id.
using QoTrackerPoses = std::map<QoAtomicID, KryMathTransformation>;

/// The source of one avatar's poses, all of them in the scene. It belongs to the thread that steps the scenario.
class QoAvatarEngine : public QoRefCounted {
public:
    virtual QoAvatar::SystemType SystemType(QoAvatar::Role iRole) const = 0;
    virtual bool IsTracking() const = 0;

    /// @{
    /// A peer's user name and the id of its session; both empty for the local user.
    virtual KryUnicodeString Name() const = 0;
    virtual KryUnicodeString HostId() const = 0;
    /// @}
    virtual bool Leader() const = 0;

    /// Empty while the role is not tracked.
    virtual QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const = 0;
    virtual QoTrackerPoses GenericTrackedObjects() const = 0;

    /// A laser runs from its role's tracked object to the origin of its pose.
    virtual void SetLaser(QoAvatar::Role iRole, const KryMathTransformation& iPose) = 0;
    virtual QoOpt<KryMathTransformation> Laser(QoAvatar::Role iRole) const = 0;
    virtual void SetLaserProp(QoAvatar::Role iRole, const QoLaserProp& iLook) = 0;
    virtual QoOpt<QoLaserProp> LaserProp(QoAvatar::Role iRole) const = 0;

    virtual double AnalogValue(QoAtomicID iID) const = 0;

    /// Once a frame, before the avatar is drawn.
    virtual void Step() = 0;

    /// As SetLaser, but from now on the laser moves with the tracked object.
    virtual void SetLaserLocal(QoAvatar::Role iRole, const KryMathTransformation& iPose) = 0;
    /// Removes the laser and its look.
    virtual void ResetLaser(QoAvatar::Role iRole) = 0;

    virtual void EnableOverlays() = 0;
    /// False asks the caller to show the texture's name by other means.
    virtual bool Overlay(const KryUnicodeString& iTexture, unsigned long long iMs) = 0;
    /// Darkens the headset's display, or brings it back.
    virtual void FadeDisplay(bool iFade, unsigned long long iMs) = 0;

    /// The role that stands for the SUI element of that name; RoleUndef when none does.
    virtual QoAvatar::Role FindSUI(const KryUnicodeString& iSUIName) const = 0;

protected:
    bool TracksHeadOrHand() const {
        return TrackedObject(QoAvatar::HMD) || TrackedObject(QoAvatar::HandLeft) || TrackedObject(QoAvatar::HandRight);
    }
};
