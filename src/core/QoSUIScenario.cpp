#include "core/QoSUIScenario.h"

#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIBehaviour.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/QoSUIManager.h"
#include "core/QoSUIScenarioEventSubscriber.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"
#include "platform/visbase/KryVuzViewer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

QO_BIND_TIE(QoISUIScenario, QoSUIScenario);

namespace {

/// The behaviours that a scenario cannot do without, and that an application is therefore not given to switch.
constexpr std::array<std::string_view, 9> kNonApplicativeClasses{
    "QoSUIAuditoriumBehaviour", "QoSUICompositorBehaviour",       "QoSUIInteractionSwitchBehaviour",
    "QoAvatarSelectBehaviour",  "QoSUITextOverlayBehaviour",      "QoSUITimeWarpBehaviour",
    "QoSUITrackingBehaviour",   "QoSUIViewpointsUpdateBehaviour", "QoSUITeleportBehaviour"};

bool IsApplicative(const QoISUIBehaviour& iBehaviour) {
    return std::ranges::find(kNonApplicativeClasses, iBehaviour.GetImpl()->IsA()) == kNonApplicativeClasses.end();
}

template <class Behaviours>
void AppendApplicative(const Behaviours& iBehaviours, KryListPtrQoISUIBehaviour& oList) {
    for (const auto& entry : iBehaviours) {
        const QoISUIBehaviour_var behaviour = entry;
        if (behaviour && IsApplicative(*behaviour))
            oList.Append(behaviour.Get());
    }
}

/// Appends the interface of each object that answers it, with a reference for the list's owner.
template <class Objects, class Interface>
void AppendWithReferences(const Objects& iObjects, KryListPtr<Interface>& oList) {
    for (const auto& object : iObjects) {
        if (KryVar<Interface> interface = object)
            oList.Append(interface.Detach());
    }
}

/// Every scenario that lives, whoever made it: a viewer is taken by what runs in it, registered or not. Never
/// destroyed, since scenarios may outlive the statics.
std::vector<QoSUIScenario*>& LiveScenarios() {
    static auto* const live = new std::vector<QoSUIScenario*>();
    return *live;
}

} // namespace

QoSUIScenario::QoSUIScenario() {
    LiveScenarios().push_back(this);
}

QoSUIScenario::~QoSUIScenario() {
    std::erase(LiveScenarios(), this);
    _pSUIInteractionContext.Reset();
    if (m_pEventSubscriber)
        m_pEventSubscriber->UnsubscribeViewerDestroyed(_pVuzViewer);
    m_pEventSubscriber.Reset();
    _pVuzViewer = nullptr;
}

std::vector<QoSUIScenario*> QoSUIScenario::Running() {
    // A kind is given its viewer before its behaviours start, since the widgets that they make look their set-up up
    // as they are made, and loses it as it ends.
    std::vector<QoSUIScenario*> running;
    std::ranges::copy_if(LiveScenarios(), std::back_inserter(running), [](const QoSUIScenario* iScenario) {
        return iScenario->IsActive() || iScenario->GetVuzViewer();
    });
    return running;
}

std::vector<const QoSUIScenario*> QoSUIScenario::ActiveIn(const KryVuzViewer* iViewer) {
    std::vector<const QoSUIScenario*> active;
    std::ranges::copy_if(LiveScenarios(), std::back_inserter(active), [&](const QoSUIScenario* iScenario) {
        return iScenario->IsActive() && iScenario->GetVuzViewer() == iViewer;
    });
    return active;
}

const KryUnicodeString& QoSUIScenario::GetName() const {
    static const KryUnicodeString noName;
    return noName;
}

QoISUIInteractionContext_var QoSUIScenario::GetInteractionContext() const {
    QoISUIInteractionContext_var context;
    GetInteractionContext(context.Out());
    return context;
}

HRESULT QoSUIScenario::GetInteractionContext(QoISUIInteractionContext*& oContext) const {
    if (oContext)
        return E_INVALIDARG;
    if (!QO_CHECK(_pSUIInteractionContext))
        return E_UNEXPECTED;
    return _pSUIInteractionContext->QueryInterface(oContext);
}

HRESULT QoSUIScenario::GetInteractionContext(QoSUIInteractionContext*& oContext) const {
    oContext = qoRetain(_pSUIInteractionContext.Get()).Detach();
    return S_OK;
}

unsigned int QoSUIScenario::GetDeviceCount() const {
    return static_cast<unsigned int>(m_devices.size());
}

