#pragma once

#include "platform/msgkit/QoConstBuffer.h"
#include "platform/objkit/QoOpt.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <set>

class QoSessionSpecs;

/// The latest content of a stream, in one of its versions.
struct QoVersionedStream {
    unsigned char version = 0;
    QoUnknownPtr<QoConstBuffer> buffer; ///< null until something is published
};

/// The snapshot streams of one site: its own, to which it publishes, or what it has received from a peer.
/// A stream keeps only its latest buffer.
class QoSession final : public QoRefCounted {
public:
    const KryUnicodeString& HostId() const { return m_hostId; }
    const KryUnicodeString& UserName() const { return m_userName; }

    /// Empty for a stream that the site does not declare.
    std::set<unsigned char> SnapshotStreamVersions(const KryUnicodeString& iName) const;

    /// Replaces the buffer, also by null. Nothing happens for a stream or version that is not declared.
    void SnapshotStream(const KryUnicodeString& iName, unsigned char iVersion, QoUnknownPtr<QoConstBuffer> iBuffer);

    /// The stream in the newest version that both sites declare, or in its oldest when they share none.
    /// Empty for a stream that the site does not declare.
    QoOpt<QoVersionedStream> SnapshotStream(const KryUnicodeString& iName) const;

private:
    friend class QoSessionServer;

    using BuffersByVersion = std::map<unsigned char, QoUnknownPtr<QoConstBuffer>>;

    QoSession(KryUnicodeString iHostId, KryUnicodeString iUserName);

    /// What stays declared keeps its buffer.
    void Declare(const QoSessionSpecs& iSpecs);
    /// Becomes what the site with the session iReader sees of iPublisher.
    void Receive(const QoSession& iPublisher, const QoSession& iReader);
    bool Declares(const KryUnicodeString& iName, unsigned char iVersion) const;

    KryUnicodeString m_hostId;
    KryUnicodeString m_userName;
    std::map<KryUnicodeString, BuffersByVersion> m_streams; ///< every stream has at least one version
};
