#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryError.h"
#include "platform/syskit/KryUnicodeString.h"

#include <vector>

/// The faults of configurations and set-ups that were found so far, and the log that they are written to.
class QoISUIErrorManager : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIErrorManager, KryBaseUnknown)

public:
    /// Writes the text to the log at once, with a time stamp.
    virtual HRESULT AddMessageInLogFile(const KryUnicodeString& iMessage) = 0;
    /// Writes every recorded error to the log. The errors stay recorded.
    virtual HRESULT SaveInLogFile() = 0;
    /// Forgets the recorded errors.
    virtual void Reset() = 0;
    /// The errors in the list; a repeat of one of them adds none.
    virtual unsigned int GetErrorCount() const = 0;
    /// Fatal when any recorded error is, otherwise critical.
    virtual KryErrorType GetErrorType() const = 0;
    /// One numbered line for each recorded error.
    virtual KryUnicodeString GetErrorMessage() const = 0;
    virtual KryUnicodeString GetLogFilePath() const = 0;

    /// How often the error of the list was recorded, with the repeats of its words counted on it; 0 for one that is
    /// not in the list.
    virtual unsigned long long GetTimesRecorded(const KryError& iError) const = 0;
    /// The errors left out of a full list since the last Reset.
    virtual unsigned long long GetOmittedCount() const = 0;

    /// Replaces the list by the recorded errors, without added references: they are valid until the errors are
    /// forgotten.
    virtual void GetErrorsList(std::vector<KryError*>& oErrors) const = 0;
    /// Replaces the list by the recorded errors, each with a reference of its own, so that they stay valid for as long
    /// as the list holds them, whoever forgets them meanwhile.
    virtual void GetErrorsList(std::vector<QoUnknownPtr<KryError>>& oErrors) const = 0;
};