QoIDeviceHandle_var QoSUIScenario::GetDevice(unsigned int iIndex) const {
    if (iIndex >= m_devices.size())
        return NULL_var;
    return m_devices[iIndex];
}

void QoSUIScenario::GetListDevices(KryListPtrQoIDeviceHandle& oDevices) const {
    AppendWithReferences(m_devices, oDevices);
}

void QoSUIScenario::GetListInteractions(KryListPtrQoISUIInteraction& oInteractions) const {
    AppendWithReferences(m_interactions, oInteractions);
}

void QoSUIScenario::GetDeviceMappings(QoISUIDeviceMappings_var& oMappings) const {
    QoISUIDeviceMappings_var mappings;
    if (SUCCEEDED(GetDeviceMappings(mappings.Out())))
        oMappings = mappings;
}

HRESULT QoSUIScenario::GetDeviceMappings(QoISUIDeviceMappings*& oMappings) const {
    if (oMappings)
        return E_INVALIDARG;
    if (!QO_CHECK(m_deviceMappings.Get()))
        return E_UNEXPECTED;
    return m_deviceMappings->QueryInterface(oMappings);
}

HRESULT QoSUIScenario::GetDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings) const {
    oMappings = m_deviceMappings;
    return S_OK;
}

void QoSUIScenario::GetApplicativeCommandsBehaviours(KryListPtrQoISUIBehaviour& oBehaviours) const {
    AppendApplicative(m_behaviours, oBehaviours);
    AppendApplicative(m_externalBehaviours, oBehaviours);
}

void QoSUIScenario::GetApplicativeCommandsBehaviour(QoISUIBehaviour_var& oBehaviour,
                                                    const KryUnicodeString& iClassName) const {
    KryListPtrQoISUIBehaviour behaviours;
    GetApplicativeCommandsBehaviours(behaviours);
    for (QoISUIBehaviour* behaviour : behaviours) {
        if (iClassName == behaviour->GetImpl()->IsA())
            oBehaviour = behaviour;
    }
}

int QoSUIScenario::AddScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int) {
    return m_eventHandlers.AddHandler(iEvent, iHandler, kDefaultHandlerOption);
}

int QoSUIScenario::RemoveScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_eventHandlers.RemoveHandler(iEvent, iHandler);
}

void QoSUIScenario::Dispatch(KryBexEventArgs* iEvt) {
    if (!QO_CHECK(iEvt))
        return;
    const KryBexSingleEventPathBuilder builder(m_eventHandlers);
    QO_CHECK(builder.Dispatch(GetImpl(), iEvt));
}

void QoSUIScenario::DispatchScenarioChanged(QoScenarioEvtArgs::QoScenarioChange iChange) {
    const auto evtArgs = qoMake<QoScenarioEvtArgs>(QoScenarioEvents::QoScenarioChanged(), iChange);
    const KryBexSingleEventPathBuilder builder(m_eventHandlers);
    QO_CHECK(builder.Dispatch(GetImpl(), evtArgs.Get()));
}

void QoSUIScenario::SetVuzViewer(KryVuzViewer* iViewer) {
    if (iViewer == _pVuzViewer)
        return;
    if (m_pEventSubscriber)
        m_pEventSubscriber->UnsubscribeViewerDestroyed(_pVuzViewer);
    else
        m_pEventSubscriber = qoMake<QoSUIScenarioEventSubscriber>(this);
    _pVuzViewer = iViewer;
    m_pEventSubscriber->SubscribeViewerDestroyed(_pVuzViewer);
}

HRESULT QoSUIScenario::ViewerDestroyed() {
    Deactivate();
    StopScheduler();
    SetVuzViewer(nullptr);
    return S_OK;
}

void QoSUIScenario::StartScheduler() {
    QoLauncher* const pLauncher = QoLauncher::GetInstance();
    if (QO_CHECK(pLauncher)) {
        const QoScheduler& scheduler = *QoScheduler::GetInstance();
        // A timer paces the frames only while nothing that runs draws. This scenario is about to, unless its drawing
        // was paused before it started: a viewer that is not drawn gives no frames.
        const bool draws = !IsDrawPaused();
        const bool isPacedByTimer = scheduler.IsRunning() && !scheduler.GetViewer();
        QO_CHECK_AS(SUCCEEDED(pLauncher->StartScheduler(draws ? _pVuzViewer : nullptr,
                                                        /*iRestart=*/draws && isPacedByTimer)),
                    "SUCCEEDED(pLauncher->StartScheduler(_pVuzViewer))");
    }
    ReportIfNothingSteps();
}

