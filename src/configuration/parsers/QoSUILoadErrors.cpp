/*
 * Passes problems met while loading a configuration file on to the error handler. A failed load
 * arrives as the platform's last error, which is handed over and then cleared; the two warnings
 * are built here from their arguments, and are dropped when there is no handler.
 */
#include "configuration/parsers/QoSUILoadErrors.h"

#include "core/QoSUIErrorHandler.h"

void qoRecordLoadError(HRESULT iResult, QoSUIErrorHandler& ioHandler) {
    const QoUnknownPtr<KryError> lastError = KryError::KryGetLastError(iResult);
    // A result without an error object records nothing, so the caller still has to return the
    // failure itself.
    if (KryError* error = lastError.Get()) {
        ioHandler.SetLastErrorOnce(error);
        KryError::KryCleanLastError();
    }
}

void qoRecordUnvalidated(const KryUnicodeString& iFile, const KryUnicodeString& iSchema,
                         const KryUnicodeString& iInstallation) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordErrorOnce(QoSUIErrorKey::kUnvalidated, KryErrorType::Warning, 0, 3, iFile, iSchema,
                                 iInstallation);
}

void qoRecordEarlierFormat(const KryUnicodeString& iRootLocation, const KryUnicodeString& iSchemaNamed,
                           const KryUnicodeString& iCurrentSchema) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordErrorOnce(QoSUIErrorKey::kEarlierFormat, KryErrorType::Warning, 0, 3, iRootLocation,
                                 iSchemaNamed, iCurrentSchema);
}
