#include "Harness.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "platform/msgkit/QoSessionServer.h"

namespace {

/// The site that sends, and the one that receives, with the streams of a site that shares the turntable too.
struct Collaboration {
    Collaboration() {
        receiver->SessionSpecs(qoAvatarTurntableSessionSpecs());
        sender->SessionSpecs(qoAvatarTurntableSessionSpecs());
    }

    QoUnknownPtr<QoSessionServer> receiver = QoSessionServer::Create();
    QoUnknownPtr<QoSessionServer> sender = QoSessionServer::CreateSite("fuzz-peer", "Peer");
};

} // namespace

QoUnknownPtr<QoConstBuffer> AsAPeerSendsIt(const KryUnicodeString& iStream, FuzzInput iInput) {
    static Collaboration collaboration;
    collaboration.sender->Session()->SnapshotStream(iStream, 0, qoMake<QoConstBuffer>(iInput));
    collaboration.receiver->Step();
    const auto session = collaboration.receiver->RemoteSession(collaboration.sender->HostId());
    const auto stream = session ? session->SnapshotStream(iStream) : std::nullopt;
    return stream && stream->version == 0 ? stream->buffer : nullptr;
}
