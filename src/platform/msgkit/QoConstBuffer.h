#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/streamkit/KryBexArrayOutputStream.h"

#include <span>
#include <vector>

/// Bytes that never change, so that every reader of a snapshot can share them.
class QoConstBuffer final : public QoRefCounted {
public:
    explicit QoConstBuffer(std::span<const unsigned char> iBytes) : m_bytes(iBytes.begin(), iBytes.end()) {}

    const unsigned char* Bytes() const { return m_bytes.data(); }
    std::size_t ByteSz() const { return m_bytes.size(); }

private:
    const std::vector<unsigned char> m_bytes;
};

/// A copy of what has been written to the stream.
inline QoUnknownPtr<QoConstBuffer> qoCreateConstBuffer(const KryBexArrayOutputStream& iStream) {
    return qoMake<QoConstBuffer>(iStream.Bytes());
}
