#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/visbase/Kry3DViewpoint.h"

class KryGraphicWindow;
class KryVisInfiniteEnvGroundOverload;
class QoInfiniteEnvBackgroundOverload;
class QoInfiniteEnvLightOverload;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Switches a viewer into immersive rendering, and on deactivation puts back what it changed. It serves one activation.
///
/// It always fixes the lights in the scene, hides the axes, makes the projection a perspective, hides lines behind
/// faces and puts frame rate before quality. The rest depends on its options.
class QoSUIViewerRenderingToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIViewerRenderingToggle, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoSUIViewerRenderingToggle> Create(KryVuzViewer* iVuzViewer);
    /// For the bundle's viewer, with the options that the screen on the user's head asks for.
    static QoUnknownPtr<QoSUIViewerRenderingToggle> Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                           const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// @{
    /// Before activation.
    void AddGroundLock() { m_options.groundLock = true; }
    void AddAsynchronousRendering() { m_options.asynchronousRendering = true; }
    /// @}

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Pushes the overloads of the display windows, as soon as there are any.
    void Step(double iDeltaTime) override;

private:
    struct Options {
        bool noShadows = false;
        bool blackBackground = false; ///< which a see-through display shows as clear
        bool groundLock = false;
        bool asynchronousRendering = false;
    };

    /// What has to be undone. It is never cleared.
    struct Changes {
        bool axisHidden = false;
        bool projectionChanged = false;
        bool clippingSaved = false;
        bool shadowsSwitchedOff = false;
        bool backgroundPushed = false;
        bool groundPushed = false;
        bool zBufferModeSwitchedOn = false;
        bool madeAsynchronous = false;
        bool madeSynchronous = false;
    };

    explicit QoSUIViewerRenderingToggle(KryVuzViewer* iVuzViewer);

    bool PushLight(KryVuzViewer& ioViewer);
    void HideAxis(KryVuzViewer& ioViewer);
    void MakePerspective(Kry3DViewpoint& ioViewpoint);
    void RestoreClipping(Kry3DViewpoint& ioViewpoint) const;
    void SwitchShadowsOff(KryGraphicWindow& ioWindow);
    void SwitchZBufferModeOn(KryGraphicWindow& ioWindow);
    void ChooseSensorUpdateMode(KryGraphicWindow& ioWindow);
    void RestoreCamera(KryVuzViewer& ioViewer) const;
    void RestoreWindow(KryGraphicWindow& ioWindow) const;

    bool PushBackground(const KryGraphicWindow& iWindow);
    void PushGround(const KryGraphicWindow& iWindow);
    void OnBackgroundChanged();

    QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    QoUnknownPtr<QoInfiniteEnvLightOverload> m_pInfiniteEnvLight;
    QoUnknownPtr<QoInfiniteEnvBackgroundOverload> m_pInfiniteEnvBackground;
    QoUnknownPtr<KryVisInfiniteEnvGroundOverload> m_pInfiniteEnvGround;
    KryCallbackId m_backgroundCallback = kNoCallback;
    KryClippingMode m_savedClippingMode = KryClippingMode::Automatic;
    KryNearFar m_savedClippingValues{0.0F, 10000.0F};
    Options m_options;
    Changes m_changes;
};
