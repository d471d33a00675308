/*
 * Turns the tablet's motion into an off-axis view through its screen. At each update,
 * UpdateSUIModel reads the sensor, turns the physical screen and gives the head the opposite turn,
 * and CallDirector then derives the eye, the angle and the clipping planes from where the head
 * stands. In the other direction, a viewpoint that a tool has changed comes in through
 * ViewpointModified, which places the room from it; m_guard tells the two directions apart.
 */
#include "scenarios/tablets/QoSUIScenarioWindowBox.h"

#include "configuration/QoSUISettings.h"
#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIScenarioEventSubscriber.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/mathcore/KryTolerance.h"
#include "rendering/stereo/desk/QoBoxRepresentation.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "scenarios/tablets/QoDlgDeviceOrientation.h"
#include "scenarios/tablets/QoTabletSensor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kScreenWidth = 234.0;
constexpr double kScreenHeight = 132.0;
constexpr double kHeadDistance = 330.0;
constexpr float kOrientationThreshold = 0.5F;
constexpr float kGravityThreshold = 0.8F;
constexpr float kFarPlaneSlack = 1.1F;
constexpr VisBackgroundColor kBackgroundColor{0.3F, 0.3F, 0.3F};

/// The way that is up in the picture, in the tablet's own frame.
KryMathVector PictureUp() {
    switch (QoDlgDeviceOrientation_GetOrientation()) {
    case QoScreenOrientation::Landscape:
        return kAxisY;
    case QoScreenOrientation::LandscapeFlipped:
        return -kAxisY;
    case QoScreenOrientation::PortraitFlipped:
        return -kAxisX;
    default:
        return kAxisX;
    }
}

KryMath3x3Matrix PictureFromTablet() {
    const KryMathVector up = PictureUp();
    return KryMath3x3Matrix(up.Cross(kAxisZ), up, kAxisZ).Transposed();
}

/// The direction in which the middle of an off-axis picture is seen.
KryMathVector MeanSight(const Kry3DViewpoint& iViewpoint, const VisViewport& iViewport) {
    const auto left = iViewpoint.ComputeModelFromPixel({0.0, iViewport.height / 2.0}, iViewport);
    const auto right = iViewpoint.ComputeModelFromPixel({iViewport.width, iViewport.height / 2.0}, iViewport);
    return (left.through - left.origin) + (right.through - right.origin);
}

template <class Impl, class Interface = QoISUIScenarioWindowBox>
class QoISUIScenarioWindowBoxTie : public QoISUIScenarioTie<Impl, Interface> {
    HRESULT SetMode(QoISUIScenarioWindowBox::Mode iMode) override { return this->Target().SetMode(iMode); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioWindowBox, QoSUIScenarioWindowBox);

QoSUIScenarioWindowBox::QoSUIScenarioWindowBox() : m_rotationThreshold(kOrientationThreshold) {}

QoSUIScenarioWindowBox::~QoSUIScenarioWindowBox() {
    Deactivate();
}

HRESULT QoSUIScenarioWindowBox::SetMode(Mode iMode) {
    m_mode = iMode;
    // An unsupported mode is stored as well, and the call still returns S_OK. The threshold stays
    // as it was, and TurnScreen leaves the screen alone.
    if (iMode == Mode::DeviceOrientation)
        m_rotationThreshold = kOrientationThreshold;
    else if (iMode == Mode::GravityTilt)
        m_rotationThreshold = kGravityThreshold;
    else
        qoRecordRefusedSetting("SetMode", KryUnicodeString::BuildFromNum(static_cast<std::uint32_t>(iMode)),
                               "Mode::GravityTilt or Mode::DeviceOrientation", "the screen stops turning");
    return S_OK;
}

HRESULT QoSUIScenarioWindowBox::Validate() {
    if (!QO_CHECK(!IsActive())) {
        QO_REPORT("Cannot validate an active Scenario.");
        return E_UNEXPECTED;
    }
    const HRESULT result = CreateMotionDevice();
    m_hMotionDevice.Reset();
    return result;
}

HRESULT QoSUIScenarioWindowBox::Activate(KryVuzViewer* iViewer) {
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!QO_CHECK_AS(iViewer, "_pVuzViewer"))
        return E_FAIL;
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;
    _pMain3DViewpoint = iViewer->GetMain3DViewpoint();
    if (!QO_CHECK(_pMain3DViewpoint))
        return E_UNEXPECTED;

