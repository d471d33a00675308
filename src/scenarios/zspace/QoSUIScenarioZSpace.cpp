/*
 * Runs a stereo desk with tracked glasses and a stylus on a viewer's main viewpoint. Activate
 * builds the screen, the head and the device watch, then the stereo. UpdateSUIModel turns the
 * glasses' pose into the head's, and CallDirector hands head and screen to the stereo viewpoint.
 * The stylus's events gather in m_stylus, which NavigationInteractions turns into a move, a
 * scaling or a pointing. Poses pass from the tracking system's frame to the screen's, then to the
 * scene's through the mapping taken from the desktop camera. Deactivate and a failed Activate both
 * end in Dismantle.
 */
#include "scenarios/zspace/QoSUIScenarioZSpace.h"

#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "core/services/QoSUIServices.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"
#include "platform/devcore/QoZSpaceIDs.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIScreenServices.h"
#include "rendering/stereo/desk/QoBoxRepresentation.h"
#include "rendering/stereo/desk/QoStereoViewpoint.h"
#include "scenarios/QoSUIDeviceOpening.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "selection/stylus/QoSUI3DPointer.h"

#include <cmath>

namespace {

// The screen's size shares its unit with kTrackingOrigin and the tracker poses, since they meet in
// one frame and CaptureVirtualMapping divides by the height.
constexpr float kScreenWidth = 525.0F;
constexpr float kScreenHeight = 297.0F;
constexpr float kViewboxDepth = 200.0F;
constexpr double kTiltAngle = KryPI / 6.0;
constexpr const char* kMonitorName = "IFZ";
constexpr const char* kTrackerService = "Tracker0";
constexpr const char* kGlassesTracker = "its tracker 0, the glasses";
constexpr const char* kGlassesMove = "the view of the desk";
constexpr const char* kStylusTracker = "its tracker 1, the stylus";
constexpr const char* kStylusMoves = "the stylus's pointer";
constexpr const char* kDeskScreen = "the screen of the desk";
constexpr QoAtomicID kStylusChannel = 1;
/// From the screen's centre to the origin of the tracking system, along that system's axes.
constexpr KryMathVector kTrackingOrigin{0.0, 345.0, 222.0};

// This turns by 30 degrees about X and kScreenFromTracking by the remaining 60, so their product
// turns a tracker pose by 90 degrees whatever the tilt is. Changing kTiltAngle therefore moves the
// screen in the room without turning the tracking system there.
const KryMathTransformation kRoomFromScreen = KryMathTransformation::Rotation(kTiltAngle, kAxisX);
// The right factor applies first: a pose is shifted along the tracking axes, then turned into the
// screen's. Swapped, the offset would be read along the screen's axes.
const KryMathTransformation kScreenFromTracking = KryMathTransformation::Rotation(KryPI / 2.0 - kTiltAngle, kAxisX) *
                                                  KryMathTransformation::Translation(kTrackingOrigin);

// Binds the device's channel numbers to the IDs by which the rest of the code asks. The buttons
// are not in left-to-right order: channel 0 is the middle one and channel 2 the left one. The
// tracker numbers are also spelled out in kGlassesTracker and kStylusTracker, so they must change
// together.
QoDeviceDefinition DeviceLayout() {
    return QoDeviceDefinition()
        .AddTracker(0, QoZSpaceTrackerID::Head)
        .AddTracker(kStylusChannel, QoZSpaceTrackerID::Stylus)
        .AddButton(0, QoZSpaceButtonID::Middle)
        .AddButton(1, QoZSpaceButtonID::Right)
        .AddButton(2, QoZSpaceButtonID::Left);
}

/// Whether the desktop camera gives the desk a size to show the scene at; when it does not, the user is told why.
bool IsCameraSeenThroughDesk(const Kry3DViewpoint& iCamera) {
    // The angle is half the vertical one, so a perspective ends short of 90 degrees.
    constexpr double kWidestAngle = 90.0;
    const double angle = iCamera.GetAngle();
    const double focus = iCamera.GetFocusDistance();
    // Returns false so that a check can report and refuse in one statement. Without an error
    // handler the camera is refused all the same, only silently.
    const auto refuse = [](const char* iWhat, const KryUnicodeString& iValue, const char* iWanted) {
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            handler->RecordError(QoSUIErrorKey::kDeskCamera, KryErrorType::Critical, 0, 3, iWhat, iValue, iWanted);
        return false;
    };
    // Written as a negated range so that a NaN, which fails each comparison, is refused too. An
    // angle of 0 would give a scale of 0, and the tangent has no bound near 90.
    if (!(angle > 0.0 && angle < kWidestAngle))
        return refuse("angle", KryUnicodeString::BuildFromNum(angle) + " degrees",
                      "half a vertical angle above 0 and below 90 degrees, such as 30, with Kry3DViewpoint::SetAngle");
    if (!(focus > 0.0 && std::isfinite(focus)))
        return refuse("focus distance", KryUnicodeString::BuildFromNum(focus) + " mm",
                      "a finite distance above 0 mm, with Kry3DViewpoint::SetFocus");
    return true;
}

// Passes the interface's calls on to the scenario by name, so the three methods must keep matching
// signatures there.
template <class Impl, class Interface = QoISUIScenarioZSpace>
class QoISUIScenarioZSpaceTie : public QoISUIScenarioTie<Impl, Interface> {
    HRESULT SwapEyes() override { return this->Target().SwapEyes(); }
    HRESULT ToggleViewbox(unsigned int iState) override { return this->Target().ToggleViewbox(iState); }
    HRESULT ResetViewpoint() override { return this->Target().ResetViewpoint(); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioZSpace, QoSUIScenarioZSpace);

QoSUIScenarioZSpace::QoSUIScenarioZSpace() = default;

QoSUIScenarioZSpace::~QoSUIScenarioZSpace() {
    Deactivate();
}

// The steps follow their needs: StartStereo maps the screen and the head that CreateSUIModel
// makes, and TakeUpDevice builds its pointer on the viewer. m_isActive stays 0 until the end, so
// UpdateSUIModel and CallDirector leave a half-built desk alone.
HRESULT QoSUIScenarioZSpace::Activate(KryVuzViewer* iViewer) {
    if (!QO_CHECK(iViewer))
        return E_INVALIDARG;
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;
    SetVuzViewer(iViewer);
    StartScheduler();
    CreateSUIModel();
    m_grip.Reset();
    InitializeDevices();
    // Dismantle is called directly because Deactivate returns at once while m_isActive is 0. The
    // window needs no restoring here, as it goes full screen only after the stereo has started.
    if (const HRESULT result = StartStereo(); FAILED(result)) {
        Dismantle();
        return result;
    }
    ToggleFullscreen(ScreenMode::FullScreen);
    m_isActive = 1;
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return S_OK;
}

HRESULT QoSUIScenarioZSpace::Deactivate() {
    if (!m_isActive)
        return S_OK;
    // Cleared first, so that a Deactivate which the host calls on hearing of the release below
    // returns at once. The release needs the pointer and the screen, and the stop needs the stereo
    // viewpoint, so both come before Dismantle.
    m_isActive = 0;
    ReleasePointer();
    ToggleFullscreen(ScreenMode::Windowed);
    QO_CHECK(SUCCEEDED(_StereoVp->StopStereoMode()));
    Dismantle();
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    return S_OK;
}

void QoSUIScenarioZSpace::CreateSUIModel() {
    _pSUIInteractionContext = qoMake<QoSUIInteractionContext>();
    const auto environment = qoMake<QoSUIPhysicalEnvironment>();
    _pSUIInteractionContext->SetPhysicalEnvironment(environment.Get());
    _zScreen = qoMake<QoSUIScreen>();
    environment->AddScreen(_zScreen.Get());
    _zScreen->SetPhysicalSize(kScreenWidth, kScreenHeight);
    _zScreen->SetPhysicalLocalMatrix(kRoomFromScreen);

    const auto user = qoMake<QoSUIUser>();
    _pSUIInteractionContext->AddUser(user.Get());
    // Until the glasses give a pose, the head stands where an identity tracker pose would put it:
    // UpdateSUIModel sets this same product times the pose.
    _zHead = qoAdopt(QoSUIServices::CreateSUIHead(user.Get(), kRoomFromScreen * kScreenFromTracking));
    QO_CHECK_AS(_zHead, "Unable to create the Zspace SUI model");
}

void QoSUIScenarioZSpace::InitializeDevices() {
    // The desk starts all the same, with neither its glasses nor its stylus, and takes its device up when it answers.
    const QoVRPNRemoteServiceRequest address{.service = kTrackerService};
    m_deviceWatch = QoSUIDeviceWatch::Create({});
    // The device may answer after this method has returned, so the address is captured by value.
    // The callback holds this object, and Dismantle drops the watch along with the device.
    m_deviceWatch->Open(
        {.name = "The VRPN device of the desk's glasses and stylus (" + qoDescribeAddress(address) + ")",
         .moved = "the view of the desk",
         .open = [address] { return QoDeviceHandle::CreateDeviceHandle(DeviceLayout(), address); }},
        [this](const QoUnknownPtr<QoDeviceHandle>& iDevice) { TakeUpDevice(iDevice); });
}

void QoSUIScenarioZSpace::TakeUpDevice(const QoUnknownPtr<QoDeviceHandle>& iDevice) {
    _zSpaceDevice = iDevice;
    m_eyeSide.emplace(kDeskScreen);
    _SUI3DPointer = std::make_unique<QoSUI3DPointer>(_pVuzViewer);
    m_deviceChanged = KryBexSubscription(_zSpaceDevice, QoDeviceHandleEvents::QoDeviceChanged(),
                                         qoMethodHandler(this, &QoSUIScenarioZSpace::NavigationInteractions));
    // The handlers below write only what an event carries, so the state is read once here. A
    // button already held would otherwise count as up until its next event.
    GetZSpaceStylusState(m_stylus);
    m_stylusButtons = KryBexSubscription(_zSpaceDevice, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                         qoMethodHandler(this, &QoSUIScenarioZSpace::HearStylusButton));
    m_stylusPoses = KryBexSubscription(_zSpaceDevice, QoDeviceHandleEvents::QoDeviceTrackerUpdated(),
                                       qoMethodHandler(this, &QoSUIScenarioZSpace::HearStylusPose));
}

HRESULT QoSUIScenarioZSpace::StartStereo() {
    Kry3DViewpoint* const vp = _pVuzViewer->GetMain3DViewpoint();
    if (!QO_CHECK(vp))
        return E_INVALIDARG;
    // The head drives the camera from now on; the desktop view comes back as it was, or the next activation, which
    // fits the screen to the camera, would place the scene where the head last was.
    m_desktopCamera = qoMake<Kry3DViewpoint>(*vp);
    // Comes before the stereo viewpoint is created, as it must read the desktop camera's own pose,
    // angle and focus. It also gives the screen the virtual matrix on which the box below is
    // built.
    if (!QO_CHECK(SUCCEEDED(CaptureVirtualMapping())))
        return E_FAIL;
    _StereoVp = QoStereoViewpoint::Create(vp);
    if (!QO_CHECK(_StereoVp))
        return E_FAIL;

    auto pBoxRepr = QoBoxRepresentation::Create(_pVuzViewer, _zScreen->GetVirtualGlobalMatrix(), kScreenWidth,
                                                kScreenHeight, kViewboxDepth);
    if (!QO_CHECK(pBoxRepr))
        return E_FAIL;
    // A view box that cannot be set or shown does not fail the activation; the result of
    // StartStereoMode decides that.
    QO_CHECK(SUCCEEDED(_StereoVp->SetViewboxRepresentation(std::move(pBoxRepr))));
    QO_CHECK(SUCCEEDED(_StereoVp->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_ON)));
    return QO_CHECK(SUCCEEDED(_StereoVp->StartStereoMode())) ? S_OK : E_FAIL;
}

HRESULT QoSUIScenarioZSpace::CaptureVirtualMapping() {
    if (!QO_CHECK(_zHead) || !QO_CHECK(_zScreen))
        return E_FAIL;
    const Kry3DViewpoint& camera = *_pVuzViewer->GetMain3DViewpoint();
    if (!IsCameraSeenThroughDesk(camera))
        return E_FAIL;
    // Height of what the camera sees at its focus distance, divided by the screen's height. With a
    // half angle of 30 degrees and a focus distance of 500, that is 0.577 * 2 * 500 / 297, about
    // 1.94: each millimetre on the desk spans 1.94 in the scene.
    const double scale =
        std::tan(camera.GetAngle() * KryDegreeToRadian) * 2.0 * camera.GetFocusDistance() / kScreenHeight;
    if (!QO_CHECK(scale > 0.))
        return E_FAIL;
    const KryMathTransformation screenTransfo = _zScreen->GetPhysicalGlobalMatrix();
    KryMathTransformation screenTransfo_inv;
    if (!QO_CHECK(SUCCEEDED(screenTransfo.ComputeInverse(screenTransfo_inv))))
        return E_FAIL;

    const KryMathTransformation sceneFromTarget(camera.GetPose().GetMatrix(), camera.GetTargetPosition().AsVector());
    // Read from the right: a room point goes into the screen's frame, is scaled about the screen's
    // centre, then is turned like the camera and moved to its target. The screen's centre thus
    // lands on the target. Screen and head must share this mapping, or the eyes would be placed in
    // another space than the screen they look through.
    const KryMathTransformation mapping = sceneFromTarget * KryMathTransformation::Scaling(scale) * screenTransfo_inv;
    _zScreen->SetVirtualMapping(mapping);
    _zHead->SetVirtualMapping(mapping);
    return S_OK;
}

// Also runs after a StartStereo that stopped halfway, so the viewer, its viewpoint and the saved
// camera may each be missing. The stereo viewpoint goes first, so that the desktop camera is
// copied back once nothing drives it.
void QoSUIScenarioZSpace::Dismantle() {
    _StereoVp.reset();
    if (Kry3DViewpoint* const vp = _pVuzViewer ? _pVuzViewer->GetMain3DViewpoint() : nullptr; vp && m_desktopCamera)
        vp->CopyCamera(*m_desktopCamera);
    m_desktopCamera.Reset();
    _SUI3DPointer.reset();
    // Forgotten here so that the next activation does not continue a drag or a press of this one.
    _lastInteractionMode = Interaction_None;
    m_deviceChanged.Reset();
    m_stylusButtons.Reset();
    m_stylusPoses.Reset();
    m_deviceWatch.Reset();
    m_eyeSide.reset();
    _zSpaceDevice.Reset();
    _zHead.Reset();
    _zScreen.Reset();
    _pSUIInteractionContext.Reset();
    StopScheduler();
    // Comes last, since the camera is given back through the viewer above.
    SetVuzViewer(nullptr);
}

// Every failure returns before the head is changed, so the view stays where the glasses were last
// seen.
HRESULT QoSUIScenarioZSpace::UpdateSUIModel() {
    if (!m_isActive)
        return S_OK;
    if (!QO_CHECK(_zHead))
        return E_FAIL;
    // The device watch has told the user of a device that does not answer yet.
    if (!_zSpaceDevice)
        return E_FAIL;
    // The user hears once that the glasses or the stylus are lost, and once that they are back, rather than of every
    // frame. By now the frame's news has come, and a device that went away has said so.
    const bool hasPose =
        m_deviceWatch->NoteTracker(*_zSpaceDevice, QoZSpaceTrackerID::Head, kGlassesTracker, kGlassesMove);
    // Noted before the test of the glasses' pose, so that a lost stylus is reported even while the
    // glasses are lost too.
    m_deviceWatch->NoteTracker(*_zSpaceDevice, QoZSpaceTrackerID::Stylus, kStylusTracker, kStylusMoves);
    KryMathTransformation headPose;
    if (!hasPose || FAILED(_zSpaceDevice->GetTrackerPose(QoZSpaceTrackerID::Head, headPose)))
        return E_FAIL;
    // The glasses' pose goes from the tracking system to the screen, then to the room, the frame
    // in which CreateSUIModel placed the head.
    _zHead->SetPhysicalLocalMatrix(kRoomFromScreen * kScreenFromTracking * headPose);
    return S_OK;
}

HRESULT QoSUIScenarioZSpace::CallDirector() {
    if (!m_isActive)
        return S_OK;
    if (!QO_CHECK(_zHead) || !QO_CHECK(_zScreen) || !QO_CHECK(_StereoVp) || !QO_CHECK(_pVuzViewer))
        return E_FAIL;
    if (!_pVuzViewer->IsFullScreen()) {
        // The window has already left full screen. Recording that first makes ToggleFullscreen
        // return early inside Deactivate, so it neither exits full screen a second time nor sets
        // the window's frame. Nothing below may run afterwards, as Dismantle has released the
        // members it uses.
        m_screenMode = ScreenMode::Windowed;
        Deactivate();
        return S_OK;
    }
    if (_SUI3DPointer)
        _SUI3DPointer->UpdateRepresentation();

    const KryMathTransformation head = _zHead->GetVirtualGlobalMatrix();
    const KryMathTransformation screen = _zScreen->GetVirtualGlobalMatrix();
    const auto [width, height] = _zScreen->PhysicalSize();
    const HRESULT update = _StereoVp->UpdateStereoViewpoint(head, screen, width, height);
    if (!QO_CHECK_AS(SUCCEEDED(update), "SUCCEEDED(_StereoVp->UpdateStereoViewpoint(head, screen, width, height))"))
        return E_FAIL;
    // S_FALSE passes the success check above, and means here that the eyes are not in front of the
    // screen. The watch exists only once a device has been taken up, so a desk without glasses
    // notes nothing.
    if (m_eyeSide)
        m_eyeSide->Note(update == S_FALSE ? QoEyeSide::NotInFront : QoEyeSide::InFront);
    return S_OK;
}

HRESULT QoSUIScenarioZSpace::SwapEyes() {
    if (!QO_CHECK(_StereoVp))
        return E_FAIL;
    _StereoVp->SwapEyes();
    return S_OK;
}

// The argument is ignored: each call steps to the next view box state instead of setting a given
// one.
HRESULT QoSUIScenarioZSpace::ToggleViewbox(unsigned int) {
    if (!QO_CHECK(_StereoVp))
        return E_FAIL;
    return QO_CHECK(SUCCEEDED(_StereoVp->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_NEXT))) ? S_OK : E_FAIL;
}

