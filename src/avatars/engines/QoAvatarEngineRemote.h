#pragma once

#include "avatars/engines/QoAvatarEngine.h"

#include <array>

class QoConstBuffer;

/// A peer's avatar: the last sound snapshot that the peer has published.
class QoAvatarEngineRemote final : public QoAvatarEngine {
public:
    /// Null for an empty host id.
    static QoUnknownPtr<QoAvatarEngineRemote> Create(const KryUnicodeString& iHostId, const KryUnicodeString& iName);

    /// Takes a whole snapshot or nothing of it, and answers false for nothing. A null buffer succeeds with no change.
    bool ReadSnapshot(unsigned char iVersion, QoUnknownPtr<QoConstBuffer> iBuffer);

    QoAvatar::SystemType SystemType(QoAvatar::Role) const override { return m_snapshot.systemType; }
    bool IsTracking() const override { return TracksHeadOrHand(); }
    KryUnicodeString Name() const override { return m_name; }
    KryUnicodeString HostId() const override { return m_hostId; }
    bool Leader() const override;

    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;
    QoTrackerPoses GenericTrackedObjects() const override { return {}; }

    /// Only the lasers of the head and of the right hand are shown, and in the default look.
    QoOpt<KryMathTransformation> Laser(QoAvatar::Role iRole) const override;
    QoOpt<QoLaserProp> LaserProp(QoAvatar::Role iRole) const override;

    void Step() override;

    /// @{
    /// Without effect: the lasers are the peer's to set.
    void SetLaser(QoAvatar::Role iRole, const KryMathTransformation& iPose) override;
    void SetLaserProp(QoAvatar::Role iRole, const QoLaserProp& iLook) override;
    void SetLaserLocal(QoAvatar::Role iRole, const KryMathTransformation& iPose) override;
    void ResetLaser(QoAvatar::Role iRole) override;
    /// @}

    /// @{
    /// These mean nothing for a peer, and are reported.
    double AnalogValue(QoAtomicID iID) const override;
    void EnableOverlays() override;
    bool Overlay(const KryUnicodeString& iTexture, unsigned long long iMs) override;
    void FadeDisplay(bool iFade, unsigned long long iMs) override;
    QoAvatar::Role FindSUI(const KryUnicodeString& iSUIName) const override;
    /// @}

private:
    using PosesByRole = std::array<QoOpt<KryMathTransformation>, QoAvatar::HandRight + 1>;

    struct Snapshot {
        QoAvatar::SystemType systemType = QoAvatar::SystemType::Lighthouse;
        PosesByRole poses;
        PosesByRole lasers;
    };

    QoAvatarEngineRemote(KryUnicodeString iHostId, KryUnicodeString iName);

    static QoOpt<Snapshot> Decode(const QoConstBuffer& iBuffer);

    KryUnicodeString m_hostId;
    KryUnicodeString m_name;
    Snapshot m_snapshot;
};
