#pragma once

#include "platform/streamkit/KryBexArrayOutputStream.h"

#include <cstdint>

/// Writes numbers in the same form on every machine: fixed width, lowest byte first, doubles as IEEE 754.
class KryBexCodedOutputStream {
public:
    explicit KryBexCodedOutputStream(KryBexArrayOutputStream& ioBytes) : m_bytes(ioBytes) {}

    void Write(std::uint8_t iValue);
    void Write(std::uint32_t iValue);
    void Write(double iValue);

private:
    KryBexArrayOutputStream& m_bytes;
};
