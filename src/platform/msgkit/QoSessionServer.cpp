/*
 * Connects the sites of one process through a shared record of who is present and who leads.
 * Constructing a server enters it there and destroying it removes it, while leadership is read
 * from the record directly and so changes for all sites at once. Published streams travel only by
 * pulling: each site's Step copies its peers' sessions into its own remote sessions. Which server
 * counts as the instance is decided by two plain pointers, where an open Scope goes before the own
 * site.
 */
#include "platform/msgkit/QoSessionServer.h"

#include <algorithm>

namespace {

constexpr const char* kOwnHostId = "localhost";
constexpr const char* kOwnUserName = "Host";

// Neither pointer owns its server: the destructor clears this one, and a Scope holds a reference
// to the site it puts in the other.
QoSessionServer* gOwnSite = nullptr;
QoSessionServer* gSiteInScope = nullptr;

} // namespace

/// What the sites share. They own it together, so it outlasts the last of them even while the process exits.
struct QoSessionServer::Collaboration {
    std::vector<QoSessionServer*> sites; ///< in the order in which they joined
    const QoSessionServer* leader = nullptr;

    static std::shared_ptr<Collaboration> Current() {
        // Being weak, this does not keep the record alive: once the last site has gone, the next
        // one starts with a new record and leads it.
        static std::weak_ptr<Collaboration> current;
        auto collaboration = current.lock();
        if (!collaboration)
            current = collaboration = std::make_shared<Collaboration>();
        return collaboration;
    }

    const QoSessionServer* Find(const KryUnicodeString& iHostId) const {
        const auto site = std::ranges::find(sites, iHostId, &QoSessionServer::HostId);
        return site != sites.end() ? *site : nullptr;
    }
};

// m_site is declared before m_outerSite and is therefore already set when the exchange reads it.
QoSessionServer::Scope::Scope(QoUnknownPtr<QoSessionServer> iSite)
    : m_site(std::move(iSite)), m_outerSite(std::exchange(gSiteInScope, m_site.Get())) {}

// Scopes must close in the reverse order of opening, since each puts back the site it found.
QoSessionServer::Scope::~Scope() {
    gSiteInScope = m_outerSite;
}

QoUnknownPtr<QoSessionServer> QoSessionServer::Create() {
    if (auto instance = FindInstance())
        return instance;
    gOwnSite = new QoSessionServer(kOwnHostId, kOwnUserName);
    return qoAdopt(gOwnSite);
}

QoUnknownPtr<QoSessionServer> QoSessionServer::FindInstance() {
    return qoRetain(gSiteInScope ? gSiteInScope : gOwnSite);
}

bool QoSessionServer::IsInScope() {
    return gSiteInScope != nullptr;
}

QoUnknownPtr<QoSessionServer> QoSessionServer::CreateSite(const KryUnicodeString& iHostId,
                                                          const KryUnicodeString& iUserName) {
    // The own site's id is refused even while that site does not exist, so a later Create cannot
    // clash with a peer.
    if (iHostId.IsEmpty() || iHostId == kOwnHostId || Collaboration::Current()->Find(iHostId))
        return {};
    return qoAdopt(new QoSessionServer(iHostId, iUserName));
}

QoSessionServer::QoSessionServer(const KryUnicodeString& iHostId, const KryUnicodeString& iUserName)
    : m_collaboration(Collaboration::Current()), m_session(qoAdopt(new QoSession(iHostId, iUserName))) {
    m_collaboration->sites.push_back(this);
    if (!m_collaboration->leader)
        m_collaboration->leader = this;
}

QoSessionServer::~QoSessionServer() {
    auto& sites = m_collaboration->sites;
    // The site must be erased first, so that front is the longest present of those that remain.
    std::erase(sites, this);
    if (m_collaboration->leader == this)
        m_collaboration->leader = sites.empty() ? nullptr : sites.front();
    if (gOwnSite == this)
        gOwnSite = nullptr;
}

void QoSessionServer::SessionSpecs(const QoSessionSpecs& iSpecs) {
    // Repeating equal specifications changes nothing.
    if (m_specs && *m_specs == iSpecs)
        return;
    m_specs = iSpecs;
    m_session->Declare(iSpecs);
}

void QoSessionServer::Step() {
    m_remoteSessions.clear();
    // Sessions of peers still present are moved over from the old map, so a holder of one sees the
    // same object updated; those of departed peers are dropped with the old map.
    auto known = std::exchange(m_remoteSessionsByHost, {});
    for (const QoSessionServer* peer : m_collaboration->sites) {
        if (peer == this || !peer->m_specs)
            continue;
        const QoSession& published = *peer->m_session;
        // For a peer not known before, extract yields an empty node, its insertion does nothing,
        // and the next line adds a null entry.
        m_remoteSessionsByHost.insert(known.extract(published.HostId()));
        QoUnknownPtr<QoSession>& received = m_remoteSessionsByHost[published.HostId()];
        // A host id may have been taken over by a site with another user name, which then gets a
        // session of its own.
        if (!received || received->UserName() != published.UserName())
            received = qoAdopt(new QoSession(published.HostId(), published.UserName()));
        received->Receive(published, *m_session);
        m_remoteSessions.push_back(received);
    }
}

QoUnknownPtr<QoSession> QoSessionServer::RemoteSession(const KryUnicodeString& iHostId) const {
    const auto session = m_remoteSessionsByHost.find(iHostId);
    return session != m_remoteSessionsByHost.end() ? session->second : nullptr;
}

QoVRCollabMode QoSessionServer::VRCollabMode() const {
    return m_collaboration->leader == this ? QO_VRCOLLAB_ON_PUB : QO_VRCOLLAB_ON_SUB;
}

QoOpt<KryUnicodeString> QoSessionServer::LeaderSession() const {
    // The leader is not null here: the first site sets it, and a leaving leader is replaced while
    // sites remain.
    return m_collaboration->leader->HostId();
}

void QoSessionServer::LeaderSession(const KryUnicodeString& iHostId) {
    const QoSessionServer* const successor = m_collaboration->Find(iHostId);
    if (successor && m_collaboration->leader == this)
        m_collaboration->leader = successor;
}
