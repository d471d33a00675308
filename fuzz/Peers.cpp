#include "Harness.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "platform/msgkit/QoSessionServer.h"

#include <utility>

namespace {

/// The site that sends, and the one that receives, with the streams of a site that shares the turntable too.
struct Collaboration {
    Collaboration() {
        receiver->SessionSpecs(qoAvatarTurntableSessionSpecs());
        sender->SessionSpecs(peerSpecs);
    }

    QoSessionSpecs peerSpecs = qoAvatarTurntableSessionSpecs();

    QoUnknownPtr<QoSessionServer> receiver = QoSessionServer::Create();
    QoUnknownPtr<QoSessionServer> sender = QoSessionServer::CreateSite("fuzz-peer", "Peer");
};

} // namespace

QoOpt<QoVersionedStream> AsAPeerSendsIt(const KryUnicodeString& iStream, FuzzInput iInput) {
    static Collaboration collaboration;
    if (iInput.empty())
        return std::nullopt;
    const unsigned char version = iInput.front();
    const FuzzInput bytes = iInput.subspan(1);
    // A peer of another release declares the stream in its own version, which the receiver then reads.
    const QoSessionSpecs peerSpecs(/*iProfile=*/0, {{/*revision=*/0, {{iStream, version}}}});
    if (std::exchange(collaboration.peerSpecs, peerSpecs) != peerSpecs)
        collaboration.sender->SessionSpecs(peerSpecs);
    collaboration.sender->Session()->SnapshotStream(iStream, version, qoMake<QoConstBuffer>(bytes));
    collaboration.receiver->Step();
    const auto session = collaboration.receiver->RemoteSession(collaboration.sender->HostId());
    auto stream = session ? session->SnapshotStream(iStream) : std::nullopt;
    // The session carries any version and any bytes whole.
    FUZZ_REQUIRE(stream && stream->version == version && stream->buffer && stream->buffer->ByteSz() == bytes.size());
    return stream;
}
