#pragma once

#include "core/QoSUIError.h"
#include "platform/ifacekit/QoISUIErrorManager.h"

#include <vector>

template <class T>
class QoSUISingleton;

/// Collects the faults of configurations and set-ups, none of which is fatal, and writes the error log.
class QoSUIErrorHandler final : public QoISUIErrorManager {
public:
    /// Null once the singletons are dying.
    static QoSUIErrorHandler* GetInstance();
    ~QoSUIErrorHandler() override;

    /// Records an error of the catalog. The texts, narrow or wide, are its request parameters followed by its
    /// diagnostic parameters. Of more than 2 request or 4 diagnostic parameters, none is applied.
    template <class... Texts>
    void RecordError(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount, int iDiagnosticCount,
                     const Texts&... iTexts) {
        Record(iKey, iType, iRequestCount, iDiagnosticCount, {KryUnicodeString(iTexts)...});
    }

    /// Records an error that the caller has built, and takes a reference on it.
    HRESULT SetLastError(KryError*& pError);

    /// @{
    /// As RecordError and SetLastError, unless an error of the same words has been recorded since the build of a
    /// set-up began: each section of a file reads the whole file anew, and the user needs to hear of its faults once.
    template <class... Texts>
    void RecordErrorOnce(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount, int iDiagnosticCount,
                         const Texts&... iTexts) {
        AddOnce(MakeError(iKey, iType, iRequestCount, iDiagnosticCount, {KryUnicodeString(iTexts)...}));
    }
    HRESULT SetLastErrorOnce(KryError*& pError);
    /// @}

    /// Begins the build of a set-up, whose faults are each recorded once.
    void BeginBuild() { m_buildStart = m_errors.size(); }

    /// Writes a line with a time stamp to the log, at once.
    void PrintScenarioStepInLog(const KryUnicodeString& iText);

    HRESULT AddMessageInLogFile(const KryUnicodeString& iMessage) override;
    HRESULT SaveInLogFile() override;
    void Reset() override { FlushErrors(); }
    unsigned int GetErrorCount() const override { return static_cast<unsigned int>(m_errors.size()); }
    KryErrorType GetErrorType() const override;
    KryUnicodeString GetErrorMessage() const override;
    KryUnicodeString GetLogFilePath() const override { return m_logPath; }

    void GetNumberOfErrors(int& oCount) const { oCount = static_cast<int>(m_errors.size()); }
    void GetPath(KryUnicodeString& oPath) const { oPath = m_logPath; }
    void GetErrorsList(std::vector<KryError*>& oErrors) const override;

    /// Forgets the errors recorded after the first iCount: those of a step that reads again what an earlier step has
    /// read, and that the user has been told already.
    void ForgetErrorsAfter(unsigned int iCount);

private:
    friend class QoSUISingleton<QoSUIErrorHandler>;

    QoSUIErrorHandler();

    static KryUnicodeString CurrentDateTime();

    void Record(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount, int iDiagnosticCount,
                const std::vector<KryUnicodeString>& iTexts);
    static QoUnknownPtr<KryError> MakeError(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount,
                                            int iDiagnosticCount, const std::vector<KryUnicodeString>& iTexts);
    void AddOnce(QoUnknownPtr<KryError> iError);
    void PrintErrorsInLog() const;
    void FlushErrors();
    void AppendToLog(const KryUnicodeString& iText) const;

    std::vector<QoUnknownPtr<KryError>> m_errors;
    std::size_t m_buildStart = 0; ///< the first error of the current build
    KryUnicodeString m_logPath;
};

/// Records that an element of a configuration names something that does not exist. Does nothing once the error handler
/// is gone.
/// @param iWhat the kind of thing that is named, such as "device" or "target"
/// @param iElementPath the kind of element, such as "DeviceMapping/ButtonMapping"
/// @param iLocation tells that element from the others of its kind
/// @param iValue the name that does not resolve
void qoRecordInvalidElement(const KryUnicodeString& iWhat, const KryUnicodeString& iElementPath,
                            const KryUnicodeString& iLocation, const KryUnicodeString& iValue);
