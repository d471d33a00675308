#include "platform/syskit/KryError.h"

#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KryMsgCatalog.h"

#include <string>

namespace {

thread_local QoUnknownPtr<KryError> gLastError;

} // namespace

KryUnicodeString KryError::GetNLSRequest() const {
    return BuildText(".Request", m_requestParameters);
}

KryUnicodeString KryError::GetNLSDiagnostic() const {
    // Where the words are missing, the diagnostic says where they should have come from.
    const std::string catalog = "the catalog resources/msgcatalog/" + m_catalog.Utf8() + ".txt";
    const std::string advice = "set KryInstallPath to the folder where the library is installed, the one that holds "
                               "resources/ (Pelorn_INSTALL_PATH, for an application built with find_package(Pelorn))";
    const KryUnicodeString installPath = KryGetEnv(kInstallPathVariable);
    if (installPath.IsEmpty())
        return BuildText(".Diagnostic", m_diagnosticParameters,
                         " (no words for this message: KryInstallPath is not set, so " + catalog +
                             " cannot be found; " + advice + ")");
    return BuildText(".Diagnostic", m_diagnosticParameters,
                     " (no words for this message: " + catalog + " was not found in " +
                         KryEscapeControls(installPath.Utf8()) + ", which KryInstallPath names, or lacks it; " +
                         advice + ")");
}

KryUnicodeString KryError::BuildText(const char* iSuffix, const KryListValKryUnicodeString& iParameters,
                                     const KryUnicodeString& iNote) const {
    // The parameters are words from outside, such as a name in a file, which must not reach a terminal as controls.
    KryListValKryUnicodeString printable;
    KryUnicodeString standIn = m_key.Utf8();
    for (const KryUnicodeString& parameter : iParameters) {
        const KryUnicodeString shown = KryEscapeControls(parameter.Utf8());
        standIn += " [" + shown + "]";
        printable.Append(shown);
    }
    // A caller may give fewer parameters than the text names, and the user must not see a placeholder.
    return KryMsgCatalog::BuildMessage(m_catalog, m_key + iSuffix, printable, standIn + iNote,
                                       KryMsgCatalog::Missing::LeftOut);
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
