#pragma once

#include "core/QoSUIScenario.h"
#include "platform/devcore/render/QoScreenServices.h"
#include "platform/uitools/KryBexSubscription.h"
#include "rendering/stereo/QoEyeSideWatch.h"
#include "scenarios/zspace/QoZSpaceSceneGrip.h"
#include "selection/stylus/QoSUI3DPointer.h"

#include <cstdint>
#include <memory>
#include <optional>

class Kry3DViewpoint;
class QoButtonEvtArgs;
class QoSUI3DPointer;
class QoSUIDeviceWatch;
class QoSUIHead;
class QoSUIScreen;
class QoStereoViewpoint;
class QoTrackerEvtArgs;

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
    /// Follows the glasses and the stylus of the device, once it answers.
    void TakeUpDevice(const QoUnknownPtr<QoDeviceHandle>& iDevice);
    HRESULT StartStereo();

    /// Fits the screen to what the desktop camera shows at its focus distance.
    HRESULT CaptureVirtualMapping();

    /// Releases what Activate built, and lets go of the viewer.
    void Dismantle();

    /// S_FALSE while the stylus gives no pose.
    HRESULT GetZSpaceStylusState(QoSUI3DPointerState& oState) const;
    /// @{
    /// Keep the stylus as each update of the device left it, which the device's events tell in order, though a frame
    /// may raise several updates after the device has reported them all.
    void HearStylusButton(QoButtonEvtArgs& iArgs);
    void HearStylusPose(QoTrackerEvtArgs& iArgs);
    /// @}
    void NavigationInteractions();
    /// @{
    /// The stylus is posed in the screen's frame. An answer is the mode for the next device event.
    InteractionMode BeginInteraction(const QoSUI3DPointerState& iStylus);
    InteractionMode ContinueInteraction(const QoSUI3DPointerState& iStylus);
    void Point(QoSUI3DPointerState iStylus);
    /// @}
    /// Hands the window the release of a middle-button press that it was given, where the stylus was last pointed,
    /// when the device or the desk ends before the button is let go.
    void ReleasePointer();
    HRESULT PlaceContext();

    KryBexSubscription m_deviceChanged;
    KryBexSubscription m_stylusButtons;
    KryBexSubscription m_stylusPoses;
    QoSUI3DPointerState m_stylus;  ///< in the tracking system's frame, as the device's events have told it so far
    QoSUI3DPointerState m_pointed; ///< in the screen's frame, as last handed to the window
    QoUnknownPtr<QoDeviceHandle> _zSpaceDevice;   ///< once it answers
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< while active
    std::optional<QoEyeSideWatch> m_eyeSide;      ///< with the device
    QoUnknownPtr<Kry3DViewpoint> m_desktopCamera; ///< the main viewpoint's camera before the stereo took it
    std::unique_ptr<QoSUI3DPointer> _SUI3DPointer;
    QoUnknownPtr<QoSUIScreen> _zScreen;
    QoUnknownPtr<QoSUIHead> _zHead;
    std::unique_ptr<QoStereoViewpoint> _StereoVp;
    QoZSpaceSceneGrip m_grip;
    ScreenMode m_screenMode = ScreenMode::Windowed;
    QoMonitorDRECT m_windowedFrame;
    InteractionMode _lastInteractionMode = Interaction_None;
};
