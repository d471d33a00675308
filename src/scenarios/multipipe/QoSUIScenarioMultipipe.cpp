/*
 * Runs a scenario that draws a viewer's model on VR displays, from activation through the frames
 * to deactivation. A factory fills in the parts (render bundle, behaviours, devices, session
 * server) through setters, either ahead of time or during Activate when the scenario holds a
 * configuration. CallDirector then does one frame's work: it steps the behaviours, looks at the
 * headset, steps the session and updates the render bundle. Deactivate tells the listeners, stops
 * the behaviours and releases the parts, while the configuration stays for a later activation.
 * Settings such as mode and scale go into that configuration, whereas the calls that show, hide or
 * pause the drawing act on the render bundle.
 */
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "core/QoISUIScenarioTie.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoTrackerSentinel.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"
#include "scenarios/QoSUIBehaviourLists.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIScenarioLog.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"
#include "scenarios/multipipe/QoHeadsetLookup.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kSleepingTrackingSystem = "holographic";
// Counted in scheduler ticks: 14 * 60 gives 840 seconds' worth.
constexpr unsigned int kDefaultSleepTimeout = 14 * 60 * kTicksPerSecond;

// Compared as whole strings with what IsA() returns. A class renamed without its entry here still
// compiles, but ToggleNavigationNext then leaves it running.
constexpr std::array<std::string_view, 5> kNavigationNextClasses{
    "QoNavigationNextBehaviour", "QoSUIAirGrabBehaviour", "QoRotateNavigationBehaviour", "QoJumpNavigationBehaviour",
    "QoArrowNavigationBehaviour"};

QoTicks SleepTimeout() {
    // Worked out on the first call and kept for the life of the process, so a later change of the
    // variable has no effect. The variable is read as a number of ticks, not of seconds or
    // minutes; the default stands unless the conversion writes over it.
    static const QoTicks timeout = [] {
        unsigned int ticks = kDefaultSleepTimeout;
        KryUnicodeString(KryGetEnv("QO_WINDOWSMR_SLEEP_TIMEOUT")).ConvertToNum(ticks);
        return ticks;
    }();
    return timeout;
}

// Passes each call of the interface on to the scenario unchanged. The base class depends on the
// template parameters, so Target() must be written with this-> for the compiler to find it. The
// overrides are private, which leaves the interface as the way to reach them.
template <class Impl, class Interface = QoISUIScenarioMultipipeExtension>
class QoISUIScenarioMultipipeExtensionTie : public QoISUIScenarioTie<Impl, Interface> {
    using Mode = QoISUIScenarioMultipipe::Mode;
    using ScaleMode = QoISUIScenarioMultipipe::ScaleMode;

