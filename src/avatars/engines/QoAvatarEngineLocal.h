#pragma once

#include "avatars/engines/QoAvatarEngine.h"

class QoConstBuffer;

/// Base of the engines of this site's own user. It keeps the lasers, and publishes the avatar to the peers at each
/// step.
///
/// A laser outlasts the loss of tracking, but can be neither set nor read meanwhile.
class QoAvatarEngineLocal : public QoAvatarEngine {
public:
    KryUnicodeString Name() const override { return {}; }
    KryUnicodeString HostId() const override { return {}; }
    /// True also outside any collaboration.
    bool Leader() const override;

    QoTrackerPoses GenericTrackedObjects() const override { return {}; }

    void SetLaser(QoAvatar::Role iRole, const KryMathTransformation& iPose) override;
    QoOpt<KryMathTransformation> Laser(QoAvatar::Role iRole) const override;
    void SetLaserProp(QoAvatar::Role iRole, const QoLaserProp& iLook) override;
    QoOpt<QoLaserProp> LaserProp(QoAvatar::Role iRole) const override;

    double AnalogValue(QoAtomicID) const override { return 0.0; }

    void Step() override;

    void SetLaserLocal(QoAvatar::Role iRole, const KryMathTransformation& iPose) override;
    void ResetLaser(QoAvatar::Role iRole) override;

    /// @{
    /// Accepted, and without effect, unless the device can do better.
    void EnableOverlays() override {}
    bool Overlay(const KryUnicodeString&, unsigned long long) override { return true; }
    void FadeDisplay(bool, unsigned long long) override {}
    /// @}

    /// Hands the site's session a snapshot in every version that it declares.
    void PublishSnapshot() const;

    /// The system type, then the poses and then the lasers of the head, the right hand and the left hand.
    /// Null for an unknown version.
    QoUnknownPtr<QoConstBuffer> WriteSnapshot(unsigned char iVersion) const;

protected:
    virtual void PostStep() {}

private:
    struct RoleLaser {
        QoOpt<KryMathTransformation> pose;
        bool followsObject = false; ///< whether the pose is in the tracked object's frame instead of the scene's
        QoOpt<QoLaserProp> look;
    };

    std::map<QoAvatar::Role, RoleLaser> m_lasers;
};