    // The refusals all lie above, so a rejected activation has locked and started nothing. The
    // lock precedes CreateBox because the box and PictureUp both ask for the orientation and must
    // get the same answer.
    QoDlgDeviceOrientation_LockOrientation();
    SetVuzViewer(iViewer);
    StartScheduler();
    CreateSUIModel();
    // A tablet whose sensor does not answer yet shows the box unturned, until it does.
    m_deviceWatch = QoSUIDeviceWatch::Create({});
    m_deviceWatch->Open(qoLocalMotionSensor("The tablet's motion sensor", "the view through the tablet"),
                        [this](const QoUnknownPtr<QoDeviceHandle>& iDevice) { m_hMotionDevice = iDevice; });

    m_gravityMode.Suspend(*_pMain3DViewpoint);
    m_wasParallel = _pMain3DViewpoint->GetProjectionType() == KryProjectionType::Parallel;
    if (m_wasParallel)
        _pMain3DViewpoint->SetProjectionType(KryProjectionType::Perspective);
    // The order matters: CreateBox sets the sizes that ViewAngle uses, SetUpViewpoint reframes
    // with that angle, and only then is the focus distance read. With the head at 330 and a half
    // depth of 66, a focus distance of 792 gives 792 / 396 = 2 scene units per millimetre.
    CreateBox();
    SetUpViewpoint();
    m_focusRatio = _pMain3DViewpoint->GetFocusDistance() / (m_halfDepth + static_cast<float>(HeadPosition().z));
    m_guard = Guard::FirstFrame;
    m_isActive = 1;
    return S_OK;
}

HRESULT QoSUIScenarioWindowBox::Deactivate() {
    if (!m_isActive)
        return S_OK;
    m_isActive = 0;
    QoDlgDeviceOrientation_UnlockOrientation();
    if (!QO_CHECK(_pMain3DViewpoint))
        return E_UNEXPECTED;

    m_gravityMode.Restore(*_pMain3DViewpoint);
    if (std::exchange(m_wasParallel, false))
        _pMain3DViewpoint->SetProjectionType(KryProjectionType::Parallel);
    // Needs the viewer and the viewpoint, so it precedes their release. Until it removes the
    // callback, a changed viewpoint can still reach ViewpointModified, which uses the box and the
    // interaction context.
    RestoreViewer();
    m_box.reset();
    m_deviceWatch.Reset();
    m_hMotionDevice.Reset();
    _pMain3DViewpoint = nullptr;
    _pSUITabletScreen.Reset();
    _pSUIHead.Reset();
    _pSUIInteractionContext.Reset();
    StopScheduler();
    SetVuzViewer(nullptr);
    return S_OK;
}

void QoSUIScenarioWindowBox::CreateSUIModel() {
    _pSUIInteractionContext = qoMake<QoSUIInteractionContext>();
    const auto user = qoMake<QoSUIUser>();
    _pSUIHead = qoMake<QoSUIHead>();
    user->SetHead(_pSUIHead.Get());
    _pSUIHead->SetPhysicalLocalMatrix(KryMathTransformation::Translation(kAxisZ * kHeadDistance));
    _pSUIInteractionContext->AddUser(user.Get());

    const auto environment = qoMake<QoSUIPhysicalEnvironment>();
    _pSUIInteractionContext->SetPhysicalEnvironment(environment.Get());
    _pSUITabletScreen = qoMake<QoSUIScreen>();
    environment->AddScreen(_pSUITabletScreen.Get());
    _pSUITabletScreen->SetPhysicalSize(kScreenWidth, kScreenHeight);
}

HRESULT QoSUIScenarioWindowBox::CreateMotionDevice() {
    m_hMotionDevice = QoDevicesFactory::CreateQoMotionDevice();
    return QO_CHECK(m_hMotionDevice) ? S_OK : E_FAIL;
}

void QoSUIScenarioWindowBox::CreateBox() {
    const QoScreenOrientation orientation = QoDlgDeviceOrientation_GetOrientation();
    const bool isLandscape =
        orientation == QoScreenOrientation::Landscape || orientation == QoScreenOrientation::LandscapeFlipped;
    const auto [width, height] = _pSUITabletScreen->PhysicalSize();
    m_visibleSize = static_cast<float>(isLandscape ? width : height);
    m_halfDepth = static_cast<float>(height / 2.0);
    // The box is as wide as the screen is high, whatever the orientation.
    m_box = QoBoxRepresentation::Create(_pVuzViewer, _pSUITabletScreen->GetVirtualGlobalMatrix(),
                                        static_cast<float>(height), static_cast<float>(width), m_halfDepth);
}

