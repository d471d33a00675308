#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryString.h"
#include "platform/syskit/KryUnicodeString.h"

enum class KryErrorType { Critical = 1, Fatal = 2, Warning = 3, Information = 4 };

/// An error for the user. Its two texts are the entries "<key>.Request" (what failed) and "<key>.Diagnostic" (why) of a
/// KryMsgCatalog, which leave out what has no parameter. Where the catalog has none, the key and the parameters stand
/// in, so that nothing is lost.
class KryError : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryError, KryBaseUnknown)

public:
    KryError(KryString iKey, KryString iCatalog) : m_key(std::move(iKey)), m_catalog(std::move(iCatalog)) {}

    virtual QoUnknownPtr<KryError> Clone() const { return qoMake<KryError>(*this); }
    /// Throws a copy, as its own class.
    [[noreturn]] virtual void Raise() const { throw *this; }

    const KryString& GetMsgId() const { return m_key; }

    void SetInformationOnErrorType(KryErrorType iType) { m_type = iType; }
    KryErrorType GetInformationOnErrorType() const { return m_type; }

    void SetNLSRequestParams(KryListValKryUnicodeString iParameters) { m_requestParameters = std::move(iParameters); }
    void SetNLSDiagnosticParams(KryListValKryUnicodeString iParameters) {
        m_diagnosticParameters = std::move(iParameters);
    }

    KryUnicodeString GetNLSRequest() const;
    KryUnicodeString GetNLSDiagnostic() const;

    /// Leaves, for the caller on this thread, the error that explains a failure.
    static void KrySetLastError(const QoUnknownPtr<KryError>& iError);
    /// That error; null when there is none or the result is a success.
    static QoUnknownPtr<KryError> KryGetLastError(HRESULT iResult);
    static void KryCleanLastError();

private:
    /// @param iNote follows the key and the parameters when the catalog has no text
    KryUnicodeString BuildText(const char* iSuffix, const KryListValKryUnicodeString& iParameters,
                               const KryUnicodeString& iNote = {}) const;

    KryString m_key;
    KryString m_catalog;
    KryErrorType m_type = KryErrorType::Critical;
    KryListValKryUnicodeString m_requestParameters;
    KryListValKryUnicodeString m_diagnosticParameters;
};
