/*
 * Encodes numbers as fixed-width bytes, lowest first, and appends them to the byte stream.
 */
#include "platform/streamkit/KryBexCodedOutputStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>

namespace {

template <std::unsigned_integral Word>
std::array<unsigned char, sizeof(Word)> LowestByteFirst(Word iWord) {
    // The cast yields the machine's own byte order, so only a big-endian one has to reverse: a
    // 32-bit 513 becomes 1, 2, 0, 0 on either.
    auto bytes = std::bit_cast<std::array<unsigned char, sizeof(Word)>>(iWord);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    return bytes;
}

} // namespace

void KryBexCodedOutputStream::Write(std::uint8_t iValue) {
    m_bytes.Write(LowestByteFirst(iValue));
}

void KryBexCodedOutputStream::Write(std::uint32_t iValue) {
    m_bytes.Write(LowestByteFirst(iValue));
}

void KryBexCodedOutputStream::Write(double iValue) {
    m_bytes.Write(LowestByteFirst(std::bit_cast<std::uint64_t>(iValue)));
}
