#pragma once

#include "core/QoSUIScenario.h"
#include "platform/devcore/render/QoScreenServices.h"
#include "platform/uitools/KryBexSubscription.h"
#include "rendering/stereo/QoEyeSideWatch.h"
#include "scenarios/zspace/QoZSpaceSceneGrip.h"

#include <cstdint>
#include <memory>
#include <optional>

class QoSUI3DPointer;
class QoSUIDeviceWatch;
class QoSUIHead;
class QoSUIScreen;
class QoStereoViewpoint;
struct QoSUI3DPointerState;

/// Drives a tilted stereo desk display through the viewer's main viewpoint, in full screen. The stylus moves the scene
/// with its left button, scales it with its right one, and otherwise points. Leaving full screen ends the scenario.
class QoSUIScenarioZSpace final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioZSpace, QoSUIScenario)

public:
    enum class ScreenMode : std::uint32_t { FullScreen = 0, Windowed = 1 };

    QoSUIScenarioZSpace();
    ~QoSUIScenarioZSpace() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;

    HRESULT SwapEyes();
    HRESULT ToggleViewbox(unsigned int iUnused);
    HRESULT ResetViewpoint();
    HRESULT ToggleFullscreen(ScreenMode iMode);

private:
    enum InteractionMode { Interaction_None, Interaction_Move, Interaction_Scale, Interaction_3DPointer };

    void CreateSUIModel();
    void InitializeDevices();
    HRESULT StartStereo();

    /// Fits the screen to what the desktop camera shows at its focus distance.
    HRESULT CaptureVirtualMapping();

    /// Releases what Activate built, and lets go of the viewer.
    void Dismantle();

    /// S_FALSE while the stylus gives no pose.
    HRESULT GetZSpaceStylusState(QoSUI3DPointerState& oState) const;
    void NavigationInteractions();
    /// @{
    /// The stylus is posed in the screen's frame. An answer is the mode for the next device event.
    InteractionMode BeginInteraction(const QoSUI3DPointerState& iStylus);
    InteractionMode ContinueInteraction(const QoSUI3DPointerState& iStylus);
    void Point(QoSUI3DPointerState iStylus);
    /// @}
    HRESULT PlaceContext();

    KryBexSubscription m_deviceChanged;
    QoUnknownPtr<QoDeviceHandle> _zSpaceDevice;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< with the device
    std::optional<QoEyeSideWatch> m_eyeSide;      ///< with the device
    std::unique_ptr<QoSUI3DPointer> _SUI3DPointer;
    QoUnknownPtr<QoSUIScreen> _zScreen;
    QoUnknownPtr<QoSUIHead> _zHead;
    std::unique_ptr<QoStereoViewpoint> _StereoVp;
    QoZSpaceSceneGrip m_grip;
    ScreenMode m_screenMode = ScreenMode::Windowed;
    QoMonitorDRECT m_windowedFrame;
    InteractionMode _lastInteractionMode = Interaction_None;
};
