#pragma once

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"
#include "platform/runcore/QoClock.h"

#include <memory>

class QoSUIDeviceWatch;
class QoSUIErrorHandler;
class QoSUIHead;
class QoSUIRenderTargetBundle;
class QoSUIScenarioConfiguration;
class QoSUIScreen;
class QoSUITextOverlayBehaviour;
class QoSUIWallViewerSetUp;

/// Drives a projection wall or a desktop wall: the viewer goes to full screen, and its own window and main viewpoint
/// are the one display. It composes itself from its configuration at every activation, and ends when the viewer leaves
/// full screen. It answers QoISUIScenarioWall.
class QoSUIScenarioWall final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioWall, QoSUIScenario)

public:
    using WallMode = QoISUIScenarioWall::WallMode;
    using ScaleMode = QoISUIScenarioWall::ScaleMode;

    /// @param iConfiguration without one, every activation fails
    explicit QoSUIScenarioWall(QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration);
    ~QoSUIScenarioWall() override;

    /// When the model, a device or the mappings fail, the wall stays inactive and gives back the viewer and the
    /// scheduler. When navigation or a behaviour fails, it is active all the same. Both give E_FAIL. It runs in one
    /// viewer at a time: while it is active, another is refused with E_INVALIDARG.
    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override { return S_OK; }

    HRESULT GetWallMode(WallMode& oMode) const { return Copy(m_wallMode, oMode); }
    HRESULT SetWallMode(WallMode iMode) { return Copy(iMode, m_wallMode); }
    HRESULT GetModelScale(double& oScale) const { return Copy(m_modelScale, oScale); }
    HRESULT SetModelScale(double iScale) { return Copy(iScale, m_modelScale); }
    HRESULT GetScaleMode(ScaleMode& oMode) const { return Copy(m_scaleMode, oMode); }
    HRESULT SetScaleMode(ScaleMode iMode) { return Copy(iMode, m_scaleMode); }
    HRESULT GetScreenIndex(unsigned int& oIndex) const { return Copy(m_screenIndex, oIndex); }
    HRESULT SetScreenIndex(unsigned int iIndex) { return Copy(iIndex, m_screenIndex); }

    /// It is stepped last, and deactivated and released with the others.
    void AddBehaviour(QoUnknownPtr<QoSUIBehaviour> iBehaviour);

private:
    /// How far the latest activation came, and so what there is to undo.
    enum class Stage {
        None,
        Composed, ///< the viewer is attached; model, devices and mappings exist
        Complete  ///< the viewer is set up, and the behaviours exist
    };

    template <class T>
    static HRESULT Copy(T iValue, T& oValue) {
        oValue = iValue;
        return S_OK;
    }

    HRESULT GraphicWindowSwap() override;

    /// Goes through with all three parts, so that the user hears of every fault at once.
    bool Compose(QoSUIErrorHandler& ioErrors);
    HRESULT CreateSUIModel();
    void PlaceRoomAtCamera();
    HRESULT CreateDevices(QoSUIErrorHandler& ioErrors);
    void ConfigureViewer();
    HRESULT CreateBehaviours();
    QoUnknownPtr<QoSUIBehaviour> CreateViewpointBehaviour() const;
    bool IsDesktopWallAtFixedScale() const;

    /// Begins a frame, and answers the ticks since this wall's previous one, or since the latest of any wall when
    /// this is the first of its activation.
    double AdvanceFrameTicks();
    void AddDisplay();
    void DrawViewer() const;
    void Dismantle();

    const QoUnknownPtr<QoSUIScenarioConfiguration> m_configuration;
    WallMode m_wallMode = WallMode::Desktop;
    ScaleMode m_scaleMode = ScaleMode::Automatic;
    double m_modelScale = 1.0;
    unsigned int m_screenIndex = 1;
    /// The time of this wall's previous frame in its present activation; 0 before its first. Walls that run side by
    /// side are all stepped in one frame, and each needs the time since its own previous frame.
    QoTicks m_lastFrameTicks = 0;

    Stage m_stage = Stage::None;
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    bool m_hasDisplay = false; ///< from the first frame on
    QoUnknownPtr<QoSUIHead> m_head;
    QoUnknownPtr<QoSUIScreen> m_screen;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< once the devices are open
    std::unique_ptr<QoSUIWallViewerSetUp> m_viewerSetUp;
    QoUnknownPtr<QoSUITextOverlayBehaviour> m_textOverlay; ///< names the navigation mode
};