void QoSUIScenarioWindowBox::SetUpViewpoint() {
    Kry3DViewpoint& viewpoint = *_pMain3DViewpoint;
    viewpoint.SetAngle(ViewAngle());
    viewpoint.Reframe(_pVuzViewer->GetViewport());
    viewpoint.SetNearFar();
    viewpoint.SetProjectionDirectionAs(viewpoint.GetSightDirection());

    m_pushedEnvironment = _pVuzViewer->PushInfiniteEnvironment("None");
    _pVuzViewer->SetGraduatedBackground(false);
    m_savedBackgroundColor = _pVuzViewer->GetBackgroundColor();
    _pVuzViewer->SetBackgroundColor(kBackgroundColor);
    viewpoint.UseExplicitNearFar(true);

    // Places the room and the box once by hand, since the callback below reports only later
    // changes.
    ViewpointModified();
    _pScenarioEventSubscriber = qoMake<QoSUIScenarioEventSubscriber>(this);
    m_viewpointCallback = _pScenarioEventSubscriber->AddCallback(
        &viewpoint, KryViewpoint::VIEWPOINT_MODIFIED,
        [subscriber = _pScenarioEventSubscriber.Get()](KryNotification*) { subscriber->OnViewpointModified(); });
}

void QoSUIScenarioWindowBox::RestoreViewer() {
    Kry3DViewpoint& viewpoint = *_pMain3DViewpoint;
    // The callback holds a bare pointer to the subscriber, so it must be gone before the
    // subscriber is released.
    RemoveCallback(&viewpoint, m_viewpointCallback);
    _pScenarioEventSubscriber.Reset();

    // Measured while the off-axis projection still applies, because the reset changes what the
    // edge pixels show. The viewer is then left looking where the middle of the picture was.
    const KryMathVector sight = MeanSight(viewpoint, _pVuzViewer->GetViewport());
    viewpoint.ResetProjectionDirection();
    viewpoint.SetSightDirection(sight);

    // Only the entry that this scenario pushed: the host may have pushed environments of its own since.
    if (const unsigned int pushed = std::exchange(m_pushedEnvironment, kNothingPushed); pushed != kNothingPushed)
        _pVuzViewer->PopInfiniteEnvironment(pushed);
    _pVuzViewer->SetGraduatedBackground(true);
    _pVuzViewer->SetBackgroundColor(m_savedBackgroundColor);
    viewpoint.UseExplicitNearFar(false);
}

// Fails while there is no sensor or no pose, and the mappings then stay as they were. Otherwise
// the screen's turn is undone for both entities: if the tablet turns by 10 degrees about its
// upright axis, the head moves from 330 straight ahead to 57.3 aside and 325.0 in front.
HRESULT QoSUIScenarioWindowBox::UpdateSUIModel() {
    if (FAILED(TurnScreen()))
        return E_FAIL;
    // The screen keeps its place in the scene; it is the head that swings round it.
    const KryMathTransformation screenFromRoom =
        KryMathTransformation(_pSUITabletScreen->GetPhysicalLocalMatrix().GetMatrix()).Inverse();
    _pSUITabletScreen->SetVirtualMapping(screenFromRoom);
    _pSUIHead->SetVirtualMapping(screenFromRoom);
    return S_OK;
}

HRESULT QoSUIScenarioWindowBox::TurnScreen() {
    if (!QO_CHECK(_pSUITabletScreen))
        return E_UNEXPECTED;
    // The device watch has told the user of a sensor that does not answer yet.
    if (!m_hMotionDevice)
        return E_UNEXPECTED;
    if (m_mode != Mode::DeviceOrientation && m_mode != Mode::GravityTilt)
        return S_OK;
    const QoOpt<KryMathTransformation> pose =
        m_mode == Mode::DeviceOrientation ? NextPoseFromOrientation() : PoseFromGravity();
    if (!pose)
        return E_FAIL;
    // A pose past the threshold is dropped and the screen holds its last one, yet the call
    // succeeds. In the orientation mode the dropped turn is not made up later: with the screen at
    // 28 degrees, 2 more are refused, and turning back by 2 gives 26 at once.
    if (double angle = 0.0; pose->IsRotation(angle) && std::abs(angle) < m_rotationThreshold)
        _pSUITabletScreen->SetPhysicalLocalMatrix(*pose);
    return S_OK;
}

// Adds the turn since the last answer to the screen's pose. Without an answer the pose is returned
// unchanged and m_previousOrientation is kept, so the next answer covers the whole gap.
KryMathTransformation QoSUIScenarioWindowBox::NextPoseFromOrientation() {
    const QoOpt<KryMathTransformation> orientation = qoSensorOrientation(m_hMotionDevice);
    if (!orientation)
        return _pSUITabletScreen->GetPhysicalLocalMatrix();
    const KryMathTransformation turn = *orientation * std::exchange(m_previousOrientation, *orientation).Inverse();
    return _pSUITabletScreen->GetPhysicalLocalMatrix() * turn;
}

