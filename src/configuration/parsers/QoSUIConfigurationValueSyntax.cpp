// The members of QoSUIConfigurationParserBase that read the values of attributes.

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "platform/mathcore/KryMathConstants.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace {

// Both ParseFloat3 and ParseReference search for this word, so a reference is taken for a triple
// exactly when ParseFloat3 can find its keyword.
constexpr const char* kTripleKeyword = "float3";

// A keyword that may end a reference, with the vector that it stands for.
struct NamedVector {
    const char* keyword;
    KryMathVector vector;
};

constexpr NamedVector kPointKeywords[] = {{"Origin", {}}};
constexpr NamedVector kAxisKeywords[] = {{"XAxis", kAxisX}, {"YAxis", kAxisY}, {"ZAxis", kAxisZ}};

KryUnicodeString WithoutSpaces(const KryUnicodeString& iText) {
    return iText.Strip(KryUnicodeString::StripMode::All);
}

/// The components of "keyword(a, b, ...)". They are all empty when the keyword or a separator is missing.
template <std::size_t Count>
std::array<KryUnicodeString, Count> SplitTuple(const KryUnicodeString& iText, const char* iKeyword) {
    const std::string text = WithoutSpaces(iText).Utf8();
    // A missing keyword needs no test of its own: the inner search then gives npos, and a search
    // that starts at npos finds nothing either. In "Head.float3(1,2,3)" the keyword is at 5 and
    // the bracket at 11.
    std::size_t separator = text.find('(', text.find(iKeyword));
    if (separator == std::string::npos)
        return {};

    std::array<KryUnicodeString, Count> components;
    for (std::size_t index = 0; index < Count; ++index) {
        const std::size_t start = separator + 1;
        // Only the last component ends at the bracket. "float3(1,2)" lacks its second comma, so
        // nothing is returned, while "float3(1,2,3,4)" gives "3,4" as its third component, which
        // ParseDecimal then refuses. What follows the bracket is ignored.
        separator = text.find(index + 1 < Count ? ',' : ')', start);
        if (separator == std::string::npos)
            return {};
        components[index] = text.substr(start, separator - start);
    }
    return components;
}

/// Gives each component to its target, and answers whether all of them were read.
template <class Number, class... Targets>
bool ParseTuple(const KryUnicodeString& iText, const char* iKeyword, bool (*iParse)(const KryUnicodeString&, Number&),
                Targets&... ioTargets) {
    const auto components = SplitTuple<sizeof...(Targets)>(iText, iKeyword);
    auto component = components.begin();
    bool isWhole = true;
    // The parser is called before isWhole is tested, so one unreadable component does not keep the
    // later ones from their targets. "float3(1,x,3)" sets the first and third, leaves the second
    // as it was and answers false.
    for (Number* const target : {&ioTargets...})
        isWhole = iParse(*component++, *target) && isWhole;
    return isWhole;
}

// Reads an angle in degrees but stores radians, so "180" gives pi. An unreadable text leaves the
// angle unchanged.
bool ParseDegrees(const KryUnicodeString& iText, double& ioRadians) {
    double degrees = 0.0;
    if (!QoSUIConfigurationParserBase::ParseDecimal(iText, degrees))
        return false;
    ioRadians = degrees * KryDegreeToRadian;
    return true;
}

/// Whether the text holds the keyword. The entity's name then ends one character, the point, before it.
bool SplitAtKeyword(const KryUnicodeString& iText, const char* iKeyword, KryUnicodeString& oEntityName) {
    const int position = iText.SearchSubString(iKeyword);
    if (position == KryUnicodeString::kNotFound)
        return false;
    oEntityName = iText.SubString(0, position - 1);
    return true;
}