HRESULT QoSUIScenarioZSpace::ResetViewpoint() {
    // The grip alone changes nothing on the desk until PlaceContext hands its matrix to the
    // interaction context.
    m_grip.Reset();
    return PlaceContext();
}

HRESULT QoSUIScenarioZSpace::ToggleFullscreen(ScreenMode iMode) {
    if (iMode == m_screenMode)
        return S_OK;
    if (iMode == ScreenMode::FullScreen) {
        // Read before entering full screen, since the window's frame is what Windowed puts back
        // later.
        if (const QoOpt<QoMonitorDRECT> frame = QoScreenServices::GetTopLevelFrameRect(_pVuzViewer); QO_CHECK(frame))
            m_windowedFrame = *frame;
        // The result of the second attempt is not looked at, and the mode is recorded as full
        // screen either way. If the viewer is still windowed, CallDirector finds that out and ends
        // the scenario.
        if (FAILED(QoSUIScreenServices::EnterFullScreen(_pVuzViewer, kMonitorName, QoSUIScreenServices::kDefaultMode)))
            QoSUIScreenServices::EnterFullScreen(_pVuzViewer, "", QoSUIScreenServices::kDefaultMode);
        m_screenMode = iMode;
    } else if (iMode == ScreenMode::Windowed) {
        QO_CHECK(SUCCEEDED(QoSUIScreenServices::ExitFullScreen(_pVuzViewer)));
        QO_CHECK(SUCCEEDED(QoScreenServices::SetTopLevelFrameRect(m_windowedFrame, _pVuzViewer)));
        m_screenMode = iMode;
    }
    return S_OK;
}

