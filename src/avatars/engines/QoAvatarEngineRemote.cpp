/*
 * Shows a peer from what its session publishes. Step finds the session by host id and passes its
 * avatar stream to ReadSnapshot, which checks the version, decodes the bytes and replaces
 * m_snapshot only if all of them could be read. The getters for poses and lasers answer from
 * m_snapshot, so after a missing or bad stream they go on giving the last good state.
 */
#include "avatars/engines/QoAvatarEngineRemote.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/QoSnapshotValues.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "platform/msgkit/QoSessionServer.h"

namespace {

// The stream tells the roles apart by position alone, so this order must match the writer's. A
// change on one side only would swap the head and the hands without any read failing.
constexpr QoAvatar::Role kRolesInStreamOrder[] = {QoAvatar::HMD, QoAvatar::HandRight, QoAvatar::HandLeft};

constexpr const char* kNotSupported = "Call not supported";

QoUnknownPtr<QoSession> FindSession(const KryUnicodeString& iHostId) {
    const auto sessionServer = QoSessionServer::FindInstance();
    // Without a session server the answer is null, and Step then leaves the snapshot as it is.
    return QO_CHECK(sessionServer.Get()) ? sessionServer->RemoteSession(iHostId) : nullptr;
}

} // namespace

QoUnknownPtr<QoAvatarEngineRemote> QoAvatarEngineRemote::Create(const KryUnicodeString& iHostId,
                                                                const KryUnicodeString& iName) {
    if (!QO_CHECK(iHostId!=""))
        return {};
    return qoAdopt(new QoAvatarEngineRemote(iHostId, iName));
}

QoAvatarEngineRemote::QoAvatarEngineRemote(KryUnicodeString iHostId, KryUnicodeString iName)
    : m_hostId(std::move(iHostId)), m_name(std::move(iName)) {}

void QoAvatarEngineRemote::Step() {
    const auto remoteSession = FindSession(m_hostId);
    if (!QO_CHECK(remoteSession.Get()))
        return;
    const auto versionedStream = remoteSession->SnapshotStream(kAvatarStream);
    if (QO_CHECK(!!versionedStream))
        ReadSnapshot(versionedStream->version, versionedStream->buffer);
}

bool QoAvatarEngineRemote::ReadSnapshot(unsigned char iVersion, QoUnknownPtr<QoConstBuffer> iBuffer) {
    if (!iBuffer)
        return true;
    // The version must be equal, not just high enough: an older or a newer stream is turned away
    // before a byte of it is decoded.
    if (!QO_CHECK_AS(iVersion == kAvatarStreamVersion, "QoAvatarEngineRemote: Unsupported stream version"))
        return false;
    const auto snapshot = Decode(*iBuffer);
    if (snapshot)
        m_snapshot = *snapshot;
    return snapshot.has_value();
}

QoOpt<QoAvatarEngineRemote::Snapshot> QoAvatarEngineRemote::Decode(const QoConstBuffer& iBuffer) {
    KryBexArrayInputStream bytes(iBuffer.Bytes(), iBuffer.ByteSz());
    KryBexCodedInputStream reader(bytes);

    unsigned int systemType = 0;
    if (!QoBinaryStreamHelpers::qoBexRead(reader, QoSnapshotValues::kEncoding, systemType))
        return {};
    Snapshot snapshot;
    snapshot.systemType = static_cast<QoAvatar::SystemType>(systemType);
    // Six optional poses follow the system type: head, right hand and left hand for the poses,
    // then the same three for the lasers. One failed read drops everything decoded so far.
    for (PosesByRole* group : {&snapshot.poses, &snapshot.lasers}) {
        for (const QoAvatar::Role role : kRolesInStreamOrder) {
            if (!QoSnapshotValues::qoReadOptionalPose(reader, QoSnapshotValues::kEncoding, (*group)[role]))
                return {};
        }
    }
    return snapshot;
}

bool QoAvatarEngineRemote::Leader() const {
    const auto sessionServer = QoSessionServer::FindInstance();
    if (!QO_CHECK(sessionServer.Get()))
        return false;
    // While no leader is named, no peer counts as the leader.
    const auto leader = sessionServer->LeaderSession();
    return leader && *leader == m_hostId;
}

QoOpt<KryMathTransformation> QoAvatarEngineRemote::TrackedObject(QoAvatar::Role iRole) const {
    // The array ends at HandRight, so a role beyond it, such as the stylus, has no pose and must
    // not be used as an index.
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef) || iRole >= m_snapshot.poses.size())
        return {};
    return m_snapshot.poses[iRole];
}

QoOpt<KryMathTransformation> QoAvatarEngineRemote::Laser(QoAvatar::Role iRole) const {
    // The left hand's laser is in the snapshot but is held back here. The test also keeps the
    // index inside the array.
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef) || (iRole != QoAvatar::HMD && iRole != QoAvatar::HandRight))
        return {};
    return m_snapshot.lasers[iRole];
}

QoOpt<QoLaserProp> QoAvatarEngineRemote::LaserProp(QoAvatar::Role iRole) const {
    // The stream carries no look, so a laser that is shown gets a default one, and a role without
    // a shown laser gets none.
    if (!Laser(iRole))
        return {};
    return QoLaserProp();
}

void QoAvatarEngineRemote::SetLaser(QoAvatar::Role iRole, const KryMathTransformation&) {
    QO_CHECK(iRole!=QoAvatar::RoleUndef);
}

void QoAvatarEngineRemote::SetLaserProp(QoAvatar::Role iRole, const QoLaserProp&) {
    QO_CHECK(iRole!=QoAvatar::RoleUndef);
}

void QoAvatarEngineRemote::SetLaserLocal(QoAvatar::Role iRole, const KryMathTransformation&) {
    QO_CHECK(iRole!=QoAvatar::RoleUndef);
}

void QoAvatarEngineRemote::ResetLaser(QoAvatar::Role iRole) {
    QO_CHECK(iRole!=QoAvatar::RoleUndef);
}

double QoAvatarEngineRemote::AnalogValue(QoAtomicID) const {
    QO_REPORT(kNotSupported);
    return 0.0;
}

void QoAvatarEngineRemote::EnableOverlays() {
    QO_REPORT(kNotSupported);
}

bool QoAvatarEngineRemote::Overlay(const KryUnicodeString&, unsigned long long) {
    QO_REPORT(kNotSupported);
    return false;
}

void QoAvatarEngineRemote::FadeDisplay(bool, unsigned long long) {
    QO_REPORT(kNotSupported);
}

QoAvatar::Role QoAvatarEngineRemote::FindSUI(const KryUnicodeString&) const {
    QO_REPORT(kNotSupported);
    return QoAvatar::RoleUndef;
}
