#include "configuration/parsers/QoSUILoadErrors.h"

#include "core/QoSUIErrorHandler.h"

#include <algorithm>
#include <vector>

void qoRecordLoadError(HRESULT iResult, QoSUIErrorHandler& ioHandler) {
    const QoUnknownPtr<KryError> lastError = KryError::KryGetLastError(iResult);
    if (KryError* error = lastError.Get()) {
        ioHandler.SetLastError(error);
        KryError::KryCleanLastError();
    }
}

void qoRecordUnvalidated(const KryUnicodeString& iFile, const KryUnicodeString& iSchema,
                         const KryUnicodeString& iInstallation) {
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    if (!handler)
        return;
    std::vector<KryError*> errors;
    handler->GetErrorsList(errors);
    const bool isRecorded = std::ranges::any_of(
        errors, [](const KryError* iError) { return iError->GetMsgId() == KryString(QoSUIErrorKey::kUnvalidated); });
    if (!isRecorded)
        handler->RecordError(QoSUIErrorKey::kUnvalidated, KryErrorType::Warning, 0, 3, iFile, iSchema, iInstallation);
}
