/*
 * Switches the one QoScheduler on and off by writing its private running flag and viewer, which
 * StopScheduler clears together.
 */
#include "platform/runcore/QoLauncher.h"

#include "platform/runcore/QoScheduler.h"

#include <utility>

QoLauncher* QoLauncher::GetInstance() {
    static QoLauncher launcher;
    return &launcher;
}

HRESULT QoLauncher::StartScheduler(KryVuzViewer* iViewer, bool iRestart) {
    QoScheduler& scheduler = *QoScheduler::GetInstance();
    if (scheduler.m_isRunning && !iRestart)
        return S_FALSE;
    scheduler.m_isRunning = true;
    scheduler.m_viewer = iViewer;
    return S_OK;
}

HRESULT QoLauncher::StopScheduler() {
    QoScheduler& scheduler = *QoScheduler::GetInstance();
    scheduler.m_viewer = nullptr;
    // The exchange yields the flag's former value, so a second stop answers S_FALSE.
    return std::exchange(scheduler.m_isRunning, false) ? S_OK : S_FALSE;
}
