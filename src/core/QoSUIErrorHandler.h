#pragma once

#include "core/QoSUIError.h"
#include "platform/ifacekit/QoISUIErrorManager.h"

#include <mutex>
#include <thread>
#include <vector>

template <class T>
class QoSUISingleton;

/// Collects the faults of configurations and set-ups, none of which is fatal, and writes the error log.
///
/// Any thread may record, read, save and reset: a mesh is refused on the thread that reads it, and a status panel reads
/// on a thread of its own. The pointers of the list without references are the exception: see GetErrorsList.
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
    void BeginBuild();

    /// Writes a line with a time stamp to the log, at once.
    void PrintScenarioStepInLog(const KryUnicodeString& iText);

    HRESULT AddMessageInLogFile(const KryUnicodeString& iMessage) override;
    HRESULT SaveInLogFile() override;
    void Reset() override { FlushErrors(); }
    unsigned int GetErrorCount() const override;
    KryErrorType GetErrorType() const override;
    KryUnicodeString GetErrorMessage() const override;
    KryUnicodeString GetLogFilePath() const override { return m_logPath; }

    void GetNumberOfErrors(int& oCount) const { oCount = static_cast<int>(GetErrorCount()); }
    void GetPath(KryUnicodeString& oPath) const { oPath = m_logPath; }
    /// The pointers hold no reference: they are valid until the errors are forgotten, which the thread that builds the
    /// set-ups may do at any time. Other threads take the list with references.
    void GetErrorsList(std::vector<KryError*>& oErrors) const override;
    void GetErrorsList(std::vector<QoUnknownPtr<KryError>>& oErrors) const override;

    /// Forgets the errors that the calling thread recorded after the first iCount: those of a step that reads again
    /// what an earlier step has read, and that the user has been told already. What other threads recorded meanwhile,
    /// such as a refused mesh, stays.
    void ForgetErrorsAfter(unsigned int iCount);

private:
    friend class QoSUISingleton<QoSUIErrorHandler>;

    QoSUIErrorHandler();

    /// An error, and the thread that recorded it.
    struct Recorded {
        QoUnknownPtr<KryError> error;
        std::thread::id thread;
    };

    static KryUnicodeString CurrentDateTime();

    void Append(QoUnknownPtr<KryError> iError);
    /// The recorded errors, each with a reference, to be read without holding the lock.
    std::vector<QoUnknownPtr<KryError>> Errors() const;

    void Record(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount, int iDiagnosticCount,
                const std::vector<KryUnicodeString>& iTexts);
    static QoUnknownPtr<KryError> MakeError(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount,
                                            int iDiagnosticCount, const std::vector<KryUnicodeString>& iTexts);
    void AddOnce(QoUnknownPtr<KryError> iError);
    void PrintErrorsInLog() const;
    void FlushErrors();
    void AppendToLog(const KryUnicodeString& iText) const;

    mutable std::mutex m_mutex; ///< guards the two members below
    std::vector<Recorded> m_errors;
    std::size_t m_buildStart = 0; ///< the first error of the current build
    const KryUnicodeString m_logPath;
    /// Keeps each write to the log whole.
    mutable std::mutex m_logMutex;
};

/// Records that an element of a configuration names something that does not exist. Does nothing once the error handler
/// is gone.
/// @param iWhat the kind of thing that is named, such as "device" or "target"
/// @param iElementPath the kind of element, such as "DeviceMapping/ButtonMapping"
/// @param iLocation tells that element from the others of its kind
/// @param iValue the name that does not resolve
void qoRecordInvalidElement(const KryUnicodeString& iWhat, const KryUnicodeString& iElementPath,
                            const KryUnicodeString& iLocation, const KryUnicodeString& iValue);
