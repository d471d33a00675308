/*
 * Looks up, stores and drops boxed values in one map sorted by name; a null value erases its
 * entry, so none is stored.
 */
#include "platform/streamkit/KryBexProperties.h"

KryBaseUnknown_var KryBexProperties::GetProperty(const KryUnicodeString& iName) const {
    const auto entry = m_values.find(iName);
    return entry == m_values.end() ? KryBaseUnknown_var() : entry->second;
}

void KryBexProperties::SetProperty(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) {
    if (iValue)
        m_values.insert_or_assign(iName, iValue);
    else
        m_values.erase(iName);
}
