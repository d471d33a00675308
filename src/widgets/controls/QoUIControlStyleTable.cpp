/*
 * Keeps style values by key in three maps: strings, scalars and integer arrays. Bools and ints are
 * stored as doubles and truncated when read. An array is split, with its values in one map and its
 * count among the scalars under the key plus "size"; a scalar set under that name therefore
 * changes how much of the array is read.
 */
#include "widgets/controls/QoUIControlStyleTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

KryUnicodeString CountKey(const KryUnicodeString& iArrayKey) {
    return iArrayKey + "size";
}

// Cuts towards zero, so -2.7 gives -2. NaN fails both comparisons and, like a number out of range,
// gives the lowest int; casting such values directly would be undefined.
int Truncate(double iValue) {
    using Limits = std::numeric_limits<int>;
    const double whole = std::trunc(iValue);
    const bool fits = whole >= Limits::min() && whole <= Limits::max();
    return fits ? static_cast<int>(whole) : Limits::min();
}

} // namespace

HRESULT QoUIControlStyleTable::SetString(const KryUnicodeString& iKey, const KryUnicodeString& iValue) {
    m_strings[iKey] = iValue;
    return S_OK;
}

HRESULT QoUIControlStyleTable::GetString(const KryUnicodeString& iKey, KryUnicodeString& oValue) const {
    const auto entry = m_strings.find(iKey);
    if (entry == m_strings.end())
        return E_FAIL;
    oValue = entry->second;
    return S_OK;
}

HRESULT QoUIControlStyleTable::SetDouble(const KryUnicodeString& iKey, double iValue) {
    m_scalars[iKey] = iValue;
    return S_OK;
}

HRESULT QoUIControlStyleTable::SetBool(const KryUnicodeString& iKey, bool iValue) {
    return SetDouble(iKey, iValue ? 1.0 : 0.0);
}

HRESULT QoUIControlStyleTable::SetInt(const KryUnicodeString& iKey, int iValue) {
    return SetDouble(iKey, iValue);
}

HRESULT QoUIControlStyleTable::GetBool(const KryUnicodeString& iKey, std::uint8_t& oValue) const {
    int value = 0;
    if (FAILED(GetInt(iKey, value)))
        return E_FAIL;
    oValue = static_cast<std::uint8_t>(value);
    return S_OK;
}

HRESULT QoUIControlStyleTable::GetInt(const KryUnicodeString& iKey, int& oValue) const {
    const auto entry = m_scalars.find(iKey);
    if (entry == m_scalars.end())
        return E_FAIL;
    oValue = Truncate(entry->second);
    return S_OK;
}

HRESULT QoUIControlStyleTable::SetIntArray(const KryUnicodeString& iKey, std::span<const int> iValues) {
    SetInt(CountKey(iKey), static_cast<int>(iValues.size()));
    std::vector<int>& block = m_arrays[iKey];
    // The block grows but never shrinks: storing 3 values over 4 leaves the old fourth in place,
    // and only the count of 3 keeps it from being read.
    block.resize(std::max(block.size(), iValues.size()));
    std::ranges::copy(iValues, block.begin());
    return S_OK;
}

// `oCount` receives the stored count even when `oValues` is shorter; elements beyond those copied
// keep their values.
HRESULT QoUIControlStyleTable::GetIntArray(const KryUnicodeString& iKey, int& oCount, std::span<int> oValues) const {
    if (FAILED(GetInt(CountKey(iKey), oCount)))
        return E_FAIL;
    const auto entry = m_arrays.find(iKey);
    if (entry == m_arrays.end())
        return E_FAIL;
    const std::vector<int>& block = entry->second;
    // The count is an ordinary scalar and may be negative; unclamped, -1 would become a huge size.
    // The block's own size bounds a count that is too large.
    const auto count = static_cast<std::size_t>(std::max(oCount, 0));
    std::copy_n(block.begin(), std::min({count, block.size(), oValues.size()}), oValues.begin());
    return S_OK;
}

HRESULT QoUIControlStyleTable::RemoveAll() {
    m_strings.clear();
    m_scalars.clear();
    m_arrays.clear();
    return S_OK;
}