    bool GetComponentPosition(QoAtomicType::Type iType, const unsigned int& iComponentId, KryMathTransformation& oLocal,
                              KryMathTransformation& oWorld, float& oExtent1, float& oExtent2) const override {
        return this->Target().GetComponentPosition(iType, iComponentId, oLocal, oWorld, oExtent1, oExtent2);
    }
    HRESULT GetMode(Mode& oMode) const override { return this->Target().GetMode(oMode); }
    HRESULT SetMode(Mode iMode) override { return this->Target().SetMode(iMode); }
    HRESULT GetModelScale(double& oScale) const override { return this->Target().GetModelScale(oScale); }
    HRESULT SetModelScale(double iScale) override { return this->Target().SetModelScale(iScale); }
    HRESULT GetScaleMode(ScaleMode& oMode) const override { return this->Target().GetScaleMode(oMode); }
    HRESULT SetScaleMode(ScaleMode iMode) override { return this->Target().SetScaleMode(iMode); }
    unsigned int GetViewpointsCount() const override { return this->Target().GetViewpointsCount(); }
    KryViewpoint* GetViewpoint(unsigned int iIndex) const override { return this->Target().GetViewpoint(iIndex); }
    void SetRenderModelVisibility(bool iVisible) override { this->Target().SetRenderModelVisibility(iVisible); }
    void SetMasterRenderingUpdate(bool iOn) override { this->Target().SetMasterRenderingUpdate(iOn); }
    void SetInteractionContextInitMode(QoISUIScenarioMultipipe::ICInitializationMode iMode) override {
        this->Target().SetInteractionContextInitMode(iMode);
    }
    void Set3DAmbianceMode(bool iOn) override { this->Target().Set3DAmbianceMode(iOn); }
    void DisplaySceneInVR(bool iShown) override { this->Target().DisplaySceneInVR(iShown); }
    Kry3DBagRep* GetVRAmbianceBagRep() const override { return this->Target().GetVRAmbianceBagRep(); }
    void PauseDrawInVR(bool iPaused) override { this->Target().PauseDrawInVR(iPaused); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioMultipipeExtension, QoSUIScenarioMultipipe);

// Without a configuration, the scenario has to be given its parts through the setters before
// Activate, and it can go through one activation and deactivation only.
QoUnknownPtr<QoSUIScenarioMultipipe> QoSUIScenarioMultipipe::Create() {
    return qoMake<QoSUIScenarioMultipipe>(nullptr);
}

// The configuration is kept across deactivations, which is what lets such a scenario be composed
// anew and activated again.
QoSUIScenarioMultipipe::QoSUIScenarioMultipipe(QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration)
    : m_configuration(std::move(iConfiguration)) {}

QoSUIScenarioMultipipe::~QoSUIScenarioMultipipe() {
    Deactivate();
    // Of a scenario that never ran, or that could not deactivate because the process is ending.
    ReleaseComposition();
}

HRESULT QoSUIScenarioMultipipe::Activate(KryVuzViewer* iViewer) {
    if (!QO_CHECK(iViewer) || !QO_CHECK(iViewer->HasWindow()))
        return E_FAIL;
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    // m_isActive is already 0 while Deactivate tells its listeners, so this flag is what refuses a
    // listener that activates the scenario again from there. Otherwise the new composition would
    // be released by the deactivation still under way.
    if (!QO_CHECK(!m_isDeactivating))
        return E_FAIL;
    // Up to here the scenario has changed nothing of its own, so a refused viewer leaves nothing
    // to undo.
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("CAVE Scenario Activation");
    if (m_configuration)
        qoLogConfigurationFile(*m_configuration, *pErrorHandler);

    // The first frame's time step is measured from here rather than from the 0 that
    // ReleaseComposition leaves.
    m_lastTicks = QoScheduler::GetInstance()->GetTicks();
    // Composes afresh on each activation, since the previous deactivation released the parts. This
    // has to come before the check of the render bundle, which the composition supplies.
    if (m_configuration && !ComposeFromConfiguration(iViewer))
        return E_FAIL;
    if (!m_configuration && m_hasBeenDeactivated) {
        // A factory composes its scenario once, and the deactivation released that composition.
        pErrorHandler->RecordError(QoSUIErrorKey::kActivatedOnce, KryErrorType::Critical, 0, 1, IsA());
        return E_FAIL;
    }
    if (!QO_CHECK(m_renderBundle.Get()))
        return E_FAIL;
    // A factory composes the scenario for its own viewer, and it would draw there whatever viewer it watched.
    if (!qoCheckBuiltFor(*this, m_renderBundle->Viewer(), iViewer))
        return E_INVALIDARG;

    // The widgets that the behaviours make as they start look their set-up up by this viewer.
    SetVuzViewer(iViewer);
    // The bundle is active before any behaviour starts, and Deactivate stops it after the
    // behaviours, so they run their whole active life inside its own.
    m_renderBundle->Activate();
    qoActivateBehaviours(m_toggles);
    qoActivateBehaviours(m_behaviours);
    qoActivateBehaviours(m_externalBehaviours);
    // Has to follow the activation of m_behaviours, because it works by switching some of them off
    // again.
    ToggleNavigationNext();
    if (const QoUnknownPtr<QoDeviceHandle> hmd = qoFindHMDDevice(m_devices))
        m_trackerSentinel = CreateTrackerSentinel(hmd);
    m_deviceWatch = QoSUIDeviceWatch::Create(m_devices);

    // The scheduler starts once the behaviours and the device watch stand, and Deactivate stops it
    // before it takes them down.
    StartScheduler();
    // Set before the event goes out, so that a listener that calls Deactivate in answer gets a
    // real deactivation instead of the early return for an inactive scenario.
    m_isActive = 1;
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return S_OK;
}

// The factory hands the parts back by calling this scenario's setters. False, when there is no
// factory or it cannot configure, makes Activate fail before the viewer is set or a behaviour
// started.
bool QoSUIScenarioMultipipe::ComposeFromConfiguration(KryVuzViewer* iViewer) {
    const auto factory = QoSUIScenarioMultipipeFactory::Create(qoRetain(iViewer), m_configuration);
    return QO_CHECK(factory.Get()) && factory->Configure(qoRetain(this));
}

bool QoSUIScenarioMultipipe::IsNavigationNextAllowed() {
    return KryGetEnv("QO_NAVIGATION_NEXT") != nullptr;
}

// The listed behaviours stay on only if both the scenario's own flag and the environment variable
// ask for it. With the flag set but QO_NAVIGATION_NEXT absent, for example, they are deactivated.
void QoSUIScenarioMultipipe::ToggleNavigationNext() {
    if (m_navigationNext && IsNavigationNextAllowed())
        return;
    // They stay in the scenario, for the commands menu to switch on.
    for (const auto& behaviour : m_behaviours) {
        if (std::ranges::find(kNavigationNextClasses, behaviour->IsA()) != kNavigationNextClasses.end())
            behaviour->Deactivate();
    }
}

QoUnknownPtr<QoTrackerSentinel>
QoSUIScenarioMultipipe::CreateTrackerSentinel(const QoUnknownPtr<QoDeviceHandle>& iHMD) {
    const QoTicks timeout = SleepTimeout();
    // Null for a headset with any other tracking system, or one that does not name it;
    // HasHeadsetGoneToSleep then answers false on every frame.
    if (qoHMDTrackingSystemName(*iHMD) != kSleepingTrackingSystem)
        return {};
    return QoTrackerSentinel::Create(iHMD, QoHeadsetIDs::kHead, timeout);
}

// Ending the scenario in the middle of a frame is a normal outcome and gives S_OK; E_FAIL means
// that there is no render bundle or that it has no viewer.
HRESULT QoSUIScenarioMultipipe::CallDirector() {
    if (!QO_CHECK(m_renderBundle.Get()))
        return E_FAIL;
    // This reference keeps the bundle alive through the frame even if a behaviour ends the
    // scenario. It also makes the comparison below reliable: while the old bundle lives, a new one
    // cannot have its address, so a scenario ended and activated again within one step is noticed
    // too.
    const QoUnknownPtr<QoSUIRenderTargetBundle> renderBundle = m_renderBundle;
    const KryVuzViewer* const vuzViewer = renderBundle->Viewer();
    if (!QO_CHECK(vuzViewer))
        return E_FAIL;

    const double deltaTime = qoAdvanceFrameTicks(m_lastTicks);
    qoStepBehaviours(m_toggles, deltaTime);
    qoStepBehaviours(m_behaviours, deltaTime);
    qoStepBehaviours(m_externalBehaviours, deltaTime);
    // One of the host's commands may have ended the scenario.
    if (m_renderBundle != renderBundle)
        return S_OK;

    // Deactivate releases the session server and stops the bundle, so the frame must end here
    // rather than go on to use them.
    if (HasHeadsetGoneToSleep()) {
        Deactivate();
        return S_OK;
    }
    if (m_sessionServer)
        m_sessionServer->Step();
    renderBundle->Update();
    return S_OK;
}

bool QoSUIScenarioMultipipe::HasHeadsetGoneToSleep() {
    if (!m_trackerSentinel)
        return false;
    // The sentinel has to be stepped before it is asked, so that the answer belongs to this frame.
    m_trackerSentinel->Step();
    return m_trackerSentinel->Done();
}

HRESULT QoSUIScenarioMultipipe::Deactivate() {
    // While the process is ending this returns S_OK with the scenario still marked active and its
    // parts in place; the destructor then releases them without stopping the behaviours.
    if (!m_isActive || QoSingletonGarbageCollector::IsDying())
        return S_OK;
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("CAVE Scenario Deactivation");

    // The listeners hear of it first, while the model still stands, and may let go of the scenario.
    const auto keepAlive = qoRetain(this);
    // Cleared before the listeners are told, so that one that calls Deactivate again returns at
    // once instead of starting a second teardown.
    m_isActive = 0;
    m_hasBeenDeactivated = true;
    m_isDeactivating = true;
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    StopScheduler();
    SetVuzViewer(nullptr);
    m_trackerSentinel.Reset();
    m_deviceWatch.Reset();

    qoDeactivateBehaviours(m_behaviours);
    qoDeactivateBehaviours(m_externalBehaviours);
    qoForEachBehaviour(m_toggles, [](const auto& it) { QO_CHECK(SUCCEEDED(it->Deactivate())); });
    if (m_renderBundle)
        m_renderBundle->Deactivate();
    ReleaseComposition();
    m_isDeactivating = false;
    return S_OK;
}

// Drops what the composition supplied, but not the configuration. The behaviours go while the
// scenario still holds the render bundle, the interaction context and the devices, so their
// destructors can still find these. Calling it again on an empty scenario does no harm, as the
// destructor does after a Deactivate.
void QoSUIScenarioMultipipe::ReleaseComposition() {
    m_sessionServer.Reset();
    // Each list is empty before its first behaviour dies, since a destructor may ask the scenario for its behaviours.
    std::exchange(m_behaviours, {}).clear();
    std::exchange(m_externalBehaviours, {}).clear();
    m_navigationModes.clear();
    m_interactions.clear();
    m_toggles.clear();
    m_renderBundle.Reset();
    _pSUIInteractionContext.Reset();
    m_deviceMappings.Reset();
    m_devices.clear();
    m_lastTicks = 0;
}

// Needs a running scenario with a render model behaviour. In every other case it returns false and
// leaves the output arguments as they were.
bool QoSUIScenarioMultipipe::GetComponentPosition(QoAtomicType::Type iType, const unsigned int& iComponentId,
                                                  KryMathTransformation& oLocal, KryMathTransformation& oWorld,
                                                  float& oExtent1, float& oExtent2) const {
    if (!m_isActive) {
        QO_CHECK(m_configuration.Get());
        return false;
    }
    const auto* const renderModel = qoFindBehaviour<QoSUIRenderModelBehaviour>(m_behaviours);
    return renderModel && renderModel->GetComponentPosition(iType, iComponentId, oLocal, oWorld, oExtent1, oExtent2);
}

// A running scenario changes its render model at once. An inactive one notes the choice in a CAVE
// configuration for the next composition; a configuration of another kind is left alone without an
// error.
void QoSUIScenarioMultipipe::SetRenderModelVisibility(bool iVisible) {
    if (m_isActive) {
        if (auto* const renderModel = qoFindBehaviour<QoSUIRenderModelBehaviour>(m_behaviours))
            renderModel->SetRenderModelVisibility(iVisible, QoAvatar::RoleUndef);
    } else if (QO_CHECK(m_configuration.Get())) {
        if (const auto cave = qoCast<QoSUICaveScenarioConfiguration>(m_configuration))
            cave->Avatar(iVisible);
    }
}

// S_OK means that there is a configuration, not that the mode was stored: only a CAVE
// configuration takes it. The parts of a running scenario are not touched here.
HRESULT QoSUIScenarioMultipipe::SetMode(Mode iMode) {
    if (!QO_CHECK(m_configuration.Get()))
        return E_FAIL;
    if (const auto cave = qoCast<QoSUICaveScenarioConfiguration>(m_configuration))
        cave->ScenarioMode(iMode);
    return S_OK;
}

HRESULT QoSUIScenarioMultipipe::SetModelScale(double iScale) {
    if (!QO_CHECK(m_configuration.Get()))
        return E_FAIL;
    // Turns down zero and negative scales, and also NaN, for which the comparison is false.
    if (!QO_CHECK(iScale > 0.))
        return E_FAIL;
    if (const auto cave = qoCast<QoSUICaveScenarioConfiguration>(m_configuration))
        cave->ModelScale(iScale);
    else if (const auto hmd = qoCast<QoSUIHmdScenarioConfiguration>(m_configuration))
        hmd->Scale(iScale);
    return S_OK;
}

void QoSUIScenarioMultipipe::SetMasterRenderingUpdate(bool iOn) {
    if (!QO_CHECK(m_configuration.Get()))
        return;
    if (const auto hmd = qoCast<QoSUIHmdScenarioConfiguration>(m_configuration))
        hmd->MasterRendering(iOn);
}

unsigned int QoSUIScenarioMultipipe::GetViewpointsCount() const {
    return QO_CHECK(m_renderBundle.Get()) ? static_cast<unsigned int>(m_renderBundle->VRDisplays().size()) : 0;
}

// Valid indices run from 0 to GetViewpointsCount() - 1. With two displays, index 2 gives null,
// without a failed check.
KryViewpoint* QoSUIScenarioMultipipe::GetViewpoint(unsigned int iIndex) const {
    if (!QO_CHECK(m_renderBundle.Get()))
        return nullptr;
    const std::vector<QoVRDisplay>& displays = m_renderBundle->VRDisplays();
    return iIndex < displays.size() ? displays[iIndex].Viewpoint().Get() : nullptr;
}

void QoSUIScenarioMultipipe::DisplaySceneInVR(bool iShown) {
    if (QO_CHECK(m_renderBundle))
        m_renderBundle->SetModelVisibility(iShown);
}

Kry3DBagRep* QoSUIScenarioMultipipe::GetVRAmbianceBagRep() const {
    return QO_CHECK(m_renderBundle) ? m_renderBundle->AmbianceRep() : nullptr;
}

void QoSUIScenarioMultipipe::PauseDrawInVR(bool iPaused) {
    if (!QO_CHECK(m_renderBundle))
        return;
    m_renderBundle->PauseDraw(iPaused);
    // The frames are the process's: a headset that draws in another viewer keeps pacing them.
    DrawingPausedOrResumed();
}

// Without a render bundle, as before composition or after deactivation, the drawing counts as not
// paused, and no check fails.
bool QoSUIScenarioMultipipe::IsDrawPaused() const {
    return m_renderBundle && m_renderBundle->IsDrawPaused();
}

// Returns success after the report, so that a caller that tests the result carries on.
HRESULT QoSUIScenarioMultipipe::ReportDeprecated() {
    QO_REPORT("Deprecated");
    return S_OK;
}

// Like the two setters that follow, it refuses null with a failed check and keeps what was set
// before.
void QoSUIScenarioMultipipe::InteractionContext(QoUnknownPtr<QoSUIInteractionContext> iContext) {
    if (QO_CHECK(iContext.Get()))
        _pSUIInteractionContext = std::move(iContext);
}

void QoSUIScenarioMultipipe::RenderTarget(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle) {
    if (QO_CHECK(iRenderBundle.Get()))
        m_renderBundle = std::move(iRenderBundle);
}

void QoSUIScenarioMultipipe::SessionServer(QoUnknownPtr<QoSessionServer> iSessionServer) {
    if (QO_CHECK(iSessionServer.Get()))
        m_sessionServer = std::move(iSessionServer);
}

// Adds to the list that Activate starts, and CallDirector steps, after the scenario's own
// behaviours. A deactivation empties it.
void QoSUIScenarioMultipipe::AddExternalBehaviours(const QoSUIExternalBehaviours& iBehaviours) {
    qoAppendExternalBehaviours(iBehaviours, m_externalBehaviours);
}
