/*
 * Gives a reader evenly spaced prefixes of a sample, then randomly edited copies, and checks that
 * reading each one neither throws nor allocates too much. A Mutation makes its edits while it is
 * constructed, from a generator seeded with its number. Each edit chooses spans of the current
 * text and goes through Replace, which also writes the description shown with a failure.
 */
#include "support/Mutations.h"

#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// 128 MiB, held against the sum of all requests during one read. Freed blocks count too, so this
// is not a peak.
constexpr std::size_t kMostBytesPerCopy = std::size_t{128} << 20;
constexpr std::size_t kMostEdits = 3;

// Among these, 1e999 overflows a double, 1e-320 is subnormal, and the last is too large for 64
// bits.
constexpr const char* kAwkwardNumerals[] = {"",      "0",     "-1",     "0.5",    "1e-30",      "1e30",
                                            "1e308", "1e999", "-1e308", "1e-320", "2147483647", "-2147483648",
                                            "nan",   "inf",   "65536",  "1e-300", "4294967295", "99999999999999999999"};
constexpr double kAwkwardDoubles[] = {0.0, -1.0, 1e-300, 1e14, 1e300, INFINITY, NAN};

constexpr const char* kDigits = "0123456789.";
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

/// One to three edits of a sample. Those of bytes suit any input; those of numerals, words and lines keep a text
/// well formed, and so reach beyond its parser.
class Mutation {
public:
    Mutation(const std::string& iSample, std::size_t iSeed) : m_text(iSample), m_random(iSeed) {
        // Below(3) gives 0 to 2, hence one to three edits. An edit can empty the text, and the
        // loop must then stop, since Below(0) would divide by zero.
        for (std::size_t edits = 1 + Below(kMostEdits); edits > 0 && !m_text.empty(); --edits)
            Edit();
    }

    const std::string& Text() const { return m_text; }
    const std::string& Description() const { return m_description; }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    // kKindCount must stay last, as it bounds the random choice. kMovedLine is handled by the
    // default branch.
    enum Kind { kAnyByte, kDouble, kNumeral, kWord, kQuotation, kLostLine, kMovedLine, kKindCount };

    void Edit() {
        switch (Below(kKindCount)) {
        case kAnyByte:
            return Replace({Below(m_text.size()), 1}, std::string(1, static_cast<char>(m_random())));
        case kDouble:
            // Near the end fewer than eight bytes are left to overwrite, and the text grows: at
            // position 7 of 10 bytes, 3 go and 8 come, which makes 15.
            return Replace({Below(m_text.size()), sizeof(double)},
                           std::string(reinterpret_cast<const char*>(&AnyOf(kAwkwardDoubles)), sizeof(double)));
        case kNumeral:
            return Replace(AnyRunOf(kDigits), AnyOf(kAwkwardNumerals));
        case kWord:
            return Replace(AnyRunOf(kLetters), TextOf(AnyRunOf(kLetters)));
        case kQuotation:
            // Pieces lie on either side of a quotation mark, so text outside the quotes can be
            // chosen as well.
            return Replace(AnyPieceBetween('"'), TextOf(AnyPieceBetween('"')));
        case kLostLine:
            // The newline is not part of the piece, so an empty line remains.
            return Replace(AnyPieceBetween('\n'), "");
        default:
            // A length of 0 makes this an insertion. The source line also stays where it was, so
            // it then occurs twice.
            return Replace({AnyPieceBetween('\n').start, 0}, TextOf(AnyPieceBetween('\n')) + '\n');
        }
    }

    void Replace(Span iSpan, const std::string& iBy) {
        // The description quotes the old bytes, so it has to be written before they are replaced.
        m_description += " at " + std::to_string(iSpan.start) + ", " + testing::PrintToString(TextOf(iSpan)) +
                         " became " + testing::PrintToString(iBy) + ";";
        m_text.replace(iSpan.start, iSpan.length, iBy);
    }

    Span AnyRunOf(std::string_view iCharacters) {
        return AnyRun([&](char iByte) { return iCharacters.find(iByte) != std::string_view::npos; });
    }

    Span AnyPieceBetween(char iSeparator) {
        return AnyRun([&](char iByte) { return iByte != iSeparator; });
    }

    /// Empty when no byte belongs to one.
    Span AnyRun(const std::function<bool(char)>& iBelongs) {
        std::vector<Span> runs;
        for (std::size_t position = 0; position < m_text.size(); ++position) {
            if (!iBelongs(m_text[position]))
                continue;
            // A run starts where the byte before does not belong. For digits, "ab12.5c7" gives a
            // run at 2 of length 4 and one at 7 of length 1.
            if (position == 0 || !iBelongs(m_text[position - 1]))
                runs.push_back({position, 0});
            ++runs.back().length;
        }
        // The empty span starts at 0, so Replace then inserts at the front of the text.
        return runs.empty() ? Span() : AnyOf(runs);
    }

    template <class Range>
    const std::ranges::range_value_t<Range>& AnyOf(const Range& iChoices) {
        return iChoices[Below(std::size(iChoices))];
    }

    std::string TextOf(Span iSpan) const { return m_text.substr(iSpan.start, iSpan.length); }
    std::size_t Below(std::size_t iLimit) { return m_random() % iLimit; }

    std::string m_text;
    std::string m_description;
    std::mt19937 m_random;
};

void Offer(const std::string& iCopy, const std::string& iDescription,
           const std::function<void(const std::string&)>& iRead) {
    SCOPED_TRACE(iDescription);
    const std::size_t bytesBefore = AllocatedBytesSoFar();
    EXPECT_NO_THROW(iRead(iCopy));
    EXPECT_LT(AllocatedBytesSoFar() - bytesBefore, kMostBytesPerCopy);
}

} // namespace

void ForEachDamagedCopy(const std::string& iSample, int iCount, const std::function<void(const std::string&)>& iRead) {
    const char* const factor = std::getenv("PELORN_MUTATION_FACTOR");
    // atoi gives 0 for text that is no number, and the maximum lifts that, like a negative factor,
    // to 1.
    const auto count = static_cast<std::size_t>(iCount * std::max(factor ? std::atoi(factor) : 1, 1));

    const std::size_t truncations = std::min(count, iSample.size());
    for (std::size_t index = 0; index < truncations && !testing::Test::HasFailure(); ++index) {
        // 100 bytes and 4 truncations give the lengths 0, 25, 50 and 75, never the whole sample.
        // With no more truncations than bytes, no length repeats.
        const std::size_t length = index * iSample.size() / truncations;
        Offer(iSample.substr(0, length), "Cut after " + std::to_string(length) + " bytes", iRead);
    }
    for (std::size_t seed = 0; seed < count && !testing::Test::HasFailure(); ++seed) {
        const Mutation mutation(iSample, seed);
        Offer(mutation.Text(), "Mutation " + std::to_string(seed) + ":" + mutation.Description(), iRead);
    }
}
