/*
 * Simulates remote sites that share their avatars. The constructor opens a session server for each
 * site, places its room on a ring and encodes a snapshot for each frame of the motion cycle;
 * Publish then only picks one and hands it over. HeadsAndHands computes the same poses afresh, so
 * that a caller can compare what is drawn with what was sent.
 */
#include "Peers.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"

namespace {

/// An upright room on the ring, facing its centre.
KryMathTransformation PlaceOnRing(std::size_t iIndex, std::size_t iCount) {
    // Read from right to left: the room's Y axis is turned up to the scene's Z, the room is pushed
    // out along -Y, then swung about Z. Of 8 rooms, index 0 stands at (0, -6000, 0) and index 2,
    // at 90 degrees, at (6000, 0, 0).
    constexpr double kRadius = 6000.0;
    const double angle = 2 * KryPI * static_cast<double>(iIndex) / static_cast<double>(iCount);
    return KryMathTransformation::Rotation(angle, kAxisZ) * KryMathTransformation::Translation({0, -kRadius, 0}) *
           KryMathTransformation::Rotation(KryPI / 2, kAxisX);
}

std::array<KryMathTransformation, 3> HeadAndHands(const KryMathTransformation& iSceneFromRoom, std::size_t iFrame) {
    // Snapshot and HeadsAndHands both rely on this order: head, right hand, left hand.
    const BodyPose body = SwayingBody(iFrame);
    return {iSceneFromRoom * body.head, iSceneFromRoom * body.rightHand, iSceneFromRoom * body.leftHand};
}

/// Of somebody with a headset and both controllers, and no laser: a flag 0xFF before each pose, 0x00 for each laser.
QoUnknownPtr<QoConstBuffer> Snapshot(const std::array<KryMathTransformation, 3>& iPoses) {
    using QoBinaryStreamHelpers::qoBexWrite;
    constexpr unsigned char kEncoding = 0;
    constexpr unsigned char kAbsent = 0x00;
    constexpr unsigned char kPresent = 0xFF;
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    // The order of the writes is the format: system type, three flagged poses, three absent
    // lasers.
    qoBexWrite(writer, kEncoding, static_cast<unsigned int>(QoAvatar::SystemType::Lighthouse));
    for (const KryMathTransformation& pose : iPoses) {
        qoBexWrite(writer, kEncoding, kPresent);
        qoBexWrite(writer, kEncoding, pose);
    }
    for (std::size_t laser = 0; laser < iPoses.size(); ++laser)
        qoBexWrite(writer, kEncoding, kAbsent);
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
    // The cycle's length bounds the index: frame 137 sends snapshot 37.
    for (const Site& site : m_sites)
        site.server->Session()->SnapshotStream(stream, kAvatarStreamVersion, site.snapshots[iFrame % kCycleLength]);
}

std::vector<KryMathPoint> Peers::HeadsAndHands(std::size_t iFrame) const {
    std::vector<KryMathPoint> points;
    for (const Site& site : m_sites) {
        // The frame needs no reduction here, since SwayingBody reduces it by the same cycle.
        for (const KryMathTransformation& pose : HeadAndHands(site.sceneFromRoom, iFrame))
            points.push_back(pose.GetOrigin());
    }
    return points;
}