// Reads the buttons first and stops at the first that fails, leaving the later fields as they
// were. A missing pose is no error, so the buttons read are still of use with S_FALSE.
HRESULT QoSUIScenarioZSpace::GetZSpaceStylusState(QoSUI3DPointerState& oState) const {
    if (!QO_CHECK(SUCCEEDED(_zSpaceDevice->GetButtonState(QoZSpaceButtonID::Middle, oState.P_MIDDLE))))
        return E_FAIL;
    if (!QO_CHECK(SUCCEEDED(_zSpaceDevice->GetButtonState(QoZSpaceButtonID::Left, oState.P_LEFT))))
        return E_FAIL;
    if (!QO_CHECK(SUCCEEDED(_zSpaceDevice->GetButtonState(QoZSpaceButtonID::Right, oState.P_RIGHT))))
        return E_FAIL;
    // Each frame tells the user of a lost stylus.
    return SUCCEEDED(_zSpaceDevice->GetTrackerPose(QoZSpaceTrackerID::Stylus, oState.P_POSE)) ? S_OK : S_FALSE;
}

// Only stores the state; NavigationInteractions acts on it when the device reports its change.
// Other button IDs are ignored.
void QoSUIScenarioZSpace::HearStylusButton(QoButtonEvtArgs& iArgs) {
    const unsigned int state = iArgs.IsPressed() ? 1 : 0;
    if (iArgs.GetID() == QoZSpaceButtonID::Left)
        m_stylus.P_LEFT = state;
    else if (iArgs.GetID() == QoZSpaceButtonID::Middle)
        m_stylus.P_MIDDLE = state;
    else if (iArgs.GetID() == QoZSpaceButtonID::Right)
        m_stylus.P_RIGHT = state;
}

