#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <vector>

class QoAvatarRenderModel;
class QoRenderTarget;
class QoSession;
class QoSessionServer;

/// The avatars of the peers. A peer has one for as long as its session holds a snapshot.
class QoRemoteAvatarContainer final : public QoRefCounted {
public:
    static QoUnknownPtr<QoRemoteAvatarContainer> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget);

    /// In the order of their host ids.
    std::vector<QoUnknownPtr<QoAvatarRenderModel>> Avatars() const;

    /// Adds and drops avatars, and steps them all. A session that lacks the avatar stream ends the step.
    void Step();

private:
    explicit QoRemoteAvatarContainer(QoUnknownPtr<QoRenderTarget> iRenderTarget);

    bool AddNewPeers(const QoSessionServer& iServer);
    void AddPeer(const QoSession& iSession);

    QoUnknownPtr<QoRenderTarget> m_renderTarget;
    std::map<KryUnicodeString, QoUnknownPtr<QoAvatarRenderModel>> m_avatars; ///< by host id
};
