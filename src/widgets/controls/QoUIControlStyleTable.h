#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

/// The look of a control: strings, numbers and arrays by key. Each of the three kinds has keys of its own; booleans
/// and integers are numbers. A getter answers E_FAIL for an absent key, and leaves its value alone.
class PELORN_EXPORT QoUIControlStyleTable final : public KryBaseUnknown {
public:
    HRESULT SetString(const KryUnicodeString& iKey, const KryUnicodeString& iValue);
    HRESULT GetString(const KryUnicodeString& iKey, KryUnicodeString& oValue) const;

    HRESULT SetDouble(const KryUnicodeString& iKey, double iValue);
    HRESULT SetBool(const KryUnicodeString& iKey, bool iValue);
    HRESULT SetInt(const KryUnicodeString& iKey, int iValue);
    /// The low byte of what GetInt() gives.
    HRESULT GetBool(const KryUnicodeString& iKey, std::uint8_t& oValue) const;
    /// Truncates towards zero. A number that does not fit gives the lowest integer.
    HRESULT GetInt(const KryUnicodeString& iKey, int& oValue) const;

    /// The count is kept as a number, under the key followed by "size".
    HRESULT SetIntArray(const KryUnicodeString& iKey, std::span<const int> iValues);
    /// Gives the stored count, and as many elements as fit.
    HRESULT GetIntArray(const KryUnicodeString& iKey, int& oCount, std::span<int> oValues) const;

    HRESULT RemoveAll();

private:
    std::map<KryUnicodeString, KryUnicodeString> m_strings;
    std::map<KryUnicodeString, double> m_scalars;
    std::map<KryUnicodeString, std::vector<int>> m_arrays;
};