void QoSUIScenarioZSpace::HearStylusPose(QoTrackerEvtArgs& iArgs) {
    if (iArgs.GetID() == QoZSpaceTrackerID::Stylus)
        m_stylus.P_POSE = iArgs.GetPose();
}

// Runs one step of the stylus's interaction for each change event of the device. When the stylus
// is not tracked it returns without touching the mode, so a drag resumes once the pose is back, or
// ends then if its button was let go meanwhile.
void QoSUIScenarioZSpace::NavigationInteractions() {
    if (!QO_CHECK(_zSpaceDevice.Get()))
        return;
    // An unplugged device lets go of its buttons as it loses its stylus, and the window hears no more of the press.
    if (!_zSpaceDevice->IsPlugged()) {
        ReleasePointer();
        return;
    }
    // Each frame tells the user of a lost stylus. A frame raises the updates that it waited for after the device has
    // reported them all: a stylus lost in the last takes back no press of those before it.
    if (!_zSpaceDevice->TrackedAsRaised(QoZSpaceTrackerID::Stylus))
        return;
    // A copy, so that m_stylus stays in the tracking system's frame: converting it in place would
    // apply the transformation again at an event that brought no new pose. The copy also stays
    // valid if the host ends the desk during the call below.
    QoSUI3DPointerState Pointer3DData = m_stylus;
    Pointer3DData.P_POSE = kScreenFromTracking * Pointer3DData.P_POSE;
    const InteractionMode next =
        _lastInteractionMode == Interaction_None ? BeginInteraction(Pointer3DData) : ContinueInteraction(Pointer3DData);
    // The host may have ended the desk when it heard of a press or a release, and the next activation starts afresh.
    if (m_isActive)
        _lastInteractionMode = next;
}

