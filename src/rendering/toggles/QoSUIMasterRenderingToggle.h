#pragma once

#include "core/QoSUIBehaviour.h"

class KryKeybdEvent;
class KryVuzViewer;
class QoSUIRenderTargetBundle;
class QoVisuEventDispatcher;

/// Decides whether the desktop's own view is drawn beside the immersive displays. While it is active, Control+Shift+J
/// flips that. It applies its mode at construction, and deactivation always switches the desktop's view on.
class QoSUIMasterRenderingToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIMasterRenderingToggle, QoSUIBehaviour)

public:
    enum class Mode { On = 0, Off = 1 };

    static QoUnknownPtr<QoSUIMasterRenderingToggle> Create(KryVuzViewer* iVuzViewer, Mode iMode);
    static QoUnknownPtr<QoSUIMasterRenderingToggle> Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                           bool iMasterRendering);

    QoSUIMasterRenderingToggle(Mode iMode, KryVuzViewer* iVuzViewer);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

    /// Every event counts as handled.
    int KeyboardAction(KryKeybdEvent* i_pEvent);

private:
    void ApplyMode(Mode iMode);

    QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    Mode m_mode = Mode::On;
    QoUnknownPtr<QoVisuEventDispatcher> m_dispatcher;
};
