#pragma once

#include "platform/objkit/Result.h"
#include "platform/syskit/KryUnicodeString.h"

#include <string>

/// Writes a text file (UTF-8). The text reaches the disk in one piece, when the file is closed.
class QoTextFile {
public:
    enum class Mode {
        Replace, ///< "w"; a failure leaves the old file whole
        Append   ///< "a+"
    };

    QoTextFile(KryUnicodeString iPath, Mode iMode) : m_path(std::move(iPath)), m_mode(iMode) {}
    ~QoTextFile() { Close(); }
    QoTextFile(const QoTextFile&) = delete;
    QoTextFile& operator=(const QoTextFile&) = delete;

    void Write(const KryUnicodeString& iText) { m_text += iText.Utf8(); }

    /// E_FAIL when the file could not be written; S_FALSE when it was closed already.
    HRESULT Close();

private:
    KryUnicodeString m_path;
    Mode m_mode;
    std::string m_text;
    bool m_isOpen = true;
};
