#include "platform/pixkit/KryInflatedCount.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kMostCodeBits = 15;
/// Codes up to this long are found in one look, and longer ones, which a stream uses seldom, bit by bit.
constexpr int kQuickBits = 10;

/// @{
/// The symbols of deflate's codes. The fixed code of literals and lengths has two and that of distances two that no
/// stream may use; a block of codes of its own may give at most the others.
constexpr int kFixedLiteralsAndLengths = 288;
constexpr int kFixedDistances = 32;
constexpr int kMostLiteralsAndLengths = 286;
constexpr int kMostDistances = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLength = 257;
/// @}

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, kMostDistances> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, kMostDistances> kDistanceExtraBits = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
/// The order in which a block of codes of its own gives the lengths of the code of code lengths.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
/// @{
/// The code lengths that repeat the one before, three to six times, and that give three to ten or 11 to 138 zeros.
constexpr int kRepeatPrevious = 16;
constexpr int kShortZeros = 17;
constexpr int kLongZeros = 18;
/// @}

/// @{
/// The zlib header: the method, deflate, with the window as a power of two above 256, and a preset dictionary, which
/// a picture's stream may not need.
constexpr unsigned kDeflate = 8;
constexpr unsigned kMostWindowBits = 15;
constexpr unsigned kLeastWindowBits = 8;
constexpr unsigned kPresetDictionary = 0x20;
/// @}

/// The stream's bits, the lowest of each byte first, across its pieces.
class Bits {
public:
    explicit Bits(std::span<const std::string_view> iPieces) : m_pieces(iPieces) {}

    /// Holds at least 57 bits, or all that are left.
    void Fill() {
        while (m_count <= 56) {
            while (m_at == m_end) {
                if (m_next == m_pieces.size())
                    return;
                m_at = m_pieces[m_next].data();
                m_end = m_at + m_pieces[m_next].size();
                ++m_next;
            }
            m_held |= std::uint64_t{static_cast<unsigned char>(*m_at++)} << m_count;
            m_count += 8;
        }
    }
    int Count() const { return m_count; }
    /// The next bits held, and zeros beyond them.
    std::uint32_t Peek(int iCount) const {
        return static_cast<std::uint32_t>(m_held & ((std::uint64_t{1} << iCount) - 1));
    }
    void Drop(int iCount) {
        m_held >>= iCount;
        m_count -= iCount;
    }
    /// Up to 32 bits; none when the stream ends first.
    std::optional<std::uint32_t> Take(int iCount) {
        if (m_count < iCount)
            Fill();
        if (m_count < iCount)
            return std::nullopt;
        const std::uint32_t value = Peek(iCount);
        Drop(iCount);
        return value;
    }
    void SkipToAByte() { Drop(m_count % 8); }
    /// Passes over whole bytes, from a byte's start; how many there were.
    std::uint64_t SkipBytes(std::uint64_t iCount) {
        std::uint64_t skipped = 0;
        for (; skipped < iCount && m_count >= 8; ++skipped)
            Drop(8);
        while (skipped < iCount) {
            if (m_at == m_end) {
                if (m_next == m_pieces.size())
                    break;
                m_at = m_pieces[m_next].data();
                m_end = m_at + m_pieces[m_next].size();
                ++m_next;
            }
            const auto step =
                static_cast<std::size_t>(std::min(iCount - skipped, static_cast<std::uint64_t>(m_end - m_at)));
            m_at += step;
            skipped += step;
        }
        return skipped;
    }

private:
    std::span<const std::string_view> m_pieces;
    std::size_t m_next = 0;
    const char* m_at = nullptr;
    const char* m_end = nullptr;
    std::uint64_t m_held = 0;
    int m_count = 0;
};

/// A canonical prefix code, as deflate gives it by the length of each symbol's code.
class Code {
public:
    enum class Of { CodeLengths, LiteralsAndLengths, Distances };

