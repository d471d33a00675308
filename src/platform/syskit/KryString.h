/*
 * Wraps a std::string so that identifiers can be joined, compared and used as keys of sorted or
 * hashed containers.
 */
#pragma once

#include "platform/syskit/KryList.h"

#include <compare>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

/// A narrow (UTF-8) string: keys, icon names and other identifiers.
class KryString {
public:
    KryString() = default;
    /// A null pointer gives the empty string.
    KryString(const char* iText) : m_text(iText ? iText : "") {}
    KryString(std::string iText) : m_text(std::move(iText)) {}

    const char* ConvertToChar() const { return m_text.c_str(); }
    const std::string& Utf8() const { return m_text; }
    bool IsEmpty() const { return m_text.empty(); }

    // As a friend with implicit constructors behind it, this also accepts a literal on either
    // side, as long as the other is a KryString.
    friend KryString operator+(const KryString& iLeft, const KryString& iRight) { return iLeft.m_text + iRight.m_text; }
    friend bool operator==(const KryString&, const KryString&) = default;
    // The order is that of the bytes, whatever the locale.
    friend std::strong_ordering operator<=>(const KryString&, const KryString&) = default;

private:
    std::string m_text;
};

std::ostream& operator<<(std::ostream& oStream, const KryString& iText);

template <>
struct std::hash<KryString> {
    // Hashes the same text that equality compares, so equal strings have equal hashes.
    std::size_t operator()(const KryString& iText) const noexcept { return std::hash<std::string>()(iText.Utf8()); }
};

using KryListValKryString = KryListVal<KryString>;
