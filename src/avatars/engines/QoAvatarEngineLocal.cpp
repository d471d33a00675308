/*
 * Keeps the lasers of the local user's roles and publishes the avatar's poses to the session at
 * each step. The lasers share one map, keyed by role, and are answered only while the role's
 * object is tracked: losing tracking hides a laser without removing it, and it shows again when
 * tracking returns.
 */
#include "avatars/engines/QoAvatarEngineLocal.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/QoSnapshotValues.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "platform/msgkit/QoSessionServer.h"

bool QoAvatarEngineLocal::Leader() const {
    const auto sessionServer = QoSessionServer::FindInstance();
    // Without a session server the local user leads; with one, in every mode but
    // QO_VRCOLLAB_ON_SUB.
    return !sessionServer || sessionServer->VRCollabMode() != QO_VRCOLLAB_ON_SUB;
}

void QoAvatarEngineLocal::SetLaser(QoAvatar::Role iRole, const KryMathTransformation& iPose) {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef) || !TrackedObject(iRole))
        return;
    RoleLaser& laser = m_lasers[iRole];
    laser.pose = iPose;
    // The stored pose is now in the scene. Were the flag left set by an earlier SetLaserLocal,
    // Laser would multiply it by the object's pose.
    laser.followsObject = false;
}

void QoAvatarEngineLocal::SetLaserLocal(QoAvatar::Role iRole, const KryMathTransformation& iPose) {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return;
    if (const auto sceneFromObject = TrackedObject(iRole)) {
        RoleLaser& laser = m_lasers[iRole];
        // Stores the pose relative to the object, so that Laser can rebuild it from wherever the
        // object is later. With shifts along x only, an object at 2 and a laser end at 5 store 3;
        // once the object is at 4, Laser answers 7.
        laser.pose = sceneFromObject->Inverse() * iPose;
        laser.followsObject = true;
    }
}

QoOpt<KryMathTransformation> QoAvatarEngineLocal::Laser(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return {};
    const auto found = m_lasers.find(iRole);
    if (found == m_lasers.end())
        return {};
    const RoleLaser& laser = found->second;
    const auto sceneFromObject = TrackedObject(iRole);
    if (!sceneFromObject)
        return {};
    if (laser.followsObject)
        return *sceneFromObject * *laser.pose;
    return laser.pose;
}

void QoAvatarEngineLocal::SetLaserProp(QoAvatar::Role iRole, const QoLaserProp& iLook) {
    // Needs no tracked object, unlike setting a pose, and creates the role's entry if there is
    // none. A look can thus be set before the laser, and setting a pose later leaves it in place.
    if (QO_CHECK(iRole!=QoAvatar::RoleUndef))
        m_lasers[iRole].look = iLook;
}

QoOpt<QoLaserProp> QoAvatarEngineLocal::LaserProp(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return {};
    const auto found = m_lasers.find(iRole);
    if (found == m_lasers.end() || !TrackedObject(iRole))
        return {};
    return found->second.look;
}

void QoAvatarEngineLocal::ResetLaser(QoAvatar::Role iRole) {
    if (QO_CHECK(iRole!=QoAvatar::RoleUndef))
        m_lasers.erase(iRole);
}

void QoAvatarEngineLocal::Step() {
    // Publishing comes first, so a pose that PostStep changes goes out with the next step.
    PublishSnapshot();
    PostStep();
}

void QoAvatarEngineLocal::PublishSnapshot() const {
    const auto sessionServer = QoSessionServer::FindInstance();
    const auto session = sessionServer ? sessionServer->Session() : nullptr;
    if (!session)
        return;
    for (const unsigned char version : session->SnapshotStreamVersions(kAvatarStream))
        session->SnapshotStream(kAvatarStream, version, WriteSnapshot(version));
}

QoUnknownPtr<QoConstBuffer> QoAvatarEngineLocal::WriteSnapshot(unsigned char iVersion) const {
    if (!QO_CHECK_AS(iVersion == kAvatarStreamVersion, "QoAvatarEngineLocal: Unsupported stream version"))
        return {};

    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    // The order here is the order in the stream, right hand before left. Nothing in the bytes
    // names a role, so a reader must take the poses in the same order. An untracked role still
    // takes up its flag byte, which keeps the later ones in place.
    const struct {
        QoOpt<KryMathTransformation> pose;
        const char* failure;
    } poses[] = {
        {this->TrackedObject(QoAvatar::HMD),
         "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->TrackedObject(QoAvatar::HMD))"},
        {this->TrackedObject(QoAvatar::HandRight),
         "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->TrackedObject(QoAvatar::HandRight))"},
        {this->TrackedObject(QoAvatar::HandLeft),
         "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->TrackedObject(QoAvatar::HandLeft))"},
        {this->Laser(QoAvatar::HMD), "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->Laser(QoAvatar::HMD))"},
        {this->Laser(QoAvatar::HandRight),
         "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->Laser(QoAvatar::HandRight))"},
        {this->Laser(QoAvatar::HandLeft),
         "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->Laser(QoAvatar::HandLeft))"},
    };
    bool written = QO_CHECK_AS(QoBinaryStreamHelpers::qoBexWrite(writer, QoSnapshotValues::kEncoding,
                                                                 static_cast<unsigned int>(SystemType(QoAvatar::HMD))),
                               "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, this->SystemType(QoAvatar::HMD))");
    for (const auto& [pose, failure] : poses) {
        // Stops at the first failure, so that only that one is reported.
        if (!written)
            break;
        written =
            QO_CHECK_AS(QoSnapshotValues::qoWriteOptionalPose(writer, QoSnapshotValues::kEncoding, pose), failure);
    }
    // A snapshot cut short by a failure is dropped whole and null returned.
    return written ? qoCreateConstBuffer(bytes) : nullptr;
}
