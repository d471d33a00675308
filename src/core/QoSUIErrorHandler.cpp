/*
 * Makes the words of each error, then counts it on an equal entry, adds it to the list or leaves
 * it out, under one lock. Two numberings run side by side. The sequence spans all threads and
 * tells what was recorded since a build began, or since the last warning or information. The
 * counts in the thread's own record let a thread set a Mark and later ask about its own errors, or
 * take them back. Errors reach the log when SaveInLogFile is called, while steps are written at
 * once under a second lock.
 */
#include "core/QoSUIErrorHandler.h"

#include "core/QoSUISingleton.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"
#include "platform/syskit/KryTime.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <string>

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
    // A negative iFirst starts at 0, and a start past the end gives an empty list.
    KryListValKryUnicodeString slice;
    for (auto index = static_cast<std::size_t>(std::max(iFirst, 0)); index < iTexts.size() && slice.Size() < iCount;
         ++index)
        slice.Append(iTexts[index]);
    return slice;
}

// Tests by exclusion, so that a type other than these two counts as a fault.
bool IsAFault(KryErrorType iType) {
    return iType != KryErrorType::Warning && iType != KryErrorType::Information;
}

/// A warning tells that something stopped, such as a device that is lost, and an information that it goes on again.
std::size_t TransitionIndex(KryErrorType iType) {
    // The place of a type in m_lastTransition; 1 minus it is the place of the opposite type. Meant
    // only for types that are not faults, as a fault would share the place of an information.
    return iType == KryErrorType::Warning ? 0 : 1;
}

// Both are raised before use, so numbers start at 1. They are atomic because a thread draws its
// number outside the handler's lock.
std::atomic<std::uint64_t> gLastRecordId = 0;
std::atomic<std::uint64_t> gLastThreadNumber = 0;

/// What one thread has recorded, so that it can tell its own errors from those of others and take its repeats back.
struct ThreadRecording {
    /// A repeat that the thread recorded, with its count of errors then.
    struct Repeat {
        std::uint64_t ordinal;
        std::uint64_t recordId;
    };
    /// Past this many, the oldest repeats can no longer be taken back.
    static constexpr std::size_t kMaxRepeats = QoSUIErrorHandler::kMaxRecordedErrors;

    // The caller has already raised the count, so the ordinal stored is that of the repeat itself.
    void NoteRepeat(std::uint64_t iRecordId) {
        repeats.push_back({recorded, iRecordId});
        if (repeats.size() > kMaxRepeats)
            repeats.pop_front();
    }

    // Drawn when the thread's record is first created. A system thread id would not do, as it can
    // be given to a new thread once the old one ends.
    const std::uint64_t number = ++gLastThreadNumber;
    std::uint64_t recorded = 0;
    std::uint64_t faults = 0;
    std::deque<Repeat> repeats;
};

thread_local ThreadRecording tRecording;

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
    Add(MakeError(iKey, iType, iRequestCount, iDiagnosticCount, iTexts), false);
}