QoOpt<KryMathTransformation> QoSUIScenarioWindowBox::PoseFromGravity() const {
    // At rest the tablet is taken to lean back by 45 degrees.
    const KryMathVector gravityAtRest = -PictureUp() - kAxisZ;
    const KryMathVector gravity = m_hMotionDevice->GetGravity();
    // For unit vectors the cross product gives the axis, and its length is the sine of the angle.
    // In landscape, rest is (0, -0.707, -0.707); a tablet held upright has gravity (0, -1, 0), so
    // the length is 0.707 and the angle 0.785 radians, just inside the threshold of 0.8.
    const KryMathVector axis = gravityAtRest.Normalized().Cross(gravity.Normalized());
    const double tolerance = KryGetDefaultTolerance().EpsilonForRelativeTest();
    // Without gravity, or with gravity along the rest direction, there is no axis to turn about.
    // TurnScreen then fails and the screen keeps its pose.
    if (gravity.Norm() < tolerance || axis.Norm() < tolerance)
        return {};
    return KryMathTransformation::Rotation(-std::asin(static_cast<float>(std::min(axis.Norm(), 1.0))), axis);
}

HRESULT QoSUIScenarioWindowBox::CallDirector() {
    if (!QO_CHECK(_pMain3DViewpoint) || !QO_CHECK(_pSUITabletScreen))
        return E_UNEXPECTED;
    Kry3DViewpoint& viewpoint = *_pMain3DViewpoint;
    const KryMathPoint head = HeadPosition();
    const auto headDistance = static_cast<float>(head.z);
    const KryMathTransformation sceneFromScreen = _pSUITabletScreen->GetVirtualGlobalMatrix();
    const KryMathPoint eye = sceneFromScreen * head;

    _pVuzViewer->Redraw();
    viewpoint.BeginModification();
    // The near plane lies at the screen and the far plane behind the box, with a tenth to spare.
    // With a ratio of 2 and the head at 330, near is 660 and far is (132 + 330) * 2 * 1.1 =
    // 1016.4.
    viewpoint.SetExplicitNearFar(m_focusRatio * headDistance,
                                 (2.0F * m_halfDepth + headDistance) * m_focusRatio * kFarPlaneSlack);
    viewpoint.SetAngle(ViewAngle());
    viewpoint.SetEyePosition(eye);
    viewpoint.SetProjectionDirectionAs(sceneFromScreen.GetOrigin() - eye);
    // Only the first frame's own change places the room, since the focus ratio was not known before.
    m_guard = m_guard == Guard::FirstFrame ? Guard::Follow : Guard::Ignore;
    viewpoint.EndModification(true);
    // Set back only after the modification has ended, so that the scenario's own change is not
    // taken for a tool's. From here on, a tool's change places the room again.
    m_guard = Guard::Follow;
    return S_OK;
}

HRESULT QoSUIScenarioWindowBox::ViewpointModified() {
    if (m_guard == Guard::Ignore)
        return S_OK;
    _pSUIInteractionContext->SetMatrix(SceneFromRoom());
    m_box->UpdateBoxTransfo(_pSUITabletScreen->GetVirtualGlobalMatrix());
    return S_OK;
}

KryMathTransformation QoSUIScenarioWindowBox::SceneFromRoom() const {
    const Kry3DViewpoint& viewpoint = *_pMain3DViewpoint;
    // Reverses the step in CallDirector that finds the eye from the head. With the head 330
    // straight ahead and a ratio of 2, the centre goes 660 units in front of the eye, and
    // CallDirector gets the same eye back.
    const KryMathPoint screenCenter =
        viewpoint.GetEyePosition() +
        viewpoint.GetProjectionDirection() * (HeadPosition().AsVector().Norm() * m_focusRatio);
    return KryMathTransformation(viewpoint.GetPose().GetMatrix() * PictureFromTablet() * m_focusRatio,
                                 screenCenter.AsVector());
}

KryMathPoint QoSUIScenarioWindowBox::HeadPosition() const {
    return (_pSUIHead->GetVirtualMapping() * _pSUIHead->GetPhysicalLocalMatrix()).GetOrigin();
}

float QoSUIScenarioWindowBox::ViewAngle() const {
    const KryMathPoint head = HeadPosition();
    if (!(static_cast<float>(head.AsVector().Norm()) > 0.0F))
        return 0.0F;
    // In landscape atan(234 / 660) gives 19.5 degrees, and in portrait atan(132 / 660) gives 11.3.
    // The absolute value keeps the angle positive for a head behind the screen.
    return static_cast<float>(std::abs(std::atan(m_visibleSize / (2.0 * head.z))) * KryRadianToDegree);
}
