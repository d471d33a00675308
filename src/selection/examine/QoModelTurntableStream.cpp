/*
 * Shares the poses of a turntable and its model between sites through a snapshot stream of the
 * session. PublishOrFollow picks the direction anew at each call: a site in the mode
 * QO_VRCOLLAB_ON_SUB reads the leader's snapshot and moves its own reps, while a site in any other
 * mode writes its poses out if it has a session. WriteSnapshot and ReadSnapshot must keep the same
 * encoding and order, turntable first and model second, since the reader tells the two poses apart
 * by their position alone.
 */
#include "selection/examine/QoModelTurntableStream.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/QoSnapshotValues.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "platform/msgkit/QoSessionServer.h"
#include "selection/examine/QoTurntableStage.h"

#include <string>

using Qo3DRepHelpers::qoPose;

namespace {

bool IsSiteIn(QoVRCollabMode iMode) {
    const auto server = QoSessionServer::FindInstance();
    return server && server->VRCollabMode() == iMode;
}

/// The bytes come from another site. A pose without an inverse would flatten the rep, and no later grab could undo it.
bool ReadPose(KryBexCodedInputStream& ioReader, KryMathTransformation& oPose) {
    KryMathTransformation inverse;
    return QoSnapshotValues::qoReadPose(ioReader, QoSnapshotValues::kEncoding, oPose) &&
           SUCCEEDED(oPose.ComputeInverse(inverse));
}

} // namespace

bool QoModelTurntableStream::SiteLeads() {
    return IsSiteIn(QO_VRCOLLAB_ON_PUB);
}

bool QoModelTurntableStream::SiteFollows() {
    return IsSiteIn(QO_VRCOLLAB_ON_SUB);
}

QoModelTurntableStream::QoModelTurntableStream(const char* iBehaviourName, const QoTurntableStage& iStage)
    : m_behaviourName(iBehaviourName), m_turntable(iStage.turntable), m_model(iStage.model) {}

void QoModelTurntableStream::PublishOrFollow() const {
    const auto server = QoSessionServer::FindInstance();
    if (!server)
        return;
    if (server->VRCollabMode() == QO_VRCOLLAB_ON_SUB)
        Follow(*server);
    else if (const auto session = server->Session())
        Publish(*session);
}

// The session names the versions it wants, and each gets an answer: for an unsupported one, or
// without a model, WriteSnapshot gives a null buffer, which is passed on as it is.
void QoModelTurntableStream::Publish(QoSession& ioSession) const {
    for (const unsigned char version : ioSession.SnapshotStreamVersions(kTurntableStream))
        ioSession.SnapshotStream(kTurntableStream, version, WriteSnapshot(version));
}

void QoModelTurntableStream::Follow(const QoSessionServer& iServer) const {
    const QoOpt<KryUnicodeString> leader = iServer.LeaderSession();
    // With no leader, or no remote session for it, the reps stay where they are.
    const QoUnknownPtr<QoSession> remote = leader ? iServer.RemoteSession(*leader) : nullptr;
    if (!remote)
        return;
    const QoOpt<QoVersionedStream> versionedStream = remote->SnapshotStream(kTurntableStream);
    if (QO_CHECK(!!versionedStream))
        ReadSnapshot(versionedStream->version, versionedStream->buffer);
}

QoUnknownPtr<QoConstBuffer> QoModelTurntableStream::WriteSnapshot(unsigned char iVersion) const {
    if (!CheckVersion(iVersion) || !m_model)
        return {};
    const KryMathTransformation turntablePose = qoPose(m_turntable);
    const KryMathTransformation modelPose = qoPose(m_model);
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    if (!QO_CHECK_AS(QoBinaryStreamHelpers::qoBexWrite(writer, QoSnapshotValues::kEncoding, turntablePose),
                     "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, turntablePose)"))
        return {};
    if (!QO_CHECK_AS(QoBinaryStreamHelpers::qoBexWrite(writer, QoSnapshotValues::kEncoding, modelPose),
                     "QoBinaryStreamHelpers::qoWriteBinary(writer, 0, modelPose)"))
        return {};
    return qoCreateConstBuffer(bytes);
}

bool QoModelTurntableStream::ReadSnapshot(unsigned char iVersion, const QoUnknownPtr<QoConstBuffer>& iBuffer) const {
    // Null means there is nothing to apply, as when WriteSnapshot had no model, and counts as
    // success. It is tested before the version, so an empty snapshot of another version raises no
    // report.
    if (!iBuffer)
        return true;
    if (!CheckVersion(iVersion))
        return false;
    KryBexArrayInputStream bytes(iBuffer->Bytes(), iBuffer->ByteSz());
    KryBexCodedInputStream reader(bytes);
    KryMathTransformation turntablePose;
    KryMathTransformation modelPose;
    // Both poses are read and checked before either is applied. If the second one is cut short,
    // the first is dropped with it, so the turntable does not move without its model.
    if (!ReadPose(reader, turntablePose) || !ReadPose(reader, modelPose))
        return false;
    qoPose(m_turntable, turntablePose);
    qoPose(m_model, modelPose);
    return true;
}

bool QoModelTurntableStream::CheckVersion(unsigned char iVersion) const {
    if (iVersion == kTurntableStreamVersion)
        return true;
    const std::string message = std::string(m_behaviourName) + ": Unsupported stream version";
    QO_REPORT(message.c_str());
    return false;
}