// The thread's counts rise before it is known whether the error is dropped, counted as a repeat,
// left out or added, so a Mark takes account of it in each case.
void QoSUIErrorHandler::Add(QoUnknownPtr<KryError> iError, bool iOnce) {
    // The words are made outside the lock: the catalog may have to be read.
    Recorded recorded;
    recorded.request = iError->GetNLSRequest();
    recorded.diagnostic = iError->GetNLSDiagnostic();
    recorded.error = std::move(iError);
    const KryErrorType type = recorded.error->GetInformationOnErrorType();
    // Refers into the error object, which the pointer in recorded keeps alive; iError has been
    // moved from and is no longer used.
    const KryString& key = recorded.error->GetMsgId();
    const auto isTheSame = [&](const Recorded& iOther) {
        return iOther.error->GetMsgId() == key && iOther.error->GetInformationOnErrorType() == type &&
               iOther.request == recorded.request && iOther.diagnostic == recorded.diagnostic;
    };

    ThreadRecording& thread = tRecording;
    ++thread.recorded;
    if (IsAFault(type))
        ++thread.faults;
    // Locals are destroyed in reverse order, so this must be declared before the lock for the
    // errors to be released after it.
    std::vector<Recorded> forgotten; // released after the lock
    // Under the lock throughout, so that two threads that record the same words add one error.
    const std::scoped_lock lock(m_mutex);
    bool isAChange = false;
    // The search runs from the newest entry, because a warning or an information that changed back
    // and forth can be in the list several times.
    if (const auto same = std::ranges::find_if(m_errors.rbegin(), m_errors.rend(), isTheSame);
        same != m_errors.rend()) {
        // If the sequence stood at 40 when the build began, m_buildStart is 41: an equal error
        // last recorded at 40 is counted again, one at 41 ends here with its count unchanged.
        if (iOnce && same->lastSequence >= m_buildStart)
            return;
        // A device lost, back and lost again is told three times, so that the newest of its errors tells how it is.
        const bool isToldSince = !IsAFault(type) && m_lastTransition[1 - TransitionIndex(type)] > same->lastSequence;
        // Say a warning was recorded at 5 and an information at 6. The same warning again finds 6
        // above 5 and becomes a new entry. Had the last information been at 3, the warning would
        // only be counted, and its sequence would move on.
        if (!isToldSince) {
            ++same->times;
            same->lastSequence = ++m_sequence;
            NoteTransition(type);
            thread.NoteRepeat(same->id);
            return;
        }
        isAChange = true;
    }
    // Asked before anything is removed. It is false for a change, whose equal is still in the
    // list.
    const bool isFirstOfItsKey =
        std::ranges::none_of(m_errors, [&](const Recorded& iOther) { return iOther.error->GetMsgId() == key; });
    if (m_errors.size() >= kMaxRecordedErrors && !isFirstOfItsKey) {
        // A device or an eye that changes again takes the place of the oldest error that is not the first of its
        // key, so that its newest error still tells how it is; the first record of each key stays.
        if (!isAChange || !ForgetOldestRepeatedKey(forgotten)) {
            // An error that is displaced is counted in ForgetOldestRepeatedKey instead, so each
            // one lost is counted once.
            ++m_omitted;
            return;
        }
    }
    // The thread and the ordinal are what ForgetErrorsAfter compares with a Mark. The sequence
    // must rise before NoteTransition, which stores its current value.
    recorded.id = ++gLastRecordId;
    recorded.thread = thread.number;
    recorded.ordinal = thread.recorded;
    recorded.lastSequence = ++m_sequence;
    NoteTransition(type);
    m_errors.push_back(std::move(recorded));
}

// Walks from the oldest entry and gathers the keys seen. With the keys A, B, A, B the third entry
// goes, as the first whose key has come before.
bool QoSUIErrorHandler::ForgetOldestRepeatedKey(std::vector<Recorded>& oForgotten) {
    std::vector<const KryString*> keys;
    for (auto recorded = m_errors.begin(); recorded != m_errors.end(); ++recorded) {
        const KryString& key = recorded->error->GetMsgId();
        if (std::ranges::none_of(keys, [&](const KryString* iKey) { return *iKey == key; })) {
            keys.push_back(&key);
            continue;
        }
        ++m_omitted;
        // Moving the error out leaves its release to the caller. The erase makes the iterator
        // invalid, so the loop must end here.
        oForgotten.push_back(std::move(*recorded));
        m_errors.erase(recorded);
        return true;
    }
    return false;
}

void QoSUIErrorHandler::NoteTransition(KryErrorType iType) {
    if (!IsAFault(iType))
        m_lastTransition[TransitionIndex(iType)] = m_sequence;
}

// Each copied entry holds its own reference, so the errors stay alive for the reader even if the
// list is flushed meanwhile.
std::vector<QoSUIErrorHandler::Recorded> QoSUIErrorHandler::Errors() const {
    const std::scoped_lock lock(m_mutex);
    return m_errors;
}

// With counts of 2 and 4, the texts at 0 and 1 go to the request and those at 2 to 5 to the
// diagnostic. A request count of 3 applies no request parameters, yet the diagnostic still starts
// at index 3.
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

// The words are taken from the error now, so changing its parameters afterwards does not alter
// what the list and the log show.
HRESULT QoSUIErrorHandler::SetLastError(KryError*& pError) {
    QO_ASSERT_AS(pError, "pError != NULL");
    Add(qoRetain(pError), false);
    return S_OK;
}

HRESULT QoSUIErrorHandler::SetLastErrorOnce(KryError*& pError) {
    QO_ASSERT_AS(pError, "pError != NULL");
    Add(qoRetain(pError), true);
    return S_OK;
}

void QoSUIErrorHandler::BeginBuild() {
    const std::scoped_lock lock(m_mutex);
    // The number that the next recording will get, so whatever is already in the list belongs to
    // before the build.
    m_buildStart = m_sequence + 1;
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

// Critical is also the answer for an empty list and for one that holds only warnings or
// information.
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
    for (const Recorded& recorded : Errors())
        message += "Error " + KryUnicodeString::BuildFromNum(++number) + " : " + recorded.request + "\n";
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

// Looks for the very object, not for equal words: a clone, or an error that has left the list,
// gives 0.
unsigned long long QoSUIErrorHandler::GetTimesRecorded(const KryError& iError) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_errors, &iError, [](const Recorded& iRecorded) {
        return static_cast<const KryError*>(iRecorded.error.Get());
    });
    return found == m_errors.end() ? 0 : found->times;
}

