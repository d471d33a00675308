/*
 * Runs a wall from activation to teardown. Activate attaches the viewer, composes model, devices
 * and mappings from the configuration, then sets the viewer up and starts the behaviours.
 * CallDirector steps those behaviours and draws, once per call, until the viewer leaves full
 * screen. m_stage records how far activation came, and Dismantle undoes just that much, which lets
 * a failed activation, Deactivate and the destructor share it. Wall mode, scale and screen index
 * are put to use during activation, so setting them later does not alter a running wall.
 */
#include "scenarios/wall/QoSUIScenarioWall.h"

#include "avatars/QoSUITrackingBehaviour.h"
#include "configuration/QoSUISettings.h"
#include "core/QoISUIScenarioTie.h"
#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIScenarioEventSubscriber.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/render/QoScreenServices.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/runcore/QoRecordServices.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/QoSUITextOverlayBehaviour.h"
#include "rendering/auditorium/QoSUIAuditoriumBehaviour.h"
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"
#include "scenarios/QoSUIBehaviourLists.h"
#include "scenarios/QoSUIDeviceOpening.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIScenarioLog.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "scenarios/wall/QoSUIWallViewerSetUp.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"

#include <cmath>

namespace {

constexpr const char* kScenarioType = "Immersive Wall";
constexpr VisRect kFallbackMonitor{0, 0, 1920, 1080};

/// The time of the latest frame of any wall, kept between activations.
QoTicks gLastWallFrameTicks = 0;

/// While a record is made or played, frames come only when the wall is whole.
bool IsRecordMode() {
    return QoRecordServices::IsReplay() || QoRecordServices::IsCapture();
}

// Must run before ConfigureViewer, whose set-up divides the screen's physical size by this
// resolution. On the fallback's 1920 columns, a screen 3840 wide gets pixels 2 wide.
void TakeResolutionOfFirstMonitor(QoSUIScreen& ioScreen) {
    const std::vector<VisMonitor> monitors = QoScreenServices::EnumMonitors();
    const VisRect monitor = monitors.empty() ? kFallbackMonitor : monitors.front().rect;
    ioScreen.SetDisplayResolution(static_cast<unsigned int>(monitor.width), static_cast<unsigned int>(monitor.height));
}

// QoSUIScenarioWall names only QoSUIScenario as its base, so this tie, bound to it below, stands
// for it on the interface and hands each call to the method of the same name.
template <class Impl, class Interface = QoISUIScenarioWall>
class QoISUIScenarioWallTie : public QoISUIScenarioTie<Impl, Interface> {
    using WallMode = QoISUIScenarioWall::WallMode;
    using ScaleMode = QoISUIScenarioWall::ScaleMode;

    HRESULT GetWallMode(WallMode& oMode) const override { return this->Target().GetWallMode(oMode); }
    HRESULT SetWallMode(WallMode iMode) override { return this->Target().SetWallMode(iMode); }
    HRESULT GetModelScale(double& oScale) const override { return this->Target().GetModelScale(oScale); }
    HRESULT SetModelScale(double iScale) override { return this->Target().SetModelScale(iScale); }
    HRESULT GetScaleMode(ScaleMode& oMode) const override { return this->Target().GetScaleMode(oMode); }
    HRESULT SetScaleMode(ScaleMode iMode) override { return this->Target().SetScaleMode(iMode); }
    HRESULT GetScreenIndex(unsigned int& oIndex) const override { return this->Target().GetScreenIndex(oIndex); }
    HRESULT SetScreenIndex(unsigned int iIndex) override { return this->Target().SetScreenIndex(iIndex); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioWall, QoSUIScenarioWall);

QoSUIScenarioWall::QoSUIScenarioWall(QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration)
    : m_configuration(std::move(iConfiguration)) {}

QoSUIScenarioWall::~QoSUIScenarioWall() {
    // A scenario that dies with the manager has no log to write to any more, yet it still has the viewer to restore.
    if (m_stage != Stage::None && QoSUIErrorHandler::GetInstance())
        Deactivate();
    // After a successful Deactivate the stage is None and this returns at once. Without an error
    // handler it does the whole undoing itself, with no log entry and no event.
    Dismantle();
}

HRESULT QoSUIScenarioWall::Activate(KryVuzViewer* iViewer) {
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("Wall Scenario Activation");
    if (!QO_CHECK(m_configuration.Get()))
        return E_FAIL;
    qoLogConfigurationFile(*m_configuration, *pErrorHandler);
    // A second activation builds nothing here: qoActivateAgain gives the answer from the viewer
    // held and the viewer asked for.
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!iViewer || !QO_CHECK(iViewer->HasWindow()))
        return E_INVALIDARG;
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;

