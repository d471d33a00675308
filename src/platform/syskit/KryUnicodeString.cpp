/*
 * Stores text as UTF-8 bytes and does its character work through one pair of functions, Decode and
 * Encode, which share one table of sequence lengths. Counting, widening and escaping walk the text
 * with Decode; searching works on bytes and turns the offset it finds into a character index. A
 * byte outside valid UTF-8 becomes a lone surrogate in wide text and gets its own value back on
 * the return trip. Numbers are read and written without regard to the host's locale.
 */
#include "platform/syskit/KryUnicodeString.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>
#include <ostream>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr int kBitsPerContinuation = 6;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;
/// A stray byte travels through wide text as this plus its value: a lone surrogate, which no real text holds.
constexpr char32_t kStrayByteBase = 0xDC00;

/// One length of UTF-8 sequence: the marks of its first byte and the code points it may carry.
struct Sequence {
    std::size_t length;
    unsigned char tag;
    unsigned char bits;
    char32_t first;
    char32_t last;
};

// The ranges do not overlap, and they shut out overlong forms: C0 80 matches the second row but
// yields 0, below its first code point 0x80, so both bytes count as stray.
constexpr Sequence kSequences[] = {
    {1, 0x00, 0x7F, 0x0, 0x7F},
    {2, 0xC0, 0x1F, 0x80, 0x7FF},
    {3, 0xE0, 0x0F, 0x800, 0xFFFF},
    {4, 0xF0, 0x07, 0x10000, 0x10FFFF},
};

bool Carries(const Sequence& iSequence, char32_t iCodePoint) {
    const bool isSurrogate = iCodePoint >= kFirstSurrogate && iCodePoint <= kLastSurrogate;
    return iCodePoint >= iSequence.first && iCodePoint <= iSequence.last && !isSurrogate;
}

struct Character {
    char32_t codePoint;
    std::size_t length;
};

/// The first character of a text that is not empty.
Character Decode(std::string_view iText) {
    const auto lead = static_cast<unsigned char>(iText.front());
    // The answer for malformed input takes one byte only, so decoding resumes at the very next
    // byte and a walk through the text still advances.
    const Character strayByte{kStrayByteBase + lead, 1};
    for (const Sequence& sequence : kSequences) {
        // A sequence cut off by the end of the text is skipped here and matches no other row, so
        // its lead byte becomes stray.
        if ((lead & ~sequence.bits) != sequence.tag || iText.size() < sequence.length)
            continue;
        char32_t codePoint = lead & sequence.bits;
        for (const unsigned char next : iText.substr(1, sequence.length - 1)) {
            if ((next & ~kContinuationBits) != kContinuationTag)
                return strayByte;
            // For E2 82 AC the value grows from 0x2 to 0x2 << 6 | 0x02 = 0x82, then to 0x82 << 6 |
            // 0x2C = 0x20AC.
            codePoint = codePoint << kBitsPerContinuation | (next & kContinuationBits);
        }
        return Carries(sequence, codePoint) ? Character{codePoint, sequence.length} : strayByte;
    }
    return strayByte;
}

void Encode(char32_t iCodePoint, std::string& oText) {
    for (const Sequence& sequence : kSequences) {
        if (!Carries(sequence, iCodePoint))
            continue;
        // For 0x20AC the shift starts at 12 and gives E0 | 02 = E2; 6 then gives 80 | 02 = 82, and
        // 0 gives 80 | 2C = AC. A single byte starts at 0, so the loop below does not run.
        int shift = static_cast<int>(sequence.length - 1) * kBitsPerContinuation;
        oText += static_cast<char>(sequence.tag | iCodePoint >> shift);
        while ((shift -= kBitsPerContinuation) >= 0)
            oText += static_cast<char>(kContinuationTag | (iCodePoint >> shift & kContinuationBits));
        return;
    }
    // Reached when no row carries the code point. The subtraction is unsigned, so a value below
    // the base wraps to a huge one and fails the upper bound. 0xDC80 to 0xDCFF turn back into
    // their byte; the rest become U+FFFD, which the three-byte row carries, so the recursion stops
    // after one step.
    const char32_t strayByte = iCodePoint - kStrayByteBase;
    if (strayByte >= kContinuationTag && strayByte <= std::numeric_limits<unsigned char>::max())
        oText += static_cast<char>(strayByte);
    else
        Encode(kReplacementCharacter, oText);
}

