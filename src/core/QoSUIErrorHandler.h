#pragma once

#include "core/QoSUIError.h"
#include "platform/ifacekit/QoISUIErrorManager.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

template <class T>
class QoSUISingleton;

/// Collects the faults of configurations and set-ups, none of which is fatal, and writes the error log.
///
/// Any thread may record, read, save and reset: a mesh is refused on the thread that reads it, and a status panel reads
/// on a thread of its own. The pointers of the list without references are the exception: see GetErrorsList.
///
/// A host runs for days, so the list is bounded. An error of the same key, type and words as one in the list is a
/// repeat: it is counted on the newest such error (GetTimesRecorded) and adds nothing. A warning tells that something
/// stopped and an information that it goes on, so a warning or an information repeated after one of the other type
/// was recorded is a new error: a device lost, back and lost again is three errors, and the newest error of a device
/// tells how it is. Past kMaxRecordedErrors, a new error is left out and counted (GetOmittedCount), unless it is the
/// first of its key: that one is always kept. Until then the list only grows, in the order of recording, so that a
/// reader who counts the errors it has shown sees each new one. Past it, a warning or an information repeated after
/// one of the other type still comes in at the end, in place of the oldest error that is not the first of its key,
/// which is counted as left out: the newest error of a device or an eye tells how it is however long the host runs.
class QoSUIErrorHandler final : public QoISUIErrorManager {
public:
    /// Beyond this many errors, only the first of each key is added, and a device or an eye that changes again takes
    /// the place of an older error.
    static constexpr std::size_t kMaxRecordedErrors = 1000;

    /// Where the calling thread stands in its recording, for RecordedAFaultSince and ForgetErrorsAfter.
    struct Mark {
        std::uint64_t recorded = 0; ///< errors the thread recorded, repeats and those left out included
        std::uint64_t faults = 0;   ///< of them, those that are neither warnings nor information
    };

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
        Add(MakeError(iKey, iType, iRequestCount, iDiagnosticCount, {KryUnicodeString(iTexts)...}), true);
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
    /// The pointers hold no reference: they are valid until the errors are forgotten, which the thread that builds and
    /// steps the set-ups may do at any time, as a full list makes room for a device that changes. Other threads take
    /// the list with references.
    void GetErrorsList(std::vector<KryError*>& oErrors) const override;
    void GetErrorsList(std::vector<QoUnknownPtr<KryError>>& oErrors) const override;

    unsigned long long GetTimesRecorded(const KryError& iError) const override;
    unsigned long long GetOmittedCount() const override;

    /// The calling thread's place in its recording.
    Mark MarkErrors() const;
    /// Whether the calling thread has recorded a fault, neither a warning nor information, since iMark, as a new
    /// error or a repeat. What other threads record meanwhile, such as a refused mesh, does not count.
    bool RecordedAFaultSince(const Mark& iMark) const;
    /// Forgets what the calling thread recorded since iMark: the errors of a step that reads again what an earlier step
    /// has read, and that the user has been told already, and their repeats. What other threads recorded meanwhile
    /// stays.
    void ForgetErrorsAfter(const Mark& iMark);

private:
    friend class QoSUISingleton<QoSUIErrorHandler>;

    QoSUIErrorHandler();

    /// An error, its words as they were when it was first recorded, and who recorded it.
    struct Recorded {
        QoUnknownPtr<KryError> error;
        KryUnicodeString request;
        KryUnicodeString diagnostic;
        std::uint64_t id = 0;           ///< unique in the process
        std::uint64_t thread = 0;       ///< the recording thread's number, unique in the process
        std::uint64_t ordinal = 0;      ///< the recording thread's count of errors then
        std::uint64_t times = 1;        ///< with its repeats
        std::uint64_t lastSequence = 0; ///< of its latest recording
    };

    static KryUnicodeString CurrentDateTime();

    /// Adds the error, or counts it on the same one in the list.
    /// @param iOnce adds nothing when the same error has been recorded since the build began
    void Add(QoUnknownPtr<KryError> iError, bool iOnce);
    /// The recorded errors, to be read without holding the lock.
    std::vector<Recorded> Errors() const;

    void Record(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount, int iDiagnosticCount,
                const std::vector<KryUnicodeString>& iTexts);
    static QoUnknownPtr<KryError> MakeError(const KryUnicodeString& iKey, KryErrorType iType, int iRequestCount,
                                            int iDiagnosticCount, const std::vector<KryUnicodeString>& iTexts);
    void PrintErrorsInLog() const;
    void FlushErrors();
    /// Under the lock, after a recording of that type.
    void NoteTransition(KryErrorType iType);
    /// Under the lock: forgets the oldest error that is not the first of its key, and counts it as left out. False
    /// when there is none.
    /// @param oForgotten receives the error, to be released after the lock
    bool ForgetOldestRepeatedKey(std::vector<Recorded>& oForgotten);
    void AppendToLog(const KryUnicodeString& iText) const;

    mutable std::mutex m_mutex; ///< guards the members below
    std::vector<Recorded> m_errors;
    std::uint64_t m_sequence = 0;   ///< of the latest recording, repeats included
    std::uint64_t m_buildStart = 1; ///< the sequence of the first recording of the current build
    std::uint64_t m_omitted = 0;
    /// The sequence of the latest recording of a warning, then of an information.
    std::array<std::uint64_t, 2> m_lastTransition{};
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
