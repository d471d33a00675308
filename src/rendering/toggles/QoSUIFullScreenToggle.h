#pragma once

#include "core/QoSUIBehaviour.h"

class KryVuzViewer;

/// Holds a viewer in full screen. It takes no credit for full screen that it did not enter itself: it then stays
/// inactive. If the user leaves full screen first, deactivation has nothing to undo and leaves it active.
class QoSUIFullScreenToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIFullScreenToggle, QoSUIBehaviour)

public:
    /// @param iMonitorName the viewer's own monitor serves when it is empty or unknown
    /// @param iFullScreenMode see QoSUIScreenServices::EnterFullScreen
    QoSUIFullScreenToggle(KryVuzViewer* iVuzViewer, KryUnicodeString iMonitorName, int iFullScreenMode);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

private:
    QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    KryUnicodeString m_monitorName;
    int m_fullScreenMode;
};
