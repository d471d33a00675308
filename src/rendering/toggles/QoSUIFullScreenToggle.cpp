/*
 * Activate enters full screen and Deactivate leaves it, with m_activated recording that this
 * object did the entering. The viewer is held weakly, so both check that it still exists.
 */
#include "rendering/toggles/QoSUIFullScreenToggle.h"

#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIScreenServices.h"

QoSUIFullScreenToggle::QoSUIFullScreenToggle(KryVuzViewer* iVuzViewer, KryUnicodeString iMonitorName,
                                             int iFullScreenMode)
    : m_pVuzViewer(iVuzViewer), m_monitorName(std::move(iMonitorName)), m_fullScreenMode(iFullScreenMode) {
    QO_CHECK(m_pVuzViewer);
}

HRESULT QoSUIFullScreenToggle::Activate() {
    if (m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    KryVuzViewer* const viewer = m_pVuzViewer.Get();
    if (viewer->IsFullScreen())
        return S_OK;
    // A failed attempt on the named monitor is followed by one more with an empty name.
    if (FAILED(QoSUIScreenServices::EnterFullScreen(viewer, m_monitorName, m_fullScreenMode)))
        QoSUIScreenServices::EnterFullScreen(viewer, "", m_fullScreenMode);
    // The viewer's own state decides, not the result of either call.
    m_activated = viewer->IsFullScreen();
    return m_activated ? S_OK : E_FAIL;
}

HRESULT QoSUIFullScreenToggle::Deactivate() {
    if (!m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    KryVuzViewer* const viewer = m_pVuzViewer.Get();
    if (viewer->IsFullScreen()) {
        QO_CHECK_AS(SUCCEEDED(QoSUIScreenServices::ExitFullScreen(viewer)),
                    "SUCCEEDED(QoSUIScreenServices::ExitFullScreen(m_pVuzViewer))");
        // Cleared even if leaving failed, which is no more than a failed check.
        m_activated = false;
    }
    return S_OK;
}
