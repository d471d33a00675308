#pragma once

#include "platform/syskit/KryError.h"

/// The messages of the XML catalog, which says what their parameters are.
namespace KryXMLError {

inline constexpr const char* kCatalog = "KryXMLErrorCatalog";

inline constexpr const char* kUnreadable = "XMLUnreadableERR_0001";
inline constexpr const char* kMalformed = "XMLMalformedERR_0001";
inline constexpr const char* kInvalid = "XMLInvalidERR_0001";
inline constexpr const char* kBadSchema = "XMLBadSchemaERR_0001";

/// Leaves the message as the last error, and answers E_FAIL.
inline HRESULT Fail(const char* iKey, const KryUnicodeString& iSourceName, KryListValKryUnicodeString iDetails) {
    const auto error = qoMake<KryError>(iKey, kCatalog);
    error->SetNLSRequestParams({iSourceName});
    error->SetNLSDiagnosticParams(std::move(iDetails));
    KryError::KrySetLastError(error);
    return E_FAIL;
}

} // namespace KryXMLError
