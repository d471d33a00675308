#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Collects bytes in memory.
class KryBexArrayOutputStream {
public:
    /// @param iExpectedSize bytes to make room for at once; the stream grows beyond them as needed
    explicit KryBexArrayOutputStream(std::size_t iExpectedSize = 0) { m_bytes.reserve(iExpectedSize); }

    void Write(std::span<const unsigned char> iBytes) { m_bytes.insert(m_bytes.end(), iBytes.begin(), iBytes.end()); }

    std::span<const unsigned char> Bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};