// The left button wins over the right, and both over pointing: with left and middle held, the
// scene moves and the window gets no press. With no button held the pointer still follows the
// stylus, and the mode stays none, so the next event comes here again.
QoSUIScenarioZSpace::InteractionMode QoSUIScenarioZSpace::BeginInteraction(const QoSUI3DPointerState& iStylus) {
    if (iStylus.P_LEFT) {
        // The screen's matrix is taken once and serves for the whole drag, so that placing the
        // context during the move does not disturb how the motion is measured.
        m_grip.BeginMove(iStylus.P_POSE, _zScreen->GetVirtualGlobalMatrix());
        return Interaction_Move;
    }
    if (iStylus.P_RIGHT) {
        m_grip.BeginScale(iStylus.P_POSE);
        return Interaction_Scale;
    }
    // The press is the window's at once, where it was made: a click held still has no event after it but its release.
    Point(iStylus);
    return iStylus.P_MIDDLE ? Interaction_3DPointer : Interaction_None;
}

// Only the button that began a mode keeps it going. If right is pressed during a move, nothing
// changes; the event that releases left returns none, and the next event, with right still held,
// begins the scaling.
QoSUIScenarioZSpace::InteractionMode QoSUIScenarioZSpace::ContinueInteraction(const QoSUI3DPointerState& iStylus) {
    if (_lastInteractionMode == Interaction_Move && iStylus.P_LEFT) {
        m_grip.Move(iStylus.P_POSE);
        PlaceContext();
    } else if (_lastInteractionMode == Interaction_Scale && iStylus.P_RIGHT) {
        m_grip.Scale(iStylus.P_POSE);
        PlaceContext();
    } else if (_lastInteractionMode == Interaction_3DPointer) {
        // The release ends the pointing, and is the window's too.
        Point(iStylus);
        if (!iStylus.P_MIDDLE)
            return Interaction_None;
    } else {
        return Interaction_None;
    }
    return _lastInteractionMode;
}

