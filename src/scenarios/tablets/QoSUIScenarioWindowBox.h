#pragma once

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/QoIMotionDevice.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/tablets/QoSavedGravityMode.h"

#include <memory>

class QoBoxRepresentation;
class QoSUIDeviceWatch;
class QoSUIHead;
class QoSUIScreen;

/// Makes a tablet a window into a box behind its screen. The head is taken to stay where it is while the tablet's
/// motion sensor turns the screen, so the view changes as it would through a real window. The viewer's usual tools keep
/// working: each change they make to the main viewpoint places the room anew.
class QoSUIScenarioWindowBox final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioWindowBox, QoSUIScenario)

public:
    using Mode = QoISUIScenarioWindowBox::Mode;

    QoSUIScenarioWindowBox();
    ~QoSUIScenarioWindowBox() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;

    /// Whether there is a motion sensor. Only while inactive.
    HRESULT Validate() override;

    HRESULT SetMode(Mode iMode);

private:
    /// Whether a change of the main viewpoint places the room.
    enum class Guard { FirstFrame, Ignore, Follow };

    /// No viewer entry gives this id.
    static constexpr unsigned int kNothingPushed = 0;

    /// Called only while the model and the box stand.
    HRESULT ViewpointModified() override;

    void CreateSUIModel();
    HRESULT CreateMotionDevice();
    /// Also takes the measures of the screen that the view is computed from.
    void CreateBox();
    void SetUpViewpoint();
    void RestoreViewer();

    HRESULT TurnScreen();
    KryMathTransformation NextPoseFromOrientation();
    QoOpt<KryMathTransformation> PoseFromGravity() const;

    /// In the screen's frame.
    KryMathPoint HeadPosition() const;

    /// Half the angle under which the head sees the screen, in degrees.
    float ViewAngle() const;

    KryMathTransformation SceneFromRoom() const;

    QoIMotionDevice_var m_hMotionDevice;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< while active
    Kry3DViewpoint* _pMain3DViewpoint = nullptr;  ///< the viewer's, while active
    QoUnknownPtr<QoSUIScreen> _pSUITabletScreen;
    QoUnknownPtr<QoSUIHead> _pSUIHead;
    float m_halfDepth = 0.0F;   ///< half of how far the view reaches behind the screen, in millimetres
    float m_visibleSize = 0.0F; ///< the side of the screen that the view angle spans, in millimetres
    std::unique_ptr<QoBoxRepresentation> m_box;
    VisBackgroundColor m_savedBackgroundColor;
    unsigned int m_pushedEnvironment = kNothingPushed; ///< the viewer's entry of the environment that hides its own
    QoSavedGravityMode m_gravityMode;
    float m_rotationThreshold; ///< radians; the screen never turns this far
    float m_focusRatio = 1.0F; ///< units of the scene for one millimetre of the room
    Mode m_mode = Mode::DeviceOrientation;
    bool m_wasParallel = false;
    QoUnknownPtr<QoSUIScenarioEventSubscriber> _pScenarioEventSubscriber;
    KryCallbackId m_viewpointCallback = kNoCallback;
    Guard m_guard = Guard::FirstFrame;
    KryMathTransformation m_previousOrientation;
};