void QoSUIScenario::JoinTheFrames() {
    // While it was not registered nothing here counted it, so the frames may have stopped, or a timer may pace them
    // although it draws.
    StartScheduler();
}

void QoSUIScenario::LeaveTheFrames() {
    HandOverThePacing(/*iGoesOn=*/false);
}

bool QoSUIScenario::IsStepped() const {
    // A peer is stepped by its host within its site's scope; anything else runs only if the manager steps it.
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    return !manager || manager->IsStored(this) || QoSessionServer::IsInScope();
}

void QoSUIScenario::ReportIfNothingSteps() {
    if (m_isUnsteppedReported || IsStepped())
        return;
    m_isUnsteppedReported = true;
    QO_REPORT("A scenario was activated that is not registered with the scenario manager, so nothing will step it and "
              "it will not move: register it (QoISUIManager::RegisterScenario) before activating it, or step it "
              "yourself within the QoSessionServer::Scope of its site, as a peer is");
}

void QoSUIScenario::StopScheduler() {
    HandOverThePacing(/*iGoesOn=*/false);
}

void QoSUIScenario::DrawingPausedOrResumed() {
    // Frames that nothing of this scenario's paces are none of its business.
    if (m_isActive)
        HandOverThePacing(/*iGoesOn=*/true);
}

void QoSUIScenario::HandOverThePacing(bool iGoesOn) {
    QoLauncher* const pLauncher = QoLauncher::GetInstance();
    if (!QO_CHECK(pLauncher))
        return;
    // The scheduler is the process's, and the set-ups that run beside this one still need their frames.
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    const std::vector<QoSUIScenario*> others =
        manager ? manager->OtherActiveScenarios(this) : std::vector<QoSUIScenario*>();
    const QoScheduler& scheduler = *QoScheduler::GetInstance();
    if (!iGoesOn && others.empty()) {
        QO_CHECK(SUCCEEDED(pLauncher->StopScheduler()));
        return;
    }
    // Nothing steps it, and nothing registered runs beside it: the frames would serve nothing.
    if (iGoesOn && others.empty() && !IsStepped())
        return;
    if (!iGoesOn && !scheduler.IsRunning())
        return;

    const std::vector<KryVuzViewer*> drawn = DrawnViewers(others, iGoesOn);
    KryVuzViewer* const pacing = scheduler.IsRunning() ? scheduler.GetViewer() : nullptr;
    if (drawn.empty()) {
        if (pacing || !scheduler.IsRunning())
            RestartSchedulerOnTimer();
        return;
    }
    // A scenario that draws again is drawn at once, also where its viewer paces the frames already.
    const bool drawsAgainWhereItPaces = iGoesOn && !IsDrawPaused() && pacing && pacing == _pVuzViewer;
    if (pacing && std::ranges::find(drawn, pacing) != drawn.end() && !drawsAgainWhereItPaces)
        return;
    if (drawn.front() == _pVuzViewer)
        RestartSchedulerOnViewer();
    else
        QO_CHECK(SUCCEEDED(pLauncher->StartScheduler(drawn.front(), /*iRestart=*/true)));
}

std::vector<KryVuzViewer*> QoSUIScenario::DrawnViewers(const std::vector<QoSUIScenario*>& iOthers, bool iGoesOn) const {
    std::vector<KryVuzViewer*> drawn;
    // One that nothing steps, as after it was unregistered while it ran, draws nothing.
    if (iGoesOn && !IsDrawPaused() && _pVuzViewer && IsStepped())
        drawn.push_back(_pVuzViewer);
    for (const QoSUIScenario* const other : iOthers) {
        if (!other->IsDrawPaused() && other->GetVuzViewer())
            drawn.push_back(other->GetVuzViewer());
    }
    return drawn;
}

void QoSUIScenario::RestartSchedulerOnTimer() {
    QoLauncher* const pLauncher = QoLauncher::GetInstance();
    if (QO_CHECK(pLauncher)) {
        QO_CHECK_AS(SUCCEEDED(pLauncher->StartScheduler(nullptr, true)),
                    "SUCCEEDED(pLauncher->StartScheduler(NULL, true))");
    }
}

void QoSUIScenario::RestartSchedulerOnViewer() {
    QoLauncher* const pLauncher = QoLauncher::GetInstance();
    if (!QO_CHECK(pLauncher) || !QO_CHECK(SUCCEEDED(pLauncher->StartScheduler(_pVuzViewer, true))))
        return;
    if (QO_CHECK(_pVuzViewer))
        _pVuzViewer->Redraw();
}
