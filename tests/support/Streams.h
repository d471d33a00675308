#pragma once

#include "platform/msgkit/QoConstBuffer.h"
#include "platform/msgkit/QoSessionServer.h"

#include <vector>

inline std::vector<unsigned char> BytesOf(const QoUnknownPtr<QoConstBuffer>& iBuffer) {
    return {iBuffer->Bytes(), iBuffer->Bytes() + iBuffer->ByteSz()};
}

/// Whether the session of this process's own site, which must be open, declares the stream.
inline bool SiteDeclares(const KryUnicodeString& iStream) {
    return !QoSessionServer::FindInstance()->Session()->SnapshotStreamVersions(iStream).empty();
}
