#pragma once

#include "platform/msgkit/QoSession.h"
#include "platform/msgkit/QoSessionSpecs.h"

#include <map>
#include <memory>
#include <vector>

enum QoVRCollabMode {
    QO_VRCOLLAB_ON_PUB = 0, ///< this site leads, and publishes what everybody shares
    QO_VRCOLLAB_ON_SUB = 1, ///< this site follows the leader
};

/// One site of the collaboration that all servers of the process take part in. A site joins when its server is made and
/// leaves when it is released. The first site leads; when the leader leaves, the longest present site takes over.
/// All servers are used on one thread.
class QoSessionServer final : public QoRefCounted {
public:
    /// Makes a site the instance while it lives, so that what runs meanwhile runs at that site.
    class Scope {
    public:
        explicit Scope(QoUnknownPtr<QoSessionServer> iSite);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        QoUnknownPtr<QoSessionServer> m_site;
        QoSessionServer* m_outerSite;
    };

    /// The instance, which is made when there is none.
    static QoUnknownPtr<QoSessionServer> Create();
    /// The server of the application's own site, or that of the innermost Scope; null when there is neither.
    static QoUnknownPtr<QoSessionServer> FindInstance();
    /// Whether the Scope of some site is open.
    static bool IsInScope();
    /// A further site, by which a host or a test plays a peer. Null when the host id is empty or taken.
    static QoUnknownPtr<QoSessionServer> CreateSite(const KryUnicodeString& iHostId, const KryUnicodeString& iUserName);

    ~QoSessionServer() override;

    const KryUnicodeString& HostId() const { return m_session->HostId(); }

    /// Declares the site's streams. The first call opens its session, and from then on peers can see it.
    void SessionSpecs(const QoSessionSpecs& iSpecs);
    /// The site's own session; null until it has specifications.
    QoUnknownPtr<QoSession> Session() const { return m_specs ? m_session : nullptr; }

    /// Receives which peers there are and what they published last. Between two steps the remote sessions stand still.
    void Step();
    /// In the order in which the peers joined.
    const std::vector<QoUnknownPtr<QoSession>>& RemoteSessions() const { return m_remoteSessions; }
    QoUnknownPtr<QoSession> RemoteSession(const KryUnicodeString& iHostId) const;

    QoVRCollabMode VRCollabMode() const;
    /// The leader's host id.
    QoOpt<KryUnicodeString> LeaderSession() const;
    /// Hands the leadership over, on all sites at once. Only the leader can, and only to a site that is present.
    void LeaderSession(const KryUnicodeString& iHostId);

private:
    struct Collaboration;

    QoSessionServer(const KryUnicodeString& iHostId, const KryUnicodeString& iUserName);

    std::shared_ptr<Collaboration> m_collaboration;
    QoUnknownPtr<QoSession> m_session;
    QoOpt<QoSessionSpecs> m_specs;
    std::vector<QoUnknownPtr<QoSession>> m_remoteSessions;
    std::map<KryUnicodeString, QoUnknownPtr<QoSession>> m_remoteSessionsByHost;
};
