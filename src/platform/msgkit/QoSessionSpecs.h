#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

/// Declares the snapshot streams that a site publishes and understands.
class QoSessionSpecs {
public:
    /// Each stream's name and version.
    using Streams = std::vector<std::pair<KryUnicodeString, unsigned char>>;

    /// @param iProfile tells kinds of site apart; sites of different profiles still share the streams they both declare
    /// @param iStreamsByRevision the streams of every revision of the profile that the site speaks
    QoSessionSpecs(unsigned int iProfile, std::map<unsigned char, Streams> iStreamsByRevision)
        : m_profile(iProfile), m_streamsByRevision(std::move(iStreamsByRevision)) {}

    /// The versions of each stream, over all revisions.
    std::map<KryUnicodeString, std::set<unsigned char>> StreamVersions() const {
        std::map<KryUnicodeString, std::set<unsigned char>> versions;
        for (const auto& [revision, streams] : m_streamsByRevision) {
            for (const auto& [name, version] : streams)
                versions[name].insert(version);
        }
        return versions;
    }

    bool operator==(const QoSessionSpecs&) const = default;

private:
    unsigned int m_profile;
    std::map<unsigned char, Streams> m_streamsByRevision;
};
