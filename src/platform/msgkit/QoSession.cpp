/*
 * Maps each stream name to its versions and their latest buffers. On a site's own session Declare
 * lays out this map and publishing fills it; on a received one Receive copies the publisher's map
 * and trims it for the reader, so that a look-up just takes the highest version left.
 */
#include "platform/msgkit/QoSession.h"

#include "platform/msgkit/QoSessionSpecs.h"

QoSession::QoSession(KryUnicodeString iHostId, KryUnicodeString iUserName)
    : m_hostId(std::move(iHostId)), m_userName(std::move(iUserName)) {}

std::set<unsigned char> QoSession::SnapshotStreamVersions(const KryUnicodeString& iName) const {
    std::set<unsigned char> versions;
    if (const auto stream = m_streams.find(iName); stream != m_streams.end()) {
        for (const auto& [version, buffer] : stream->second)
            versions.insert(version);
    }
    return versions;
}

void QoSession::SnapshotStream(const KryUnicodeString& iName, unsigned char iVersion,
                               QoUnknownPtr<QoConstBuffer> iBuffer) {
    if (Declares(iName, iVersion))
        m_streams[iName][iVersion] = std::move(iBuffer);
}

QoOpt<QoVersionedStream> QoSession::SnapshotStream(const KryUnicodeString& iName) const {
    const auto stream = m_streams.find(iName);
    if (stream == m_streams.end())
        return {};
    // Dereferencing rbegin needs at least one version, which Declare and Receive both leave in
    // every stream.
    const auto& [version, buffer] = *stream->second.rbegin();
    return QoVersionedStream{version, buffer};
}

void QoSession::Declare(const QoSessionSpecs& iSpecs) {
    auto previous = std::exchange(m_streams, {});
    for (const auto& [name, versions] : iSpecs.StreamVersions()) {
        // A newly declared version gets a null buffer here.
        for (const unsigned char version : versions)
            m_streams[name][version] = previous[name][version];
    }
}

void QoSession::Receive(const QoSession& iPublisher, const QoSession& iReader) {
    m_streams = iPublisher.m_streams;
    for (auto& [name, buffers] : m_streams) {
        // If 1, 2 and 3 are published and the reader declares 1 and 2, only 3 goes and 2 is
        // answered; if it declares only 4, version 1 stays.
        while (buffers.size() > 1 && !iReader.Declares(name, buffers.rbegin()->first))
            buffers.erase(std::prev(buffers.end()));
    }
}

bool QoSession::Declares(const KryUnicodeString& iName, unsigned char iVersion) const {
    const auto stream = m_streams.find(iName);
    return stream != m_streams.end() && stream->second.contains(iVersion);
}
