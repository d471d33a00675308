#include "Peers.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"

namespace {

using OptionalPose = QoOpt<KryMathTransformation>;

/// An upright room on the ring, facing its centre.
KryMathTransformation PlaceOnRing(std::size_t iIndex, std::size_t iCount) {
    constexpr double kRadius = 6000.0;
    const double angle = 2 * KryPI * static_cast<double>(iIndex) / static_cast<double>(iCount);
    return KryMathTransformation::Rotation(angle, kAxisZ) * KryMathTransformation::Translation({0, -kRadius, 0}) *
           KryMathTransformation::Rotation(KryPI / 2, kAxisX);
}

std::array<KryMathTransformation, 3> HeadAndHands(const KryMathTransformation& iSceneFromRoom, std::size_t iFrame) {
    const BodyPose body = SwayingBody(iFrame);
    return {iSceneFromRoom * body.head, iSceneFromRoom * body.rightHand, iSceneFromRoom * body.leftHand};
}

/// Of somebody with a headset and both controllers, and no laser.
QoUnknownPtr<QoConstBuffer> Snapshot(const std::array<KryMathTransformation, 3>& iPoses) {
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    QoBinaryStreamHelpers::qoWriteBinary(writer, 0, QoAvatar::SystemType::Lighthouse);
    for (const KryMathTransformation& pose : iPoses)
        QoBinaryStreamHelpers::qoWriteBinary(writer, 0, OptionalPose(pose));
    for (std::size_t laser = 0; laser < iPoses.size(); ++laser)
        QoBinaryStreamHelpers::qoWriteBinary(writer, 0, OptionalPose());
    return qoCreateConstBuffer(bytes);
}

} // namespace

Peers::Peers(std::size_t iCount) : m_sites(iCount) {
    constexpr unsigned int kAvatarOnlyProfile = 1;
    constexpr unsigned char kRevision = 0;
    const QoSessionSpecs specs(kAvatarOnlyProfile, {{kRevision, {{kAvatarStream, kAvatarStreamVersion}}}});
    for (std::size_t index = 0; index < iCount; ++index) {
        Site& site = m_sites[index];
        site.server = QoSessionServer::CreateSite("host" + std::to_string(index), "Peer " + std::to_string(index));
        site.server->SessionSpecs(specs);
        site.sceneFromRoom = PlaceOnRing(index, iCount);
        for (std::size_t frame = 0; frame < kCycleLength; ++frame)
            site.snapshots.push_back(Snapshot(HeadAndHands(site.sceneFromRoom, frame)));
    }
}

void Peers::Publish(std::size_t iFrame) const {
    const KryUnicodeString stream = kAvatarStream;
    for (const Site& site : m_sites)
        site.server->Session()->SnapshotStream(stream, kAvatarStreamVersion, site.snapshots[iFrame % kCycleLength]);
}

std::vector<KryMathPoint> Peers::HeadsAndHands(std::size_t iFrame) const {
    std::vector<KryMathPoint> points;
    for (const Site& site : m_sites) {
        for (const KryMathTransformation& pose : HeadAndHands(site.sceneFromRoom, iFrame))
            points.push_back(pose.GetOrigin());
    }
    return points;
}
