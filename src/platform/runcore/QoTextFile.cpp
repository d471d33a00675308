/*
 * Writes the gathered text once: the open flag falls first, so a failed write is not retried, even
 * by the destructor.
 */
#include "platform/runcore/QoTextFile.h"

#include "platform/syskit/KryFiles.h"

HRESULT QoTextFile::Close() {
    if (!std::exchange(m_isOpen, false))
        return S_FALSE;
    const KryLibStatus status =
        m_mode == Mode::Replace ? KryReplaceFile(m_path, m_text) : KryAppendToFile(m_path, m_text);
    return status == KryLibSuccess ? S_OK : E_FAIL;
}