int CountCharacters(std::string_view iText) {
    int count = 0;
    for (; !iText.empty(); ++count)
        iText.remove_prefix(Decode(iText).length);
    return count;
}

/// The bytes that the first `iCount` characters take.
std::size_t CountBytes(std::string_view iText, int iCount) {
    // A negative count gives 0 and a count beyond the end gives the full size, so callers can hand
    // the result to substr or find unchecked.
    std::size_t bytes = 0;
    for (; iCount > 0 && bytes < iText.size(); --iCount)
        bytes += Decode(iText.substr(bytes)).length;
    return bytes;
}

int IndexOfByte(std::string_view iText, std::size_t iByte) {
    // Counting the characters before the offset gives the index: in "éab" the byte offset 3 is
    // index 2, as é takes two bytes.
    return iByte == std::string_view::npos ? KryUnicodeString::kNotFound : CountCharacters(iText.substr(0, iByte));
}

constexpr char32_t kLastC0Control = 0x1F;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;

bool IsPrintable(const Character& iCharacter) {
    const char32_t codePoint = iCharacter.codePoint;
    const bool isStrayByte = codePoint >= kStrayByteBase + kContinuationTag &&
                             codePoint <= kStrayByteBase + std::numeric_limits<unsigned char>::max();
    // The backslash is refused so that a \xHH in the output can only stand for an escaped byte:
    // the input \x41 comes out as \x5cx41.
    return codePoint > kLastC0Control && (codePoint < kDelete || codePoint > kLastC1Control) && codePoint != '\\' &&
           !isStrayByte;
}

std::string_view WithoutLeadingSpace(std::string_view iText) {
    // For white space alone the search gives npos, which the minimum turns into the size; substr
    // throws for a start beyond it.
    return iText.substr(std::min(iText.find_first_not_of(kWhiteSpace), iText.size()));
}

std::string_view WithoutTrailingSpace(std::string_view iText) {
    const std::size_t last = iText.find_last_not_of(kWhiteSpace);
    return last == std::string_view::npos ? std::string_view() : iText.substr(0, last + 1);
}

template <class Number>
bool ReadNumber(std::string_view iText, Number& oValue) {
    iText = WithoutLeadingSpace(iText);
    // from_chars accepts no plus sign, so one is dropped, except before a minus: "+-5" must fail
    // and not read as -5.
    if (iText.starts_with('+') && !iText.starts_with("+-"))
        iText.remove_prefix(1);
    // Only the error code is tested, not where reading stopped, so "12px" gives 12. from_chars
    // does not touch the value when it fails.
    return std::from_chars(iText.data(), iText.data() + iText.size(), oValue).ec == std::errc();
}

/// Makes the calling thread format as the "C" locale does, whatever the host has chosen.
class ClassicLocaleScope {
public:
    // uselocale changes the calling thread alone and returns its former locale, so the scope must
    // end on the thread that began it.
    ClassicLocaleScope() : m_previous(uselocale(ClassicLocale())) {}
    ~ClassicLocaleScope() { uselocale(m_previous); }
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    static locale_t ClassicLocale() {
        // Created on first use and kept until the process ends, as any thread may have it
        // installed.
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
        return classic;
    }

    locale_t m_previous;
};

} // namespace

KryUnicodeString::KryUnicodeString(std::wstring_view iText) {
    for (const wchar_t character : iText)
        Encode(static_cast<char32_t>(character), m_text);
}

KryUnicodeString KryUnicodeString::BuildFromNum(int iValue) {
    return std::to_string(iValue);
}

KryUnicodeString KryUnicodeString::BuildFromNum(unsigned int iValue) {
    return std::to_string(iValue);
}

KryUnicodeString KryUnicodeString::BuildFromNum(double iValue, const char* iFormat) {
    // Must cover both snprintf calls below, so that the length measured by the first fits what the
    // second writes.
    const ClassicLocaleScope classicLocale;
    // With no buffer, snprintf only returns the length it needs. An error is negative and counts
    // as 0, which ends in an empty text.
    std::string text(static_cast<std::size_t>(std::max(std::snprintf(nullptr, 0, iFormat, iValue), 0)), '\0');
    // The extra one is for the closing NUL, which falls on the string's own terminator; without it
    // the last character would be lost.
    std::snprintf(text.data(), text.size() + 1, iFormat, iValue);
    return text;
}

