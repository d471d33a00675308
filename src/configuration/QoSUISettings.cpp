/*
 * Judges values that a user gave for settings and records the refused or doubtful ones through the
 * error handler, in words that say what was given, what is wanted and what happens instead. The
 * checks on measures, eye distances and environment counts end in qoRecordRefusedSetting, and a
 * boxed value of the wrong type ends in qoRecordSettingOfAnotherType. Nothing here changes a
 * setting: the answer tells the caller whether to take the value.
 */
#include "configuration/QoSUISettings.h"

#include "core/QoSUIErrorHandler.h"
#include "platform/syskit/KryEnvironment.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace {

/// @{
/// Millimetres between a person's eyes, child or adult, with a margin.
constexpr double kSmallestPersonsEyeDistance = 40.0;
constexpr double kLargestPersonsEyeDistance = 90.0;
/// @}

/// A type that a dictionary may hold, in words, with a value of it to follow.
struct TypeWords {
    std::string_view type;
    const char* noun;
    const char* example;
};

constexpr TypeWords kTypeWords[] = {
    {"int", "an int", "1"},
    {"double", "a double", "1.0"},
    {"KryUnicodeString", "a text", nullptr},
    {"KryListOfKryUnicodeString", "a list of texts", nullptr},
    {"KryMathVector", "a KryMathVector", nullptr},
};

// Gives a pointer into the constant table, which stays valid, or null for a type that the table
// lacks; both callers then fall back on the bare type name.
const TypeWords* WordsOf(std::string_view iType) {
    for (const TypeWords& words : kTypeWords) {
        if (words.type == iType)
            return &words;
    }
    return nullptr;
}

/// The type of a boxed value, in words.
KryUnicodeString HeldType(const KryBaseUnknown_var& iValue) {
    const KryIBexValues_var value(iValue);
    // A null value, or an object that is no boxed value, has no type name to ask for.
    if (!value)
        return "a value of no type that a setting takes";
    const TypeWords* const words = WordsOf(value->GetType());
    return words ? KryUnicodeString(words->noun) : "a " + KryUnicodeString(value->GetType());
}

/// The type that a setting is read as, in words, with an example.
KryUnicodeString WantedType(const char* iType) {
    const TypeWords* const words = WordsOf(iType);
    if (!words)
        return "a " + KryUnicodeString(iType);
    // For "int" this gives "an int, such as 1"; a type without an example, such as a text, gives
    // its noun alone.
    return words->example ? words->noun + KryUnicodeString(", such as ") + words->example : words->noun;
}

} // namespace

void qoRecordRefusedSetting(const KryUnicodeString& iName, const KryUnicodeString& iValue, const char* iWanted,
                            const char* iOutcome) {
    // Without a handler the message is dropped, and the caller's decision stands all the same.
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(QoSUIErrorKey::kSettingValue, KryErrorType::Warning, 1, 4, iName, iName, iValue, iWanted,
                             iOutcome);
}

void qoRecordRefusedSetting(const KryUnicodeString& iName, double iValue, const char* iWanted, const char* iOutcome) {
    qoRecordRefusedSetting(iName, KryUnicodeString::BuildFromNum(iValue), iWanted, iOutcome);
}

bool qoAcceptsMeasure(const KryUnicodeString& iName, double iValue, const char* iCheck, const char* iWanted) {
    // Written as "above 0" so that NaN fails here too, along with 0 and negative numbers. Infinity
    // passes and is caught by the finite test below, which does not fail the check iCheck.
    if (!QO_CHECK_AS(iValue > 0.0, iCheck)) {
        qoRecordRefusedSetting(iName, iValue, iWanted);
        return false;
    }
    if (std::isfinite(iValue))
        return true;
    qoRecordRefusedSetting(iName, iValue, (std::string(iWanted) + ", and finite").c_str());
    return false;
}

void qoTellUnlikelyEyeDistance(const KryUnicodeString& iName, double iDist, const char* iOutcome) {
    // Both bounds are accepted: 40 and 90 pass silently, while 6.3, perhaps given in centimetres,
    // is recorded. The function returns nothing, as the distance is taken either way.
    if (iDist >= kSmallestPersonsEyeDistance && iDist <= kLargestPersonsEyeDistance)
        return;
    const KryUnicodeString wanted = "the distance between a person's eyes, from " +
                                    KryUnicodeString::BuildFromNum(kSmallestPersonsEyeDistance) + " to " +
                                    KryUnicodeString::BuildFromNum(kLargestPersonsEyeDistance) + " mm";
    qoRecordRefusedSetting(iName, iDist, wanted.ConvertToChar(), iOutcome);
}

void qoRefuseSettingOfAnotherType(const QoDictionary& iSettings, const char* iKey, const char* iWanted) {
    QO_REPORT((std::string("The setting ") + iKey + " is not of type " + iWanted).c_str());
    // The outcome is given here because qoFindSetting counts such a value as absent.
    qoRecordSettingOfAnotherType(iKey, iSettings.GetProperty(iKey), iWanted, "the setting is ignored");
}

void qoRecordSettingOfAnotherType(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue, const char* iWanted,
                                  const char* iOutcome) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(QoSUIErrorKey::kSettingType, KryErrorType::Warning, 1, 4, iName, iName, HeldType(iValue),
                             WantedType(iWanted), iOutcome);
}

QoOpt<unsigned int> qoFindEnvironmentCount(const char* iVariable, unsigned int iLeast, const char* iWanted,
                                           const char* iOutcome) {
    const char* const text = KryGetEnv(iVariable);
    // An unset variable is the ordinary case and is not recorded, unlike one that is set but
    // unusable.
    if (!text)
        return {};
    // The whole text is the number: "1e11" is no count of 1, nor "8.5" one of 8.
    const std::string_view digits(text);
    unsigned int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Each condition refuses something else: the error code an empty text, a sign, a leading space
    // or a number too large for unsigned int; the end pointer trailing characters; the last one a
    // count below iLeast, such as "4" when 5 is the least.
    if (error == std::errc() && end == digits.data() + digits.size() && count >= iLeast)
        return count;
    qoRecordRefusedSetting(iVariable, "\"" + KryUnicodeString(text) + "\"", iWanted, iOutcome);
    return {};
}