unsigned long long QoSUIErrorHandler::GetOmittedCount() const {
    const std::scoped_lock lock(m_mutex);
    return m_omitted;
}

// Needs no lock, as it reads only the calling thread's record. The mark has a meaning only on the
// thread that took it.
QoSUIErrorHandler::Mark QoSUIErrorHandler::MarkErrors() const {
    return {.recorded = tRecording.recorded, .faults = tRecording.faults};
}

// ForgetErrorsAfter does not lower this count, so a fault that was taken back still counts as
// recorded.
bool QoSUIErrorHandler::RecordedAFaultSince(const Mark& iMark) const {
    return tRecording.faults > iMark.faults;
}

void QoSUIErrorHandler::ForgetErrorsAfter(const Mark& iMark) {
    ThreadRecording& thread = tRecording;
    std::vector<Recorded> forgotten; // released after the lock
    const std::scoped_lock lock(m_mutex);
    // Ordinals rise towards the back, so the loop can stop at the first repeat that is not after
    // the mark.
    for (; !thread.repeats.empty() && thread.repeats.back().ordinal > iMark.recorded; thread.repeats.pop_back()) {
        const auto repeated = std::ranges::find(m_errors, thread.repeats.back().recordId, &Recorded::id);
        // The entry may have been flushed or displaced since. The count stays at 1 or more, as the
        // first recording is part of it.
        if (repeated != m_errors.end() && repeated->times > 1)
            --repeated->times;
    }
    const auto isForgotten = [&](const Recorded& iRecorded) {
        return iRecorded.thread == thread.number && iRecorded.ordinal > iMark.recorded;
    };
    // The copies hold references, so that the erase below does not release the last one while the
    // lock is held.
    std::ranges::copy_if(m_errors, std::back_inserter(forgotten), isForgotten);
    std::erase_if(m_errors, isForgotten);
}

KryUnicodeString QoSUIErrorHandler::CurrentDateTime() {
    return KryTime::GetCurrentLocalTime().ConvertToString(kTimeStampFormat);
}

// The time stamps are those of the writing, not of the recording. The blocks are joined and
// appended in one go, so that no other line of the log comes between them.
void QoSUIErrorHandler::PrintErrorsInLog() const {
    KryUnicodeString blocks;
    for (const Recorded& recorded : Errors()) {
        blocks += CurrentDateTime() + "\n" + WordFor(recorded.error->GetInformationOnErrorType()) + "\n\n";
        blocks += recorded.request + "\n" + recorded.diagnostic + "\n";
        if (recorded.times > 1)
            blocks += "Recorded " + KryUnicodeString(std::to_string(recorded.times)) + " times\n";
        blocks += "\n";
    }
    if (const unsigned long long omitted = GetOmittedCount(); omitted > 0) {
        blocks += CurrentDateTime() + " - " + KryUnicodeString(std::to_string(omitted)) +
                  " more errors were left out of the list, which keeps " +
                  KryUnicodeString(std::to_string(kMaxRecordedErrors)) +
                  " and the first of each kind: correct those above, and start again to see the rest\n\n";
    }
    AppendToLog(blocks);
}

// The sequence and the record ids run on, so a repeat noted before the flush finds no entry
// afterwards and cannot be mistaken for a later one.
void QoSUIErrorHandler::FlushErrors() {
    std::vector<Recorded> forgotten;
    const std::scoped_lock lock(m_mutex);
    std::swap(forgotten, m_errors);
    m_buildStart = m_sequence + 1;
    m_omitted = 0;
}

void QoSUIErrorHandler::AppendToLog(const KryUnicodeString& iText) const {
    // A log that cannot be written must not stop a scenario, and there is nowhere left to say so.
    const std::scoped_lock lock(m_logMutex);
    KryAppendToFile(m_logPath, iText.Utf8());
}

void qoRecordInvalidElement(const KryUnicodeString& iWhat, const KryUnicodeString& iElementPath,
                            const KryUnicodeString& iLocation, const KryUnicodeString& iValue) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        // The first two texts fill the request and the other four the diagnostic, which is why the
        // path and the kind are each passed twice.
        handler->RecordError(QoSUIErrorKey::kInvalidElement, KryErrorType::Critical, 2, 4, iWhat, iElementPath,
                             iElementPath, iLocation, iValue, iWhat);
    }
}