    m_configuration->SpecifyScenario(this);
    m_renderBundle = QoSUIRenderTargetBundle::Create(iViewer, QoSUIRenderTargetBundleKind::MainViewpoint);
    // Up to here neither the viewer nor the scheduler is held, so a plain return is enough. From
    // the next step on, a failure has to go through Dismantle.
    if (!QO_CHECK(m_renderBundle.Get()))
        return E_FAIL;

    SetVuzViewer(iViewer);
    if (!IsRecordMode())
        StartScheduler();
    // Set before Compose runs, because Dismantle does nothing at stage None and would leave the
    // viewer attached and the scheduler running after a failed composition.
    m_stage = Stage::Composed;
    if (!Compose(*pErrorHandler)) {
        // The reasons are in the error log. A wall that cannot run keeps neither the viewer nor the scheduler.
        Dismantle();
        return E_FAIL;
    }

    // The watch is given the opened devices, and the viewer's set-up dereferences the screen and
    // the head, so both steps have to follow a successful Compose.
    m_deviceWatch = QoSUIDeviceWatch::Create(m_devices);
    ConfigureViewer();
    // Fills m_navigationModes, which CreateBehaviours tests, so it comes first. Its failure is
    // only remembered: the wall still starts, and the caller learns of it from the final result.
    const HRESULT navigation = m_configuration->ConstructNavigation(_pSUIInteractionContext.Get(), m_navigationModes);
    const HRESULT behaviours = CreateBehaviours();
    if (IsRecordMode())
        StartScheduler();
    m_stage = Stage::Complete;

