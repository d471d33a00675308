/*
 * Outcomes are told apart by sign alone, so S_FALSE passes SUCCEEDED just as S_OK does.
 */
#pragma once

#include <cstdint>

/// Outcome of an operation: negative for a failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
/// Success with nothing to do.
inline constexpr HRESULT S_FALSE = 1;
// The top bit is set, so the cast wraps the code to a negative number: 0x80004001 becomes
// -2147467263, which FAILED reports.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT iResult) {
    return iResult >= 0;
}

constexpr bool FAILED(HRESULT iResult) {
    return iResult < 0;
}