bool KryUnicodeString::ConvertToNum(int& oValue) const {
    return ReadNumber(m_text, oValue);
}

bool KryUnicodeString::ConvertToNum(unsigned int& oValue) const {
    return ReadNumber(m_text, oValue);
}

bool KryUnicodeString::ConvertToNum(double& oValue) const {
    return ReadNumber(m_text, oValue);
}

std::wstring KryUnicodeString::ConvertToWide() const {
    std::wstring wide;
    for (std::string_view rest = m_text; !rest.empty();) {
        const Character character = Decode(rest);
        wide += static_cast<wchar_t>(character.codePoint);
        rest.remove_prefix(character.length);
    }
    return wide;
}

int KryUnicodeString::GetLengthInChar() const {
    return CountCharacters(m_text);
}

int KryUnicodeString::SearchSubString(const KryUnicodeString& iPart, int iFrom) const {
    // The character index becomes a byte offset for the search, and the match is converted back. A
    // start beyond the end is cut to the size, where only an empty part is found.
    return IndexOfByte(m_text, m_text.find(iPart.m_text, CountBytes(m_text, iFrom)));
}

int KryUnicodeString::SearchLastSubString(const KryUnicodeString& iPart) const {
    return IndexOfByte(m_text, m_text.rfind(iPart.m_text));
}

KryUnicodeString KryUnicodeString::SubString(int iStart, int iCount) const {
    // CountBytes treats a negative start as 0, so without this test SubString(-1, 2) would return
    // the first two characters. A negative count needs no test, since it selects 0 bytes.
    if (iStart < 0)
        return {};
    const std::string_view rest = std::string_view(m_text).substr(CountBytes(m_text, iStart));
    return KryUnicodeString(rest.substr(0, CountBytes(rest, iCount)));
}

KryUnicodeString KryUnicodeString::SubString(int iStart) const {
    return SubString(iStart, std::numeric_limits<int>::max());
}

KryUnicodeString KryUnicodeString::Strip(StripMode iMode) const {
    std::string_view kept = m_text;
    // Each end is trimmed unless the mode names the other one, so All passes through both steps
    // before it loses its inner white space.
    if (iMode != StripMode::Trailing)
        kept = WithoutLeadingSpace(kept);
    if (iMode != StripMode::Leading)
        kept = WithoutTrailingSpace(kept);
    std::string stripped(kept);
    // Bytes of a multi-byte sequence are 0x80 or above, so removing ASCII white space byte by byte
    // cannot split a character.
    if (iMode == StripMode::All)
        std::erase_if(stripped, [](char iByte) { return kWhiteSpace.find(iByte) != std::string_view::npos; });
    return stripped;
}

KryUnicodeString KryUnicodeString::ReplaceAll(const KryUnicodeString& iPart, const KryUnicodeString& iBy) const {
    // An empty part would be found at offset 0 again and again without using up any text, and the
    // loop would not end.
    if (iPart.IsEmpty())
        return *this;
    std::string text;
    std::string_view rest = m_text;
    for (std::size_t at = rest.find(iPart.m_text); at != std::string_view::npos; at = rest.find(iPart.m_text)) {
        text.append(rest.substr(0, at)).append(iBy.m_text);
        // The search goes on behind the match and does not see inserted text, so replacing "a" by
        // "aa" in "aba" ends with "aabaa".
        rest.remove_prefix(at + iPart.m_text.size());
    }
    text.append(rest);
    return text;
}

std::ostream& operator<<(std::ostream& oStream, const KryUnicodeString& iText) {
    return oStream << iText.Utf8();
}

std::string KryEscapeControls(std::string_view iText) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(iText.size());
    while (!iText.empty()) {
        const Character character = Decode(iText);
        const std::string_view bytes = iText.substr(0, character.length);
        if (IsPrintable(character)) {
            escaped += bytes;
        } else {
            // Escapes go byte by byte, so a control character of two bytes gives two of them:
            // U+0085 becomes \xc2\x85.
            for (const char byte : bytes) {
                // A plain char may be negative, and its shifted value would then index outside the
                // digits.
                const auto value = static_cast<unsigned char>(byte);
                escaped += {'\\', 'x', kDigits[value >> 4], kDigits[value & 0xF]};
            }
        }
        iText.remove_prefix(character.length);
    }
    return escaped;
}
