#include "avatars/QoRemoteAvatarContainer.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/engines/QoAvatarEngineRemote.h"
#include "platform/msgkit/QoSessionServer.h"

namespace {

bool HasSnapshot(const QoSessionServer& iServer, const KryUnicodeString& iHostId) {
    const auto session = iServer.RemoteSession(iHostId);
    const auto stream = session ? session->SnapshotStream(kAvatarStream) : std::nullopt;
    return stream && stream->buffer;
}

} // namespace

QoUnknownPtr<QoRemoteAvatarContainer> QoRemoteAvatarContainer::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget) {
    if (!QO_CHECK(iRenderTarget.Get()))
        return {};
    return qoAdopt(new QoRemoteAvatarContainer(std::move(iRenderTarget)));
}

QoRemoteAvatarContainer::QoRemoteAvatarContainer(QoUnknownPtr<QoRenderTarget> iRenderTarget)
    : m_renderTarget(std::move(iRenderTarget)) {}

std::vector<QoUnknownPtr<QoAvatarRenderModel>> QoRemoteAvatarContainer::Avatars() const {
    std::vector<QoUnknownPtr<QoAvatarRenderModel>> avatars;
    avatars.reserve(m_avatars.size());
    for (const auto& [hostId, avatar] : m_avatars)
        avatars.push_back(avatar);
    return avatars;
}

void QoRemoteAvatarContainer::Step() {
    const auto server = QoSessionServer::FindInstance();
    if (server && !AddNewPeers(*server))
        return;
    std::erase_if(m_avatars, [&](const auto& iEntry) { return !server || !HasSnapshot(*server, iEntry.first); });
    for (const auto& [hostId, avatar] : m_avatars)
        avatar->Step();
}

bool QoRemoteAvatarContainer::AddNewPeers(const QoSessionServer& iServer) {
    // Nobody is added in a frame that some session spoils.
    std::vector<const QoSession*> newcomers;
    for (const auto& session : iServer.RemoteSessions()) {
        const auto versionedStream = session->SnapshotStream(kAvatarStream);
        if (!QO_CHECK(!!versionedStream))
            return false;
        if (versionedStream->buffer && !m_avatars.contains(session->HostId()))
            newcomers.push_back(session.Get());
    }
    for (const QoSession* session : newcomers)
        AddPeer(*session);
    return true;
}

void QoRemoteAvatarContainer::AddPeer(const QoSession& iSession) {
    const auto engine = QoAvatarEngineRemote::Create(iSession.HostId(), iSession.UserName());
    if (!engine)
        return;
    auto avatar = QoAvatarRenderModel::Create(m_renderTarget, QoRenderMode::Shaded, engine, /*iShowControllers=*/true,
                                              /*iStepGenericTrackers=*/true, /*iAnalogFeedback=*/false,
                                              /*iAnimatedComponents=*/false);
    if (avatar)
        m_avatars.emplace(engine->HostId(), std::move(avatar));
}
