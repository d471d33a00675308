#pragma once

#include "core/QoSUIBehaviour.h"
#include "rendering/stereo/QoStereoSpecs.h"
#include "rendering/stereo/updaters/QoStereoUpdater.h"

class QoSUIRenderTargetBundle;
class QoUpdateStereoActive;
class QoUpdateStereoHolo;
class QoUpdateStereoLeftRight;
class QoUpdateStereoNone;
class QoUpdateStereoSideBySide;
class QoVRDisplay;

/// Keeps the viewpoints of every display in step with the model. Screen i goes with display i, so after each activation
/// it waits until the bundle has as many displays as there are screens.
class QoSUIViewpointsUpdateBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIViewpointsUpdateBehaviour, QoSUIBehaviour)

public:
    using Screens = std::vector<QoUnknownPtr<QoSUIScreen>>;

    /// Drives none of the screens until a setter below says how.
    static QoUnknownPtr<QoSUIViewpointsUpdateBehaviour>
    Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, Screens iScreens);

    /// Drives all the model's screens, each as its stereoscopy mode asks.
    static QoUnknownPtr<QoSUIViewpointsUpdateBehaviour>
    Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    /// @{
    /// Ignored while active.
    void SetHoloScreen(const QoUnknownPtr<QoSUIScreen>& iScreen);
    void SetSideBySideSpec(const QoUnknownPtr<QoSUIHead>& iHead, const QoUnknownPtr<QoSUIScreen>& iScreen,
                           const QoDeviceComponent& iEyeTracker);
    /// @}

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    using Displays = std::vector<QoVRDisplay>;

    QoSUIViewpointsUpdateBehaviour(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget, Screens iScreens);

    bool Build();
    void BuildSingleUpdaters(const Displays& iDisplays);

    template <class Updater>
    std::vector<QoUnknownPtr<Updater>> BuildUpdaters(const Displays& iDisplays,
                                                     const std::vector<QoStereoSpecs::OneScreen>& iSpecs) const;

    /// Null for a screen that is not in the list.
    const QoVRDisplay* DisplayOf(const Displays& iDisplays, const QoUnknownPtr<QoSUIScreen>& iScreen) const;

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    Screens m_screens;
    QoStereoSpecs m_specs;
    bool m_isBuilt = false;
    /// Of every screen that an updater has watched, for the updaters built after it.
    QoEyeSideWatches m_watches;
    QoUnknownPtr<QoUpdateStereoSideBySide> m_sideBySide;
    QoUnknownPtr<QoUpdateStereoHolo> m_holo;
    std::vector<QoUnknownPtr<QoUpdateStereoActive>> m_active;
    std::vector<QoUnknownPtr<QoUpdateStereoNone>> m_mono;
    QoUnknownPtr<QoUpdateStereoLeftRight> m_leftRight;
};