    /// Whether the lengths, each of at most 15 bits, make a code that the inflater accepts: not more codes than their
    /// lengths have room for, nor fewer, except for a single code of one bit of literals and lengths or of distances;
    /// no code at all is accepted as well, and any use of it is not.
    bool Build(std::span<const std::uint8_t> iLengths, Of iOf) {
        m_counts.fill(0);
        for (const std::uint8_t length : iLengths)
            ++m_counts[length];
        m_counts[0] = 0;
        m_quick.fill(0);
        int longest = kMostCodeBits;
        while (longest > 0 && m_counts[longest] == 0)
            --longest;
        if (longest == 0)
            return true;
        int room = 1;
        for (int length = 1; length <= kMostCodeBits; ++length) {
            room = 2 * room - m_counts[length];
            if (room < 0)
                return false;
        }
        if (room > 0 && (iOf == Of::CodeLengths || longest != 1))
            return false;

        std::array<std::uint16_t, kMostCodeBits + 1> next{};
        for (int length = 1; length < kMostCodeBits; ++length)
            next[length + 1] = static_cast<std::uint16_t>(next[length] + m_counts[length]);
        for (std::size_t symbol = 0; symbol < iLengths.size(); ++symbol) {
            if (iLengths[symbol] != 0)
                m_symbols[next[iLengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        }
        // The codes of each length follow each other in the order of their symbols; the stream gives their bits
        // highest first, so that the quick table is looked up by the code reversed.
        std::uint32_t code = 0;
        std::size_t index = 0;
        for (int length = 1; length <= kQuickBits; ++length, code <<= 1) {
            for (int count = 0; count < m_counts[length]; ++count, ++code) {
                const auto entry = static_cast<std::uint16_t>(m_symbols[index++] << 4 | length);
                std::uint32_t reversed = 0;
                for (int bit = 0; bit < length; ++bit)
                    reversed |= (code >> bit & 1) << (length - 1 - bit);
                for (std::uint32_t look = reversed; look < m_quick.size(); look += 1U << length)
                    m_quick[look] = entry;
            }
        }
        return true;
    }

    /// The next symbol; none when the bits are no code, or the stream ends first.
    std::optional<int> Decode(Bits& ioBits) const {
        ioBits.Fill();
        const std::uint16_t quick = m_quick[ioBits.Peek(kQuickBits)];
        if (quick != 0 && (quick & 0xF) <= ioBits.Count()) {
            ioBits.Drop(quick & 0xF);
            return quick >> 4;
        }
        // Longer, or none: the first code of each length is twice the one after the last of the length before.
        const std::uint32_t bits = ioBits.Peek(std::min(ioBits.Count(), kMostCodeBits));
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= std::min(ioBits.Count(), kMostCodeBits); ++length) {
            code |= static_cast<int>(bits >> (length - 1) & 1);
            const int count = m_counts[length];
            if (code - first < count) {
                ioBits.Drop(length);
                return m_symbols[static_cast<std::size_t>(index + code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return std::nullopt;
    }

private:
    /// Each code of up to kQuickBits, by its bits as the stream gives them: its symbol and length, or 0 for none.
    std::array<std::uint16_t, 1U << kQuickBits> m_quick{};
    std::array<std::uint16_t, kMostCodeBits + 1> m_counts{};
    std::array<std::uint16_t, kFixedLiteralsAndLengths> m_symbols{};
};

/// The codes of a block that gives none of its own.
struct FixedCodes {
    FixedCodes() {
        std::array<std::uint8_t, kFixedLiteralsAndLengths> lengths{};
        std::fill(lengths.begin(), lengths.begin() + 144, 8);
        std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
        std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
        std::fill(lengths.begin() + 280, lengths.end(), 8);
        literalsAndLengths.Build(lengths, Code::Of::LiteralsAndLengths);
        const std::array<std::uint8_t, kFixedDistances> five = [] {
            std::array<std::uint8_t, kFixedDistances> all{};
            all.fill(5);
            return all;
        }();
        distances.Build(five, Code::Of::Distances);
    }
    Code literalsAndLengths;
    Code distances;
};

/// Counts a stream block by block, as the inflater reads it.
class Counter {
public:
    Counter(std::span<const std::string_view> iPieces, std::uint64_t iEnough) : m_bits(iPieces), m_enough(iEnough) {}

    KryInflatedCount Run() {
        if (!ReadHeader())
            return m_count;
        bool isLast = false;
        while (!isLast && m_count.bytes < m_enough) {
            const std::optional<std::uint32_t> header = m_bits.Take(3);
            if (!header)
                break;
            isLast = (*header & 1) != 0;
            const std::uint32_t type = *header >> 1;
            bool isWhole = false;
            if (type == 0) {
                isWhole = CountStored();
            } else if (type == 1) {
                static const FixedCodes fixed;
                isWhole = CountCodes(fixed.literalsAndLengths, fixed.distances);
            } else if (type == 2) {
                isWhole = ReadCodes() && CountCodes(m_literalsAndLengths, m_distances);
            }
            if (!isWhole)
                break;
        }
        return m_count;
    }

private:
    bool ReadHeader() {
        const std::optional<std::uint32_t> method = m_bits.Take(8);
        const std::optional<std::uint32_t> flags = m_bits.Take(8);
        if (!method || !flags || (*method & 0xF) != kDeflate || (*method << 8 | *flags) % 31 != 0 ||
            (*flags & kPresetDictionary) != 0)
            return false;
        const std::uint32_t windowBits = (*method >> 4) + kLeastWindowBits;
        if (windowBits > kMostWindowBits)
            return false;
        m_window = std::uint64_t{1} << windowBits;
        return true;
    }

    bool CountStored() {
        m_bits.SkipToAByte();
        const std::optional<std::uint32_t> length = m_bits.Take(16);
        const std::optional<std::uint32_t> complement = m_bits.Take(16);
        if (!length || !complement || *length != (~*complement & 0xFFFF))
            return false;
        ++m_count.codes;
        const std::uint64_t skipped = m_bits.SkipBytes(*length);
        m_count.bytes += skipped;
        return skipped == *length;
    }

    /// Reads the codes that a block gives of its own, from the lengths of their codes.
    bool ReadCodes() {
        const std::optional<std::uint32_t> literalsAndLengths = m_bits.Take(5);
        const std::optional<std::uint32_t> distances = m_bits.Take(5);
        const std::optional<std::uint32_t> codeLengths = m_bits.Take(4);
        if (!literalsAndLengths || !distances || !codeLengths)
            return false;
        const std::size_t literalAndLengthCount = *literalsAndLengths + kFirstLength;
        const std::size_t distanceCount = *distances + 1;
        if (literalAndLengthCount > kMostLiteralsAndLengths || distanceCount > kMostDistances)
            return false;
        std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths{};
        for (std::size_t index = 0; index < *codeLengths + 4; ++index) {
            const std::optional<std::uint32_t> length = m_bits.Take(3);
            if (!length)
                return false;
            codeLengthLengths[kCodeLengthOrder[index]] = static_cast<std::uint8_t>(*length);
        }
        if (!m_codeLengths.Build(codeLengthLengths, Code::Of::CodeLengths))
            return false;

        // The lengths of both codes run on as one.
        std::array<std::uint8_t, kMostLiteralsAndLengths + kMostDistances> lengths{};
        const std::size_t total = literalAndLengthCount + distanceCount;
        for (std::size_t at = 0; at < total;) {
            const std::optional<int> symbol = m_codeLengths.Decode(m_bits);
            if (!symbol)
                return false;
            if (*symbol < kRepeatPrevious) {
                lengths[at++] = static_cast<std::uint8_t>(*symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            std::optional<std::uint32_t> extra;
            std::uint32_t least = 0;
            if (*symbol == kRepeatPrevious) {
                if (at == 0)
                    return false;
                repeated = lengths[at - 1];
                extra = m_bits.Take(2);
                least = 3;
            } else if (*symbol == kShortZeros) {
                extra = m_bits.Take(3);
                least = 3;
            } else if (*symbol == kLongZeros) {
                extra = m_bits.Take(7);
                least = 11;
            } else {
                return false;
            }
            if (!extra || at + least + *extra > total)
                return false;
            std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(at), least + *extra, repeated);
            at += least + *extra;
        }
        if (lengths[kEndOfBlock] == 0)
            return false;
        const std::span<const std::uint8_t> all(lengths.data(), total);
        return m_literalsAndLengths.Build(all.first(literalAndLengthCount), Code::Of::LiteralsAndLengths) &&
               m_distances.Build(all.subspan(literalAndLengthCount), Code::Of::Distances);
    }

    /// Counts the bytes of a block's codes, up to its end or to enough of them.
    bool CountCodes(const Code& iLiteralsAndLengths, const Code& iDistances) {
        while (m_count.bytes < m_enough) {
            const std::optional<int> symbol = iLiteralsAndLengths.Decode(m_bits);
            if (!symbol)
                return false;
            ++m_count.codes;
            if (*symbol < kEndOfBlock) {
                ++m_count.bytes;
                continue;
            }
            if (*symbol == kEndOfBlock)
                return true;
            const auto lengthIndex = static_cast<std::size_t>(*symbol - kFirstLength);
            if (lengthIndex >= kLengthBase.size())
                return false;
            const std::optional<std::uint32_t> lengthExtra = m_bits.Take(kLengthExtraBits[lengthIndex]);
            const std::optional<int> distanceSymbol = lengthExtra ? iDistances.Decode(m_bits) : std::nullopt;
            if (!distanceSymbol || *distanceSymbol >= kMostDistances)
                return false;
            const auto distanceIndex = static_cast<std::size_t>(*distanceSymbol);
            const std::optional<std::uint32_t> distanceExtra = m_bits.Take(kDistanceExtraBits[distanceIndex]);
            if (!distanceExtra)
                return false;
            const std::uint64_t distance = kDistanceBase[distanceIndex] + *distanceExtra;
            if (distance > m_count.bytes || distance > m_window)
                return false;
            m_count.bytes += kLengthBase[lengthIndex] + *lengthExtra;
        }
        return true;
    }

    Bits m_bits;
    std::uint64_t m_enough;
    std::uint64_t m_window = 0;
    KryInflatedCount m_count;
    Code m_codeLengths;
    Code m_literalsAndLengths;
    Code m_distances;
};

} // namespace

KryInflatedCount KryCountInflatedBytes(std::span<const std::string_view> iPieces, std::uint64_t iEnough) {
    return Counter(iPieces, iEnough).Run();
}
