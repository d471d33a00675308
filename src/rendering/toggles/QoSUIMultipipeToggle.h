#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/objkit/QoOpt.h"
#include "platform/visbase/multipipe/VisMultipipeConfiguration.h"

#include <vector>

class KryGraphicWindow;
class KryVuzViewer;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class QoVRDisplay;

/// Gives a viewer one display for each screen of the headset or, failing that, of the room, and adds those displays to
/// the render target bundle. It serves one activation.
class QoSUIMultipipeToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIMultipipeToggle, QoSUIBehaviour)

public:
    /// Null without screens, and for active stereo without a pupillary distance.
    static QoUnknownPtr<QoSUIMultipipeToggle> Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                     const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// @{
    /// Handed to the viewer's immersive data on activation.
    void Highlight(bool iOn) { m_highlight = iOn; }
    void Prehighlight(bool iOn) { m_prehighlight = iOn; }
    void MirrorWindow(bool iOn) { m_hmdMirroring = iOn; }
    void OpenXR(bool iOn) { m_openXR = iOn; }
    /// @}

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Adds the displays once the viewer has built their windows, and keeps them in the main viewpoint's style.
    void Step(double iDeltaTime) override;

private:
    /// The size is that of one eye, in pixels.
    struct HeadsetRenderTarget {
        unsigned width = 0;
        unsigned height = 0;
        bool flag = false;
    };

    /// The entries that this toggle pushed on one window, 0 where it pushed none.
    struct PushedOn {
        QoWeakPtr<KryGraphicWindow> window;
        unsigned int highlight = 0;
        unsigned int prehighlight = 0;
    };

    /// The windows are remembered because the bundle drops its displays before it deactivates its toggles, and the
    /// entries because others may have pushed modes of their own on the same windows since.
    struct PushedModes {
        bool highlight = false;
        bool prehighlight = false;
        std::vector<PushedOn> windows;
    };

    static QoUnknownPtr<QoSUIMultipipeToggle> CreateForHeadset(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                                                               const QoUnknownPtr<QoSUIInteractionContext>& iIC);
    static QoUnknownPtr<QoSUIMultipipeToggle> CreateForCave(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                                                            const QoUnknownPtr<QoSUIInteractionContext>& iIC);
    static QoUnknownPtr<QoSUIMultipipeToggle> CreateFrom(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
                                                         const VisMultipipeConfiguration& iMPConf);

    QoSUIMultipipeToggle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iBundle,
                         VisMultipipeConfiguration iConfiguration);

    /// Null after a failed check.
    KryVuzViewer* CheckedViewer() const;
    void ApplyImmersiveFlags(KryGraphicWindow& ioWindow) const;
    bool ApplyHeadsetSettings(const KryGraphicWindow& iWindow) const;
    void PushHighlightModes(KryGraphicWindow& ioWindow, const std::vector<QoVRDisplay>& iDisplays);
    void PopHighlightModes();
    void FollowRenderingStyle(const KryVuzViewer* iViewer, const std::vector<QoVRDisplay>& iDisplays) const;
    void PrepareDisplays(const std::vector<QoVRDisplay>& iDisplays);

    bool m_highlight = true;
    bool m_prehighlight = true;
    bool m_hmdMirroring = false;
    bool m_openXR = false;
    bool m_displaysPrepared = false;
    int m_renderingStyleAtActivation = 0;
    QoOpt<PushedModes> m_pushedModes;                  ///< present once that step has run, even if it pushed nothing
    QoWeakPtr<QoSUIRenderTargetBundle> m_renderBundle; ///< which holds this toggle
    VisMultipipeConfiguration m_configuration;
    bool m_compositor = false;
    QoOpt<HeadsetRenderTarget> m_headsetRenderTarget;
};
