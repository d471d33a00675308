#pragma once

#include "platform/syskit/KryUnicodeString.h"

/// The numbers that a host's options dialog sets. The host writes them into the KrySysPreferenceRepository of the same
/// name, a float as a double; the library only reads them.
class KrySysSettingRepository {
public:
    explicit KrySysSettingRepository(KryUnicodeString iName) : m_name(std::move(iName)) {}

    /// @{
    /// False, with the value left alone, when the attribute is not set or the type cannot hold it.
    bool ReadAttr(const KryUnicodeString& iAttribute, int& oValue) const;
    bool ReadAttr(const KryUnicodeString& iAttribute, float& oValue) const;
    /// @}

private:
    KryUnicodeString m_name;
};
