#include "platform/syskit/KryError.h"

#include "platform/syskit/KryMsgCatalog.h"

namespace {

thread_local QoUnknownPtr<KryError> gLastError;

} // namespace

KryUnicodeString KryError::GetNLSRequest() const {
    return BuildText(".Request", m_requestParameters);
}

KryUnicodeString KryError::GetNLSDiagnostic() const {
    // Where the words are missing, the diagnostic says where they should have come from.
    return BuildText(".Diagnostic", m_diagnosticParameters,
                     " (no words for this message: the catalog resources/msgcatalog/" + m_catalog.Utf8() +
                         ".txt was not found in the folder that KryInstallPath names, or lacks it; set KryInstallPath "
                         "to the folder where the library is installed)");
}

KryUnicodeString KryError::BuildText(const char* iSuffix, const KryListValKryUnicodeString& iParameters,
                                     const KryUnicodeString& iNote) const {
    KryUnicodeString standIn = m_key.Utf8();
    for (const KryUnicodeString& parameter : iParameters)
        standIn += " [" + parameter + "]";
    return KryMsgCatalog::BuildMessage(m_catalog, m_key + iSuffix, iParameters, standIn + iNote);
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
