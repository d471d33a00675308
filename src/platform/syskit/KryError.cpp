#include "platform/syskit/KryError.h"

#include "platform/syskit/KryMsgCatalog.h"

namespace {

thread_local QoUnknownPtr<KryError> gLastError;

} // namespace

KryUnicodeString KryError::GetNLSRequest() const {
    return BuildText(".Request", m_requestParameters);
}

KryUnicodeString KryError::GetNLSDiagnostic() const {
    return BuildText(".Diagnostic", m_diagnosticParameters);
}

KryUnicodeString KryError::BuildText(const char* iSuffix, const KryListValKryUnicodeString& iParameters) const {
    KryUnicodeString standIn = m_key.Utf8();
    for (const KryUnicodeString& parameter : iParameters)
        standIn += " [" + parameter + "]";
    return KryMsgCatalog::BuildMessage(m_catalog, m_key + iSuffix, iParameters, standIn);
}

void KryError::KrySetLastError(const QoUnknownPtr<KryError>& iError) {
    gLastError = iError;
}

QoUnknownPtr<KryError> KryError::KryGetLastError(HRESULT iResult) {
    return FAILED(iResult) ? gLastError : nullptr;
}

void KryError::KryCleanLastError() {
    gLastError.Reset();
}
