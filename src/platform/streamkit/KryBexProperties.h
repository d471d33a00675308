#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>

/// Boxed values by name. Boxes never change, so a copy is independent of its original.
class KryBexProperties {
public:
    /// Null for an absent name.
    KryBaseUnknown_var GetProperty(const KryUnicodeString& iName) const;
    /// Adds or replaces; a null value removes the name.
    void SetProperty(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue);

    bool IsEmpty() const { return m_values.empty(); }

    /// Iteration yields (name, boxed value) pairs in the order of the names.
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::map<KryUnicodeString, KryBaseUnknown_var> m_values;
};