// Sorts a reference by its ending. "Head.XAxis" gives the name "Head" and the keyword's vector,
// "Head.float3(1, 0, 0)" the name and the written vector, and plain "Head" the name alone, with
// the flag set and the vector untouched.
void ParseReference(const KryUnicodeString& iText, std::span<const NamedVector> iKeywords,
                    KryUnicodeString& ioEntityName, KryMathVector& ioVector, bool& ioIsNameOnly) {
    const KryUnicodeString text = WithoutSpaces(iText);
    if (text.IsEmpty())
        return;

    // Cleared only after the test for an empty text, which therefore changes none of the caller's
    // values.
    ioIsNameOnly = false;
    for (const auto& [keyword, vector] : iKeywords) {
        if (SplitAtKeyword(text, keyword, ioEntityName)) {
            ioVector = vector;
            return;
        }
    }
    if (SplitAtKeyword(text, kTripleKeyword, ioEntityName)) {
        // The answer is dropped: components that cannot be read keep the caller's values, and the
        // reference still does not count as a bare name.
        QoSUIConfigurationParserBase::ParseFloat3(text, ioVector);
        return;
    }
    ioEntityName = text;
    ioIsNameOnly = true;
}

} // namespace

// Accepts these two lower-case words only, with or without spaces. For "True" or "1" it answers
// false and leaves the flag alone.
bool QoSUIConfigurationParserBase::ParseBool(const KryUnicodeString& iText, bool& ioFlag) {
    const KryUnicodeString text = WithoutSpaces(iText);
    if (text != "true" && text != "false")
        return false;
    ioFlag = text == "true";
    return true;
}

bool QoSUIConfigurationParserBase::ParseInt(const KryUnicodeString& iText, int& ioValue) {
    return WithoutSpaces(iText).ConvertToNum(ioValue);
}

bool QoSUIConfigurationParserBase::ParseDecimal(const KryUnicodeString& iText, double& ioValue) {
    const KryUnicodeString stripped = WithoutSpaces(iText);
    std::string_view text = stripped.Utf8();
    // std::from_chars takes no leading plus, so "+1.5" is read without it. "+-1" keeps its plus
    // and is thereby refused instead of passing as -1.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number has to fill the whole text, so "1.5m" fails, as does an empty text.
    // std::from_chars also reads "inf" and "nan", which the last test keeps out of the model.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return false;
    ioValue = value;
    return true;
}

bool QoSUIConfigurationParserBase::ParseInt2(const KryUnicodeString& iText, int (&ioValues)[2]) {
    return ParseTuple(iText, "int2", ParseInt, ioValues[0], ioValues[1]);
}

bool QoSUIConfigurationParserBase::ParseFloat2(const KryUnicodeString& iText, double& ioX, double& ioY) {
    return ParseTuple(iText, "float2", ParseDecimal, ioX, ioY);
}

bool QoSUIConfigurationParserBase::ParseFloat3(const KryUnicodeString& iText, KryMathVector& ioVector) {
    return ParseTuple(iText, kTripleKeyword, ParseDecimal, ioVector.x, ioVector.y, ioVector.z);
}

// The angles are stored in the order written, in radians: "euler_zxy(90, 0, 0)" puts half of pi
// into the first.
bool QoSUIConfigurationParserBase::ParseEulerZXY(const KryUnicodeString& iText, double (&ioAngles)[3]) {
    return ParseTuple(iText, "euler_zxy", ParseDegrees, ioAngles[0], ioAngles[1], ioAngles[2]);
}

void QoSUIConfigurationParserBase::ParsePointReference(const KryUnicodeString& iText, KryUnicodeString& ioEntityName,
                                                       KryMathVector& ioOffset, bool& ioIsNameOnly) {
    ParseReference(iText, kPointKeywords, ioEntityName, ioOffset, ioIsNameOnly);
}

void QoSUIConfigurationParserBase::ParseAxisReference(const KryUnicodeString& iText, KryUnicodeString& ioEntityName,
                                                      KryMathVector& ioAxis, bool& ioIsNameOnly) {
    ParseReference(iText, kAxisKeywords, ioEntityName, ioAxis, ioIsNameOnly);
}

// The part after the point, or the whole reference when it has none: "Head.XAxis" gives "XAxis",
// and "Head" stays "Head".
KryUnicodeString QoSUIConfigurationParserBase::KeywordOf(const KryUnicodeString& iReference) {
    const int point = iReference.SearchSubString(".");
    return point == KryUnicodeString::kNotFound ? iReference : iReference.SubString(point + 1);
}