    m_isActive = 1;
    // Sent once the stage and the active flag are set, so that a listener which calls Deactivate
    // from here gets the complete teardown.
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return FAILED(navigation) || FAILED(behaviours) ? E_FAIL : S_OK;
}

bool QoSUIScenarioWall::Compose(QoSUIErrorHandler& ioErrors) {
    // Each step reads the file again, and a fault of the file is to be recorded once.
    ioErrors.BeginBuild();
    const HRESULT model = CreateSUIModel();
    const HRESULT devices = CreateDevices(ioErrors);
    // The mappings are built from the devices opened just before. All three results are stored
    // first, since calls placed inside the && below would stop at the first failure.
    const HRESULT mappings = m_configuration->ConstructDeviceMappings(m_deviceMappings, m_devices);
    return SUCCEEDED(model) && SUCCEEDED(devices) && SUCCEEDED(mappings);
}

HRESULT QoSUIScenarioWall::CreateSUIModel() {
    QoUnknownPtr<QoSUIInteractionContext> context;
    if (const HRESULT result = m_configuration->ConstructSUIScenario(context, kScenarioType); FAILED(result))
        return result;
    if (!context)
        return E_FAIL;
    // Stored in the member before the room is placed, because PlaceRoomAtCamera works on the
    // member.
    _pSUIInteractionContext = context;
    if (m_wallMode == WallMode::Immersive)
        PlaceRoomAtCamera();

    const QoUnknownPtr<QoSUIPhysicalEnvironment> environment = context->PhysicalEnvironment();
    m_head = QoSUIModelHelpers::qoGetUserHead(context);
    m_screen = environment ? environment->Screen(0) : nullptr;
    // ConfigureViewer dereferences both, so a model without a user's head or without a first
    // screen cannot carry a wall.
    if (!m_head || !m_screen)
        return E_FAIL;
    TakeResolutionOfFirstMonitor(*m_screen);
    return S_OK;
}

void QoSUIScenarioWall::PlaceRoomAtCamera() {
    const Kry3DViewpoint* const camera = _pVuzViewer->GetMain3DViewpoint();
    // NaN fails the first test below, infinity the second, and 1e-310, though finite and above 0,
    // the third, because its inverse overflows. Only this local copy falls back to 1; m_modelScale
    // keeps the refused value.
    double modelScale = m_modelScale;
    // The room is scaled by its inverse, which must leave the positions numbers.
    if (!QO_CHECK(m_modelScale>0.) || !std::isfinite(m_modelScale) || !std::isfinite(1.0 / m_modelScale)) {
        // Only a dictionary gives a wall a scale that its configuration has not checked.
        qoRecordRefusedSetting(QoSUICaveScenarioKey::SCALE, m_modelScale, "a model scale above 0",
                               "the wall places the room at the scale 1");
        modelScale = 1.0;
    }
    // The room takes the camera's pose and is scaled about the camera's target. At a model scale
    // of 4 the factor is 0.25: the room shrinks to a quarter, so the model looks four times as
    // large in it.
    _pSUIInteractionContext->SetMatrix(KryMathTransformation::Scaling(1.0 / modelScale, camera->GetTargetPosition()) *
                                       QoViewpointServices::GetVPPose(camera));
}

HRESULT QoSUIScenarioWall::CreateDevices(QoSUIErrorHandler& ioErrors) {
    QoDeviceHandleConfigurations configurations;
    if (const HRESULT result = qoReadDeviceConfigurations(*m_configuration, ioErrors, configurations); FAILED(result))
        return result;
    // Handles already in m_devices when opening fails are released by the Dismantle that follows a
    // failed Compose.
    return qoOpenDevices(*m_configuration, configurations, ioErrors, m_devices) ? S_OK : E_FAIL;
}

void QoSUIScenarioWall::ConfigureViewer() {
    // The constructor changes the viewer and the destructor restores it, so the wall's look lasts
    // until Dismantle resets this pointer. The screen index is passed on as the full-screen mode.
    m_viewerSetUp = std::make_unique<QoSUIWallViewerSetUp>(
        *_pVuzViewer, *m_screen, *m_head, IsDesktopWallAtFixedScale(), static_cast<int>(m_screenIndex));
    m_pEventSubscriber->SubscribeGraphicWindowSwap(_pVuzViewer->GetSupport());
}

// Decides both whether the camera is locked and whether the context is given the model scale. An
// immersive wall answers false whatever its scale mode.
bool QoSUIScenarioWall::IsDesktopWallAtFixedScale() const {
    return m_wallMode == WallMode::Desktop && m_scaleMode == ScaleMode::Manual;
}

HRESULT QoSUIScenarioWall::CreateBehaviours() {
    HRESULT result = S_OK;
    // A null behaviour is skipped without counting as a failure. One that fails to activate is
    // still added, so it is stepped and later deactivated like the others.
    const auto start = [&](const QoUnknownPtr<QoSUIBehaviour>& iBehaviour) {
        if (!iBehaviour)
            return;
        if (FAILED(iBehaviour->Activate()))
            result = E_FAIL;
        AddBehaviour(iBehaviour);
    };

    const QoUnknownPtr<QoSUIBehaviour> spBehaviour = CreateViewpointBehaviour();
    // The viewpoint behaviour is the one that must exist: without it no other is created, although
    // Activate still completes and reports E_FAIL.
    if (!QO_CHECK(spBehaviour.Get()))
        return E_FAIL;
    start(spBehaviour);

    // Held in a member besides the list, because CallDirector gives it a new text at each frame.
    m_textOverlay = qoMake<QoSUITextOverlayBehaviour>(_pVuzViewer);
    start(m_textOverlay);

    const QoUnknownPtr<QoSUIInteractionContext>& context = _pSUIInteractionContext;
    if (!m_navigationModes.empty() && !m_devices.empty())
        start(QoSUINavigationBehaviour::Create(context, m_navigationModes, m_devices, m_deviceMappings));
    start(QoSUITrackingBehaviour::Create(context, m_devices, m_deviceMappings));
    if (!m_devices.empty() && !m_interactions.empty())
        start(QoSUISelectionBehaviour::Create(context, m_renderBundle, m_devices, m_deviceMappings, m_interactions));
    return result;
}

QoUnknownPtr<QoSUIBehaviour> QoSUIScenarioWall::CreateViewpointBehaviour() const {
    const QoUnknownPtr<QoSUIInteractionContext>& context = _pSUIInteractionContext;
    if (m_wallMode != WallMode::Desktop)
        return QoSUIViewpointsUpdateBehaviour::Create(context, m_renderBundle, m_devices, m_deviceMappings);

    // The auditorium takes a manual scale from the context.
    if (IsDesktopWallAtFixedScale())
        context->ModelScale(m_modelScale);
    // The cast carries the bare number across, so the scale modes of the two enums must keep
    // matching values.
    return QoSUIAuditoriumBehaviour::Create(context, m_renderBundle, m_devices, m_deviceMappings,
                                            static_cast<QoSUIAuditoriumFit::ScaleMode>(m_scaleMode),
                                            /*iAdaptViewpoint=*/true);
}

// Does not activate what it is given; the caller does that, as CreateBehaviours does.
void QoSUIScenarioWall::AddBehaviour(QoUnknownPtr<QoSUIBehaviour> iBehaviour) {
    if (QO_CHECK(iBehaviour.Get()))
        m_behaviours.push_back(std::move(iBehaviour));
}

HRESULT QoSUIScenarioWall::CallDirector() {
    if (!QO_CHECK(_pVuzViewer))
        return E_FAIL;
    // Leaving full screen is what ends the wall. The viewer is drawn before Deactivate, which
    // detaches it, so nothing after that call may use it.
    if (!_pVuzViewer->IsFullScreen()) {
        DrawViewer();
        Deactivate();
        return S_OK;
    }

    // Comes before the step, so that behaviours sharing the render bundle find the display in it
    // from their first frame.
    if (!m_hasDisplay)
        AddDisplay();
    qoStepBehaviours(m_behaviours, AdvanceFrameTicks());
    // Whoever listens to a behaviour may have ended the scenario.
    if (!m_isActive)
        return S_OK;

    if (m_textOverlay)
        m_textOverlay->SetText(_pSUIInteractionContext->NavigationMode());
    _pVuzViewer->GetMain3DViewpoint()->SetSpriteUpToDateFlag(false);
    DrawViewer();
    return S_OK;
}

double QoSUIScenarioWall::AdvanceFrameTicks() {
    // Zero marks the first frame of an activation. If the latest frame of any wall was at 500 and
    // this one begins at 800, the answer is 300 ticks, and both stored times become 800. Measuring
    // from the shared time at every frame would give the second of two walls nearly nothing.
    if (m_lastFrameTicks == 0)
        m_lastFrameTicks = gLastWallFrameTicks;
    const double elapsed = qoAdvanceFrameTicks(m_lastFrameTicks);
    gLastWallFrameTicks = m_lastFrameTicks;
    return elapsed;
}

void QoSUIScenarioWall::AddDisplay() {
    m_renderBundle->AddDisplay(
        QoVRDisplay::Create(qoRetain(_pVuzViewer->GetSupport()), qoRetain(_pVuzViewer->GetMain3DViewpoint())));
    m_hasDisplay = true;
}

void QoSUIScenarioWall::DrawViewer() const {
    // Holding the window through the draw keeps it alive until the flag is cleared again.
    const QoUnknownPtr<KryGraphicWindow> window = qoRetain(_pVuzViewer->GetSupport());
    window->SetTrackingDraw(true);
    _pVuzViewer->Draw();
    window->SetTrackingDraw(false);
}

// Uses the viewer unchecked, which is why Dismantle unsubscribes before it detaches the viewer.
HRESULT QoSUIScenarioWall::GraphicWindowSwap() {
    _pVuzViewer->GetSupport()->SetTrackingDrawEnd();
    return S_OK;
}

HRESULT QoSUIScenarioWall::Deactivate() {
    // Goes by the stage and not by m_isActive, so a repeated call succeeds without a second log
    // entry or event.
    if (m_stage == Stage::None)
        return S_OK;
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("Wall Scenario Deactivation");

    // Cleared before the teardown, because CallDirector reads it after stepping the behaviours to
    // learn whether the context and the viewer are still there.
    m_isActive = 0;
    if (IsRecordMode())
        StopScheduler();
    Dismantle();
    // Sent when everything has been given back, so a listener finds the wall inactive and at stage
    // None.
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    return S_OK;
}

void QoSUIScenarioWall::Dismantle() {
    // The stage is cleared before any undoing, so a nested call made by something that is being
    // shut down returns at once.
    const Stage reached = std::exchange(m_stage, Stage::None);
    if (reached == Stage::None)
        return;

    if (reached == Stage::Complete) {
        // The behaviours stop while the model, the devices and the viewer still exist. The
        // viewer's set-up goes after them, so its saved pose is written back last.
        qoDeactivateBehaviours(m_behaviours);
        m_behaviours.clear();
        m_textOverlay.Reset();
        // Their transforms point into the model.
        m_navigationModes.clear();
        m_viewerSetUp.reset();
        m_pEventSubscriber->UnsubscribeGraphicWindowSwap(_pVuzViewer ? _pVuzViewer->GetSupport() : nullptr);
    }

    // The watch is released ahead of the devices it was created from.
    m_deviceWatch.Reset();
    m_deviceMappings.Reset();
    m_devices.clear();
    _pSUIInteractionContext.Reset();
    m_head.Reset();
    m_screen.Reset();
    StopScheduler();
    SetVuzViewer(nullptr);
    m_renderBundle.Reset();
    m_hasDisplay = false;
    // Zero makes the next activation measure its first frame from the latest frame of any wall.
    m_lastFrameTicks = 0;
}
