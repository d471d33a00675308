/*
 * Decodes fixed-width numbers stored lowest byte first, whatever the byte order of the machine.
 */
#include "platform/streamkit/KryBexCodedInputStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>

namespace {

template <std::unsigned_integral Word>
bool ReadLowestByteFirst(KryBexArrayInputStream& ioStream, Word& oWord) {
    // The bytes go into a local array first, so a failed read leaves oWord untouched. The bytes 1,
    // 2, 0, 0 give 1 + 2 * 256 = 513.
    std::array<unsigned char, sizeof(Word)> bytes{};
    if (!ioStream.Read(bytes))
        return false;
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    oWord = std::bit_cast<Word>(bytes);
    return true;
}

} // namespace

bool KryBexCodedInputStream::Read(std::uint8_t& oValue) {
    return ReadLowestByteFirst(m_bytes, oValue);
}

bool KryBexCodedInputStream::Read(std::uint32_t& oValue) {
    return ReadLowestByteFirst(m_bytes, oValue);
}

bool KryBexCodedInputStream::Read(double& oValue) {
    // Going through an integer of the same width gives the double the same byte order handling.
    std::uint64_t bits = 0;
    if (!ReadLowestByteFirst(m_bytes, bits))
        return false;
    oValue = std::bit_cast<double>(bits);
    return true;
}