void QoSUIScenarioZSpace::ReleasePointer() {
    if (_lastInteractionMode != Interaction_3DPointer)
        return;
    // Changed first, since the host may end the desk when it hears of the release.
    _lastInteractionMode = Interaction_None;
    // Built from the last state handed to the window, not from m_stylus, so the release comes at
    // the last pointed pose even when the device is gone.
    QoSUI3DPointerState released = m_pointed;
    released.P_MIDDLE = 0;
    Point(released);
}

void QoSUIScenarioZSpace::Point(QoSUI3DPointerState iStylus) {
    // Kept before the conversion to the scene, because ReleasePointer passes it through here again
    // and it must be converted just once, with the screen's matrix of that moment.
    m_pointed = iStylus;
    iStylus.P_POSE = _zScreen->GetVirtualGlobalMatrix() * iStylus.P_POSE;
    if (QO_CHECK(_SUI3DPointer))
        _SUI3DPointer->SendStylusEvent(iStylus);
}

// Sets the grip's whole placement rather than a step, so repeating the call with an unchanged grip
// asks for the same position.
HRESULT QoSUIScenarioZSpace::PlaceContext() {
    const HRESULT result =
        QoSUIServices::SetInteractionContextPosition(_pSUIInteractionContext.Get(), m_grip.SceneFromRoom());
    QO_CHECK_AS(SUCCEEDED(result), "SUCCEEDED(QoSUIServices::SetInteractionContextPosition(_pSUIInteractionContext, "
                                   "_customGlobalTransfo * InteractionScaleTransfo))");
    return result;
}
