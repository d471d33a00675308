#pragma once

#include "platform/streamkit/QoDictionary.h"

/// What a setting does when its value is refused and nothing else is said.
inline constexpr const char* kSettingKeepsItsValue = "the setting keeps its earlier value";

/// Records for the user that a setting was given a value out of its range, which the setting refuses, ignores or takes.
/// @param iName the key of the dictionary, or the operation, that gave the value
/// @param iValue the value as the user gave it
/// @param iWanted what to give instead, such as "an eye distance above 0 mm"
/// @param iOutcome what the set-up does with the value as it is
void qoRecordRefusedSetting(const KryUnicodeString& iName, const KryUnicodeString& iValue, const char* iWanted,
                            const char* iOutcome = kSettingKeepsItsValue);
void qoRecordRefusedSetting(const KryUnicodeString& iName, double iValue, const char* iWanted,
                            const char* iOutcome = kSettingKeepsItsValue);

/// Whether a size, distance, speed or scale can be taken: a number above 0, and finite, since every position measured
/// with it must stay a number. A value not above 0 fails the check iCheck; either way, one that cannot be taken is
/// recorded for the user, and the setting keeps its earlier value.
/// @param iCheck the text of the failed check, such as "iSpeed>0."
/// @param iWanted what to give instead, such as "a navigation speed above 0"
bool qoAcceptsMeasure(const KryUnicodeString& iName, double iValue, const char* iCheck, const char* iWanted);

/// Records for the user an eye distance above 0 that is no person's, which the set-up takes all the same.
/// @param iOutcome what the set-up does with it
void qoTellUnlikelyEyeDistance(const KryUnicodeString& iName, double iDist, const char* iOutcome);

/// Reports and records that a dictionary holds a value of another type than iWanted under the key.
void qoRefuseSettingOfAnotherType(const QoDictionary& iSettings, const char* iKey, const char* iWanted);

/// Records for the user that a setting was given a boxed value of another type than iWanted, the name of a boxed type.
void qoRecordSettingOfAnotherType(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue, const char* iWanted,
                                  const char* iOutcome = kSettingKeepsItsValue);

/// A whole number of milliseconds, or of anything else, that an environment variable gives. A variable that holds
/// anything but such a number, in full, or one below iLeast, is told for the user, with what to give and iOutcome, and
/// counts as not set.
/// @param iWanted what to give instead, such as "a whole number of milliseconds, such as 8"
QoOpt<unsigned int> qoFindEnvironmentCount(const char* iVariable, unsigned int iLeast, const char* iWanted,
                                           const char* iOutcome);

/// An optional setting of a host's dictionary. A value of another type than T is refused, and counts as absent.
template <class T>
QoOpt<T> qoFindSetting(const QoDictionary& iSettings, const char* iKey) {
    QoOpt<T> value = iSettings.Find<T>(iKey);
    if (!value && iSettings.Has(iKey))
        qoRefuseSettingOfAnotherType(iSettings, iKey, kBoxedTypeName<T>);
    return value;
}

/// Overwrites a field with such a setting, when there is one. A flag or an enumerator is read as an int.
template <class T, class Field>
void qoReadSetting(const QoDictionary& iSettings, const char* iKey, Field& ioField) {
    if (const QoOpt<T> value = qoFindSetting<T>(iSettings, iKey))
        ioField = static_cast<Field>(*value);
}
