#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

/// Reads bytes from memory that outlives the stream.
class KryBexArrayInputStream {
public:
    KryBexArrayInputStream(const unsigned char* iBytes, std::size_t iSize) : m_unread(iBytes, iSize) {}

    /// Fills all of oBytes, or takes nothing and answers false when too few bytes are left.
    [[nodiscard]] bool Read(std::span<unsigned char> oBytes) {
        if (oBytes.size() > m_unread.size())
            return false;
        std::ranges::copy(m_unread.first(oBytes.size()), oBytes.begin());
        m_unread = m_unread.subspan(oBytes.size());
        return true;
    }

private:
    std::span<const unsigned char> m_unread;
};
