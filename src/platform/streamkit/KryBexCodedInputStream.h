#pragma once

#include "platform/streamkit/KryBexArrayInputStream.h"

#include <cstdint>

/// Reads what a KryBexCodedOutputStream wrote. A read past the end answers false and leaves the value alone.
class KryBexCodedInputStream {
public:
    explicit KryBexCodedInputStream(KryBexArrayInputStream& ioBytes) : m_bytes(ioBytes) {}

    [[nodiscard]] bool Read(std::uint8_t& oValue);
    [[nodiscard]] bool Read(std::uint32_t& oValue);
    [[nodiscard]] bool Read(double& oValue);

private:
    KryBexArrayInputStream& m_bytes;
};
