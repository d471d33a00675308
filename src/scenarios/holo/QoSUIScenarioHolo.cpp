/*
 * Runs a see-through headset scenario through one activation: Activate starts the composed parts,
 * CallDirector steps and draws them each frame, and Deactivate stops them and lets them go. News
 * of a tracked user comes from the tracking behaviour through a TrackingRegistration, is only
 * noted, and is announced at the end of a frame. Behaviours and listeners may end the scenario in
 * the middle of a call, so the order in which state is changed matters throughout.
 */
#include "scenarios/holo/QoSUIScenarioHolo.h"

#include "avatars/QoSUITrackingBehaviour.h"
#include "avatars/QoSUITrackingListener.h"
#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/ifacekit/scenarios/QoSUIProtectedScenarioEvents.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "scenarios/QoSUIBehaviourLists.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"

QO_BIND_TIE(QoISUIScenario, QoSUIScenarioHolo);

// Holds the scenario weakly, because the scenario owns the registration and a strong pointer would
// keep both alive for good. Any updated target counts, whichever it is.
class QoSUIScenarioHolo::TrackingRegistration final : public QoSUITrackingListener {
public:
    explicit TrackingRegistration(QoSUIScenarioHolo* iScenario) : m_scenario(iScenario) {}

    void OnTargetUpdated(KryBaseUnknown* const& /*iTarget*/) override {
        if (QoSUIScenarioHolo* const scenario = m_scenario.Get())
            scenario->OnTrackedElement();
    }

private:
    QoWeakPtr<QoSUIScenarioHolo> m_scenario;
};

QoSUIScenarioHolo::~QoSUIScenarioHolo() {
    Deactivate();
}

void QoSUIScenarioHolo::RenderBundle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle) {
    if (QO_CHECK(iRenderBundle))
        m_renderBundle = iRenderBundle;
}

void QoSUIScenarioHolo::ExternalBehaviours(const QoSUIExternalBehaviours& iBehaviours) {
    m_externalBehaviours.clear();
    qoAppendExternalBehaviours(iBehaviours, m_externalBehaviours);
}

HRESULT QoSUIScenarioHolo::Activate(KryVuzViewer* iViewer) {
    if (!QO_CHECK(iViewer) || !QO_CHECK(iViewer->HasWindow()))
        return E_FAIL;
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (m_hasBeenDeactivated) {
        // Its deactivation gave up the parts that its factory made.
        if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
            handler->RecordError(QoSUIErrorKey::kActivatedOnce, KryErrorType::Critical, 0, 1, IsA());
        return E_FAIL;
    }
    // Its factory has made the parts for its own viewer, where they would go on drawing.
    if (!qoCheckBuiltFor(*this, m_renderBundle->Viewer(), iViewer) || !qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;

    m_renderBundle->Activate();
    // Has to exist before NoteRemotingLink is called, which does nothing without it.
    m_deviceWatch = QoSUIDeviceWatch::Create(m_devices);
    m_remotingLink = "The remoting link to the HoloLens";
    if (!m_remotingAddress.IsEmpty())
        m_remotingLink += " at \"" + m_remotingAddress + "\"";
    NoteRemotingLink();
    // Listening starts before the behaviours are activated, so that an update during their
    // activation is not missed.
    ListenToTracking();
    qoActivateBehaviours(m_behaviours);
    qoActivateBehaviours(m_externalBehaviours);

    SetVuzViewer(iViewer);
    StartScheduler();
    // Sets the start for the first frame's time step. From the initial 0, that step would cover
    // all ticks counted so far.
    m_lastTicks = QoScheduler::GetInstance()->GetTicks();
    m_isActive = 1;
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return S_OK;
}

void QoSUIScenarioHolo::ListenToTracking() {
    // Without a tracking behaviour the state stays NotSeen, and the tracking event is not raised.
    if (auto* const tracking = qoFindBehaviour<QoSUITrackingBehaviour>(m_behaviours)) {
        m_trackingRegistration = qoMake<TrackingRegistration>(this);
        tracking->AddListener(m_trackingRegistration.Get());
    }
    m_trackingState = TrackingState::NotSeen;
}

void QoSUIScenarioHolo::NoteRemotingLink() {
    // The holographic view draws by itself once a link is there.
    if (m_deviceWatch)
        m_deviceWatch->NoteAwaited(m_remotingLink, "the holographic view",
                                   "Start the remoting on the HoloLens and connect it to this machine",
                                   QoHoloRemoteEngine::Instance() != nullptr);
}

void QoSUIScenarioHolo::OnTrackedElement() {
    // Only the first update counts. One that arrives after the announcement must not set the state
    // back to Seen, or the event would be raised again.
    if (m_trackingState == TrackingState::NotSeen)
        m_trackingState = TrackingState::Seen;
}

HRESULT QoSUIScenarioHolo::CallDirector() {
    if (!QO_CHECK(_pVuzViewer))
        return E_FAIL;
    if (!QO_CHECK(_pSUIInteractionContext))
        return E_FAIL;

    NoteRemotingLink();
    // Both lists are stepped with the same time, the scenario's own behaviours first.
    const double deltaTime = qoAdvanceFrameTicks(m_lastTicks);
    qoStepBehaviours(m_behaviours, deltaTime);
    qoStepBehaviours(m_externalBehaviours, deltaTime);

    // A behaviour may have ended the scenario, and so may whoever listens to the drawing.
    if (const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = m_renderBundle)
        bundle->Update();
    if (_pVuzViewer)
        _pVuzViewer->Redraw();

    // Announced here and not in OnTrackedElement, which can run while the behaviours are still
    // being stepped. If the scenario was deactivated during this frame, the state is NotSeen again
    // and nothing is announced.
    if (m_trackingState == TrackingState::Seen)
        AnnounceTracking();
    return S_OK;
}

void QoSUIScenarioHolo::AnnounceTracking() {
    m_trackingRegistration.Reset();
    // Set before the dispatch, so that a listener which leads back into this scenario finds the
    // announcement already made.
    m_trackingState = TrackingState::Announced;
    Dispatch(qoMake<KryBexEventArgs>(QoSUIProtectedScenarioEvents::QoSUITrackingStarted()).Get());
}

HRESULT QoSUIScenarioHolo::Deactivate() {
    // Also ends a nested call: m_isActive is cleared before the listeners are told, so one that
    // calls Deactivate again returns here.
    if (!m_isActive)
        return S_OK;

    // A listener or behaviour may drop the last outside reference during the calls below. This one
    // keeps the object alive until the method returns.
    const auto keepAlive = qoRetain(this);
    // Spent before the listeners hear of it, so that none of them can start what is about to be taken apart.
    m_hasBeenDeactivated = true;
    m_isActive = 0;
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    m_lastTicks = 0;
    StopScheduler();
    SetVuzViewer(nullptr);

    // The parts stop in the reverse order of Activate: external behaviours, own behaviours, then
    // the render bundle.
    qoDeactivateBehaviours(m_externalBehaviours);
    qoDeactivateBehaviours(m_behaviours);
    m_trackingState = TrackingState::NotSeen;
    m_trackingRegistration.Reset();
    m_deviceWatch.Reset();
    m_renderBundle->Deactivate();

    // The parts are released only after all of them have been deactivated. CallDirector and
    // Activate rely on them, which is why a deactivated scenario refuses to start again.
    _pSUIInteractionContext.Reset();
    m_renderBundle.Reset();
    m_externalBehaviours.clear();
    m_behaviours.clear();
    m_devices.clear();
    return S_OK;
}
