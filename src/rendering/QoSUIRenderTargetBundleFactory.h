#pragma once

#include "platform/objkit/QoWeakPtr.h"

#include <vector>

class KryVuzViewer;
class QoSUIBehaviour;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Builds the Multipipe render target bundle of a scenario, with its four render toggles.
class QoSUIRenderTargetBundleFactory final : public QoRefCounted {
public:
    static QoUnknownPtr<QoSUIRenderTargetBundleFactory> Create(KryVuzViewer* iViewer,
                                                               QoUnknownPtr<QoSUIInteractionContext> iIC);

    /// Whether the desktop mirrors the headset's picture.
    void MirrorWindow(bool iOn) { m_mirrorWindow = iOn; }
    void Highlight(bool iOn) { m_highlight = iOn; }
    void Prehighlight(bool iOn) { m_prehighlight = iOn; }
    /// Whether the ground of the surroundings stays where the desktop shows it.
    void GroundLock(bool iOn) { m_groundLock = iOn; }
    /// Whether the desktop's own view goes on being drawn.
    void MasterRendering(bool iOn) { m_masterRendering = iOn; }
    void AsynchronousRendering(bool iOn) { m_asynchronousRendering = iOn; }
    void OpenXR(bool iOn) { m_openXR = iOn; }

    /// A new bundle, not yet activated; null once the viewer is gone. If any toggle cannot be made, it has none.
    QoUnknownPtr<QoSUIRenderTargetBundle> Build() const;

private:
    QoSUIRenderTargetBundleFactory(KryVuzViewer* iViewer, QoUnknownPtr<QoSUIInteractionContext> iIC);

    std::vector<QoUnknownPtr<QoSUIBehaviour>>
    BuildToggles(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle) const;

    bool m_mirrorWindow = false;
    bool m_highlight = true;
    bool m_prehighlight = true;
    bool m_groundLock = false;
    bool m_masterRendering = false;
    bool m_asynchronousRendering = false;
    bool m_openXR = false;
    QoWeakPtr<KryVuzViewer> m_viewer;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
};
