#pragma once

#include "platform/streamkit/QoDictionary.h"

#include <string>

/// An optional setting of a host's dictionary. A value of another type than T fails a check and counts as absent.
template <class T>
QoOpt<T> qoFindSetting(const QoDictionary& iSettings, const char* iKey) {
    QoOpt<T> value = iSettings.Find<T>(iKey);
    if (!value && iSettings.Has(iKey))
        QO_REPORT((std::string("The setting ") + iKey + " is not of type " + kBoxedTypeName<T>).c_str());
    return value;
}

/// Overwrites a field with such a setting, when there is one. A flag or an enumerator is read as an int.
template <class T, class Field>
void qoReadSetting(const QoDictionary& iSettings, const char* iKey, Field& ioField) {
    if (const QoOpt<T> value = qoFindSetting<T>(iSettings, iKey))
        ioField = static_cast<Field>(*value);
}
