#pragma once

#include "platform/syskit/KryList.h"

#include <compare>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

/// A Unicode string: names, keys, paths and texts for the user.
///
/// Lengths and indices count code points, from 0. Strings compare by code point, case-sensitively. Narrow text is
/// UTF-8; a byte that is not (a file name may hold any) counts as one character and is kept as it is.
class KryUnicodeString {
public:
    /// Which white space Strip() removes.
    enum class StripMode { Leading = 0, Trailing = 1, Both = 2, All = 3 };

    static constexpr int kNotFound = -1;

    KryUnicodeString() = default;
    /// A null pointer gives the empty string.
    KryUnicodeString(const char* iText) : m_text(iText ? iText : "") {}
    KryUnicodeString(std::string iText) : m_text(std::move(iText)) {}
    explicit KryUnicodeString(std::string_view iText) : m_text(iText) {}
    explicit KryUnicodeString(std::wstring_view iText);

    /// @{
    /// Writes a number, whatever the locale.
    [[nodiscard]] static KryUnicodeString BuildFromNum(int iValue);
    [[nodiscard]] static KryUnicodeString BuildFromNum(unsigned int iValue);
    /// @param iFormat a printf format with one conversion of a double
    [[nodiscard]] static KryUnicodeString BuildFromNum(double iValue, const char* iFormat = "%g");
    /// @}

    /// @{
    /// Reads the number that the text begins with, as "%d", "%u" and "%le" do, whatever the locale.
    /// Answers false, and leaves the value alone, when there is none or the type cannot hold it.
    bool ConvertToNum(int& oValue) const;
    bool ConvertToNum(unsigned int& oValue) const;
    bool ConvertToNum(double& oValue) const;
    /// @}

    const char* ConvertToChar() const { return m_text.c_str(); }
    const std::string& Utf8() const { return m_text; }
    std::wstring ConvertToWide() const;

    bool IsEmpty() const { return m_text.empty(); }
    int GetLengthInChar() const;

    /// The index of the first occurrence at or after `iFrom`, or kNotFound.
    int SearchSubString(const KryUnicodeString& iPart, int iFrom = 0) const;
    /// The index of the last occurrence, or kNotFound.
    int SearchLastSubString(const KryUnicodeString& iPart) const;
    bool Contains(const KryUnicodeString& iPart) const { return m_text.find(iPart.m_text) != std::string::npos; }
    bool StartsWith(const KryUnicodeString& iPrefix) const { return m_text.starts_with(iPrefix.m_text); }

    /// At most `iCount` characters from index `iStart` on; empty for a negative argument.
    [[nodiscard]] KryUnicodeString SubString(int iStart, int iCount) const;
    /// Everything from index `iStart` on.
    [[nodiscard]] KryUnicodeString SubString(int iStart) const;
    [[nodiscard]] KryUnicodeString Strip(StripMode iMode) const;
    [[nodiscard]] KryUnicodeString ReplaceAll(const KryUnicodeString& iPart, const KryUnicodeString& iBy) const;

    KryUnicodeString& operator+=(const KryUnicodeString& iTail) {
        m_text += iTail.m_text;
        return *this;
    }

    friend KryUnicodeString operator+(KryUnicodeString iHead, const KryUnicodeString& iTail) {
        iHead += iTail;
        return iHead;
    }

    friend bool operator==(const KryUnicodeString&, const KryUnicodeString&) = default;
    /// Comparing with a literal allocates nothing.
    friend bool operator==(const KryUnicodeString& iLeft, const char* iRight) {
        return iLeft.m_text == (iRight ? iRight : "");
    }
    friend std::strong_ordering operator<=>(const KryUnicodeString&, const KryUnicodeString&) = default;

private:
    std::string m_text; ///< UTF-8, whose byte order is the order of the code points
};

std::ostream& operator<<(std::ostream& oStream, const KryUnicodeString& iText);

/// The text as it may be printed: every byte of a control character (C0, DEL or C1), every byte that is not UTF-8 and
/// every backslash written as \xHH, with lowercase digits. An escape sequence or a NUL in a word from outside so
/// reaches a terminal as plain text, and the text still tells each byte that it had.
[[nodiscard]] std::string KryEscapeControls(std::string_view iText);

template <>
struct std::hash<KryUnicodeString> {
    std::size_t operator()(const KryUnicodeString& iText) const noexcept {
        return std::hash<std::string>()(iText.Utf8());
    }
};

using KryListValKryUnicodeString = KryListVal<KryUnicodeString>;
using KryListOfKryUnicodeString = KryListValKryUnicodeString;
