#include "platform/streamkit/KryBexCodedOutputStream.h"

#include <array>
#include <bit>
#include <climits>
#include <concepts>

namespace {

template <std::unsigned_integral Word>
std::array<unsigned char, sizeof(Word)> LowestByteFirst(Word iWord) {
    std::array<unsigned char, sizeof(Word)> bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<unsigned char>(iWord >> (index * CHAR_BIT));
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
