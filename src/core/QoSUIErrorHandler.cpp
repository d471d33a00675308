#include "core/QoSUIErrorHandler.h"

#include "core/QoSUISingleton.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"
#include "platform/syskit/KryTime.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

constexpr const char* kLogFileName = "ErrorsRecord.log";
constexpr const char* kTimeStampFormat = "%Y-%m-%d-%Hh%Mm%Ss";
/// Opens and closes each run in the log.
constexpr const char* kRunSeparator = "================================================================\n";

constexpr int kMaxRequestParameters = 2;
constexpr int kMaxDiagnosticParameters = 4;

const char* WordFor(KryErrorType iType) {
    switch (iType) {
    case KryErrorType::Critical:
        return "Critical Error";
    case KryErrorType::Fatal:
        return "Fatal Error";
    case KryErrorType::Warning:
        return "Warning";
    case KryErrorType::Information:
        return "Information";
    }
    return "";
}

/// The texts from iFirst on, iCount of them at most.
KryListValKryUnicodeString Slice(const std::vector<KryUnicodeString>& iTexts, int iFirst, int iCount) {
    KryListValKryUnicodeString slice;
    for (auto index = static_cast<std::size_t>(std::max(iFirst, 0)); index < iTexts.size() && slice.Size() < iCount;
         ++index)
        slice.Append(iTexts[index]);
    return slice;
}

} // namespace

QoSUIErrorHandler* QoSUIErrorHandler::GetInstance() {
    return QoSUISingleton<QoSUIErrorHandler>::GetInstance(QoSUISingletonRank::ErrorHandler);
}

QoSUIErrorHandler::QoSUIErrorHandler() : m_logPath(KryGetTempDirectory() + kLogFileName) {
    AppendToLog(kRunSeparator);
}

QoSUIErrorHandler::~QoSUIErrorHandler() {
    AppendToLog(kRunSeparator);
    QoSUISingleton<QoSUIErrorHandler>::Forget();
}

void QoSUIErrorHandler::Record(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount,
                               int iDiagnosticCount, const std::vector<KryUnicodeString>& iTexts) {
    Append(MakeError(iKey, iType, iRequestCount, iDiagnosticCount, iTexts));
}

void QoSUIErrorHandler::Append(QoUnknownPtr<KryError> iError) {
    const std::scoped_lock lock(m_mutex);
    m_errors.push_back({std::move(iError), std::this_thread::get_id()});
}

std::vector<QoUnknownPtr<KryError>> QoSUIErrorHandler::Errors() const {
    std::vector<QoUnknownPtr<KryError>> errors;
    GetErrorsList(errors);
    return errors;
}

QoUnknownPtr<KryError> QoSUIErrorHandler::MakeError(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount,
                                                    int iDiagnosticCount, const std::vector<KryUnicodeString>& iTexts) {
    const auto error = qoMake<QoSUIError>(iKey.ConvertToChar(), kSUIErrorCatalog);
    error->SetInformationOnErrorType(iType);
    if (iRequestCount <= kMaxRequestParameters)
        error->SetNLSRequestParams(Slice(iTexts, 0, iRequestCount));
    if (iDiagnosticCount <= kMaxDiagnosticParameters)
        error->SetNLSDiagnosticParams(Slice(iTexts, iRequestCount, iDiagnosticCount));
    return error;
}

HRESULT QoSUIErrorHandler::SetLastError(KryError*& pError) {
    QO_ASSERT_AS(pError, "pError != NULL");
    Append(qoRetain(pError));
    return S_OK;
}

HRESULT QoSUIErrorHandler::SetLastErrorOnce(KryError*& pError) {
    QO_ASSERT_AS(pError, "pError != NULL");
    AddOnce(qoRetain(pError));
    return S_OK;
}

void QoSUIErrorHandler::AddOnce(QoUnknownPtr<KryError> iError) {
    const KryUnicodeString request = iError->GetNLSRequest();
    const KryUnicodeString diagnostic = iError->GetNLSDiagnostic();
    const auto isTheSame = [&](const Recorded& iRecorded) {
        return iRecorded.error->GetMsgId() == iError->GetMsgId() && iRecorded.error->GetNLSRequest() == request &&
               iRecorded.error->GetNLSDiagnostic() == diagnostic;
    };
    // Under the lock throughout, so that two threads that record the same words add one error.
    const std::scoped_lock lock(m_mutex);
    const auto buildStart = m_errors.begin() + static_cast<std::ptrdiff_t>(m_buildStart);
    if (std::none_of(buildStart, m_errors.end(), isTheSame))
        m_errors.push_back({std::move(iError), std::this_thread::get_id()});
}

