/*
 * Pins down the rules of the string and list types. Positions in a string count code points from 0
 * and a failed search gives -1, while a list counts from 1 and answers 0. Bytes that are not UTF-8
 * must survive a trip through wide text and be made visible by the escaping. Number parsing goes
 * through the Read helper, which also checks that a failure leaves the output untouched.
 */
#include "platform/syskit/KryUnicodeString.h"

#include <gtest/gtest.h>

#include <optional>

using StripMode = KryUnicodeString::StripMode;

TEST(UnicodeString, CountsAndCutsInCodePoints) {
    // Five code points in 2 + 3 + 4 + 1 + 2 = 12 bytes. The second é is at position 4 but at byte
    // 10, so an answer in bytes would show.
    const KryUnicodeString text = "é€😀.é";
    EXPECT_EQ(text.GetLengthInChar(), 5);
    EXPECT_EQ(text.SearchSubString("é"), 0);
    EXPECT_EQ(text.SearchSubString("é", 1), 4);
    EXPECT_EQ(text.SearchSubString("e"), -1);
    EXPECT_EQ(text.SearchLastSubString("é"), 4);
    EXPECT_EQ(text.SubString(1, 2), "€😀");
    // A length beyond the end is cut to what is left. A negative start or length gives an empty
    // text and does not count from the end.
    EXPECT_EQ(text.SubString(3, 99), ".é");
    EXPECT_EQ(text.SubString(99), "");
    EXPECT_EQ(text.SubString(-1, 2), "");
    EXPECT_EQ(text.SubString(0, -1), "");
}

TEST(UnicodeString, SortsByCodePointAndMindsTheCase) {
    // The last pair tells code points from UTF-16 units: the emoji is above U+FFFF, but its first
    // surrogate is below U+FFFD, so comparing 16-bit units would swap the two.
    const KryUnicodeString ascending[] = {"", "Z", "a", "ab", "é", "\uFFFD", "😀"};
    for (std::size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(ascending[i - 1], ascending[i]);
}

TEST(UnicodeString, GoesWideAndBackWithoutLossEvenWhenItIsNotUtf8) {
    EXPECT_EQ(KryUnicodeString("aé€😀").ConvertToWide(), L"aé€😀");
    for (const KryUnicodeString text : {"aé€😀", "caf\xE9", "\xC0\xAF", "\xED\xB2\x80", "\xF0\x9F", "\xFF\x80"})
        EXPECT_EQ(KryUnicodeString(text.ConvertToWide()), text);
}

TEST(UnicodeString, EscapesWhatATerminalWouldNotShowAsItselfAndNothingElse) {
    // The text with an embedded null is given its length, as it would otherwise end there. Some
    // literals are split because a hex escape takes in the hex digits that follow, here the 31.
    // U+00A0 lies just past the C1 controls, which end at U+009F, and stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"Wand0.bTrigger é€😀 \"quoted\"", "Wand0.bTrigger é€😀 \"quoted\""},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("cut\0here", 8), "cut\\x00here"},
        {"line\r\nbreak\ttab\x7f", "line\\x0d\\x0abreak\\x09tab\\x7f"},
        // C1 controls, such as the one-byte CSI, and bytes that are not UTF-8 are bytes too.
        {"\xc2\x9b"
         "31m \xc2\xa0",
         "\\xc2\\x9b"
         "31m \xc2\xa0"},
        {"caf\xe9 \xff", "caf\\xe9 \\xff"},
        // A backslash too, so that an escape in the text is told from an escaped byte.
        {"C:\\x41", "C:\\x5cx41"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(KryEscapeControls(text), escaped) << escaped;
}

TEST(UnicodeString, StripsAndReplaces) {
    const KryUnicodeString text = " \ta b\n";
    EXPECT_EQ(text.Strip(StripMode::Leading), "a b\n");
    EXPECT_EQ(text.Strip(StripMode::Trailing), " \ta b");
    EXPECT_EQ(text.Strip(StripMode::Both), "a b");
    EXPECT_EQ(text.Strip(StripMode::All), "ab");
    EXPECT_EQ(KryUnicodeString("  ").Strip(StripMode::Both), "");
    // Replacements are not searched again, or replacing "a" by "aa" would never end. An empty
    // pattern matches nothing.
    EXPECT_EQ(KryUnicodeString("aba").ReplaceAll("a", "aa"), "aabaa");
    EXPECT_EQ(KryUnicodeString("aba").ReplaceAll("", "x"), "aba");
}

// Returns the number, or nothing if the conversion fails, in which case the variable must still
// hold the 77 it started with.
template <class Number>
static std::optional<Number> Read(const KryUnicodeString& iText) {
    constexpr Number kUntouched = 77;
    Number value = kUntouched;
    if (iText.ConvertToNum(value))
        return value;
    EXPECT_EQ(value, kUntouched);
    return std::nullopt;
}

TEST(UnicodeString, ReadsALeadingNumberThatFits) {
    EXPECT_EQ(Read<int>(" +12px"), 12);
    EXPECT_EQ(Read<int>("-7.9"), -7);
    // Above the int limit of 2147483647 but within 32 unsigned bits, so the same text is read here
    // and refused as an int below.
    EXPECT_EQ(Read<unsigned>("4000000000"), 4000000000U);
    EXPECT_EQ(Read<double>("-1.5e3"), -1500.0);
    EXPECT_EQ(Read<double>(".5"), 0.5);
    for (const char* text : {"", "x1", "+-1", "4000000000"})
        EXPECT_EQ(Read<int>(text), std::nullopt) << text;
    // Refused, not wrapped round to 4294967295.
    EXPECT_EQ(Read<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(Read<double>("1e999"), std::nullopt);
}

TEST(UnicodeString, WritesNumbersOfAnyLength) {
    EXPECT_EQ(KryUnicodeString::BuildFromNum(0.25), "0.25");
    EXPECT_EQ(KryUnicodeString::BuildFromNum(2.0, "%.2f mm"), "2.00 mm");
    // A 1 and 300 more digits, so the result must not be bound to a small fixed buffer.
    EXPECT_EQ(KryUnicodeString::BuildFromNum(1e300, "%.0f").GetLengthInChar(), 301);
}

TEST(List, CountsFromOneAndAnswersZeroForAbsent) {
    KryListValKryUnicodeString list{"a", "b", "a"};
    EXPECT_EQ(list[2], "b");
    // The search starts at position 2, so it passes over the "a" at 1 and finds the one at 3.
    EXPECT_EQ(list.Locate("a", 2), 3);
    EXPECT_EQ(list.RemoveValue("c"), 0);
    EXPECT_EQ(list.RemoveValue("a"), 1);
    EXPECT_EQ(list, (KryListValKryUnicodeString{"b", "a"}));
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[3], std::out_of_range);
}