void QoSUIErrorHandler::BeginBuild() {
    const std::scoped_lock lock(m_mutex);
    m_buildStart = m_errors.size();
}

void QoSUIErrorHandler::PrintScenarioStepInLog(const KryUnicodeString& iText) {
    AppendToLog(CurrentDateTime() + " - " + iText + "\n\n");
}

HRESULT QoSUIErrorHandler::AddMessageInLogFile(const KryUnicodeString& iMessage) {
    PrintScenarioStepInLog(iMessage);
    return S_OK;
}

HRESULT QoSUIErrorHandler::SaveInLogFile() {
    PrintErrorsInLog();
    return S_OK;
}

unsigned int QoSUIErrorHandler::GetErrorCount() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<unsigned int>(m_errors.size());
}

KryErrorType QoSUIErrorHandler::GetErrorType() const {
    const std::scoped_lock lock(m_mutex);
    const bool anyFatal = std::ranges::any_of(m_errors, [](const Recorded& iRecorded) {
        return iRecorded.error->GetInformationOnErrorType() == KryErrorType::Fatal;
    });
    return anyFatal ? KryErrorType::Fatal : KryErrorType::Critical;
}

KryUnicodeString QoSUIErrorHandler::GetErrorMessage() const {
    KryUnicodeString message;
    int number = 0;
    for (const auto& error : Errors())
        message += "Error " + KryUnicodeString::BuildFromNum(++number) + " : " + error->GetNLSRequest() + "\n";
    return message;
}

void QoSUIErrorHandler::GetErrorsList(std::vector<KryError*>& oErrors) const {
    oErrors.clear();
    const std::scoped_lock lock(m_mutex);
    for (const Recorded& recorded : m_errors)
        oErrors.push_back(recorded.error.Get());
}

void QoSUIErrorHandler::GetErrorsList(std::vector<QoUnknownPtr<KryError>>& oErrors) const {
    oErrors.clear();
    const std::scoped_lock lock(m_mutex);
    for (const Recorded& recorded : m_errors)
        oErrors.push_back(recorded.error);
}

void QoSUIErrorHandler::ForgetErrorsAfter(unsigned int iCount) {
    std::vector<Recorded> forgotten;
    const std::scoped_lock lock(m_mutex);
    if (iCount < m_errors.size()) {
        const auto isTheCallers = [caller = std::this_thread::get_id()](const Recorded& iRecorded) {
            return iRecorded.thread == caller;
        };
        const auto kept = std::stable_partition(m_errors.begin() + iCount, m_errors.end(), std::not_fn(isTheCallers));
        std::move(kept, m_errors.end(), std::back_inserter(forgotten));
        m_errors.erase(kept, m_errors.end());
    }
    m_buildStart = std::min(m_buildStart, m_errors.size());
}

KryUnicodeString QoSUIErrorHandler::CurrentDateTime() {
    return KryTime::GetCurrentLocalTime().ConvertToString(kTimeStampFormat);
}

void QoSUIErrorHandler::PrintErrorsInLog() const {
    KryUnicodeString blocks;
    for (const auto& error : Errors()) {
        blocks += CurrentDateTime() + "\n" + WordFor(error->GetInformationOnErrorType()) + "\n\n";
        blocks += error->GetNLSRequest() + "\n" + error->GetNLSDiagnostic() + "\n\n";
    }
    AppendToLog(blocks);
}

void QoSUIErrorHandler::FlushErrors() {
    std::vector<Recorded> forgotten;
    const std::scoped_lock lock(m_mutex);
    std::swap(forgotten, m_errors);
    m_buildStart = 0;
}

void QoSUIErrorHandler::AppendToLog(const KryUnicodeString& iText) const {
    // A log that cannot be written must not stop a scenario, and there is nowhere left to say so.
    const std::scoped_lock lock(m_logMutex);
    KryAppendToFile(m_logPath, iText.Utf8());
}

void qoRecordInvalidElement(const KryUnicodeString& iWhat, const KryUnicodeString& iElementPath,
                            const KryUnicodeString& iLocation, const KryUnicodeString& iValue) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        handler->RecordError(QoSUIErrorKey::kInvalidElement, KryErrorType::Critical, 2, 4, iWhat, iElementPath,
                             iElementPath, iLocation, iValue, iWhat);
    }
}
