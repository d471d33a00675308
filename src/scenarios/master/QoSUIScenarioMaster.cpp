#include "scenarios/master/QoSUIScenarioMaster.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSelectMouseBehaviour.h"
#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisGlobalSettings.h"
#include "rendering/QoSUIVRBagRepAssembly.h"
#include "rendering/controllers/QoSUIMasterRenderModelBehaviour.h"
#include "rendering/environment/QoSUI3DAmbianceMasterToggle.h"
#include "rendering/toggles/QoSUIMasterRenderingToggle.h"
#include "rendering/toggles/QoSUIViewerRenderingToggle.h"
#include "scenarios/QoSUIBehaviourLists.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "selection/examine/QoSUISelectExamineMouseBehaviour.h"

namespace {

constexpr KryMathVector kGroundAxis = kAxisZ;
constexpr int kNoMultiSelection = 0;

/// Shared by all master scenarios, and kept between activations.
QoTicks gLastFrameTicks = 0;

template <class Impl, class Interface = QoISUIScenarioMaster>
class QoISUIScenarioMasterTie : public QoISUIScenarioTie<Impl, Interface> {
    void Set3DAmbianceMode(bool iOn) override { this->Target().Set3DAmbianceMode(iOn); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioMaster, QoSUIScenarioMaster);

QoSUIScenarioMaster::QoSUIScenarioMaster() = default;

QoSUIScenarioMaster::~QoSUIScenarioMaster() {
    // A scenario that dies with the manager has no log to write to any more, yet it still has the viewer to restore.
    if (m_isSetUp && QoSUIErrorHandler::GetInstance())
        Deactivate();
    if (m_isSetUp)
        Dismantle();
}

HRESULT QoSUIScenarioMaster::Activate(KryVuzViewer* iViewer) {
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("Master Scenario Activation");
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!QO_CHECK(iViewer) || !QO_CHECK(iViewer->HasWindow()))
        return E_FAIL;
    // The deactivation is announced before the viewer is given back, too early for a listener to start again.
    if (!QO_CHECK(!_pVuzViewer))
        return E_FAIL;

    SetVuzViewer(iViewer);
    StartScheduler();
    ConfigureViewer();
    m_sessionServer = CreateCollabSessionServer();
    const HRESULT result = CreateBehaviours();
    m_isSetUp = true;

    m_isActive = 1;
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return result;
}

void QoSUIScenarioMaster::ConfigureViewer() {
    StartViewerToggle(QoSUIViewerRenderingToggle::Create(_pVuzViewer));
    StartViewerToggle(qoMake<QoSUIMasterRenderingToggle>(QoSUIMasterRenderingToggle::Mode::On, _pVuzViewer));
    if (m_3DAmbianceMode)
        ShowAmbiance();

    KryIndicator* const indicator = _pVuzViewer->GetDefaultBackgroundIndicator();
    m_savedMultiSelBehavior = indicator->GetMultiSelBehavior();
    indicator->SetMultiSelBehavior(kNoMultiSelection);
}

void QoSUIScenarioMaster::StartViewerToggle(const QoUnknownPtr<QoSUIBehaviour>& iToggle) {
    if (SUCCEEDED(iToggle->Activate()))
        m_viewerToggles.push_back(iToggle);
}

void QoSUIScenarioMaster::ShowAmbiance() {
    const auto toggle =
        qoMake<QoSUI3DAmbianceMasterToggle>(_pVuzViewer, _pVuzViewer->GetMain3DViewpoint(), kGroundAxis);
    StartViewerToggle(toggle);
    m_ambianceToggle = toggle;

    toggle->AttachToMainBagRep();
    m_ambiance = Ambiance{.rep = toggle->AmbianceBagRep(),
                          .turntable = toggle->TurntableRep(),
                          .modelGroup = toggle->ModelGroupRep(),
                          .turntableHeight = toggle->AmbianceLength()};
    KrySetHighlightActivation(false);
}

QoUnknownPtr<QoSessionServer> QoSUIScenarioMaster::CreateCollabSessionServer() {
    return QoSessionServer::Create();
}

QoUnknownPtr<QoRemoteAvatarContainer> QoSUIScenarioMaster::CreateRemoteAvatarContainer() const {
    return QoRemoteAvatarContainer::Create(m_renderBundle);
}

HRESULT QoSUIScenarioMaster::CreateBehaviours() {
    Kry3DViewpoint* const camera = _pVuzViewer->GetMain3DViewpoint();
    m_renderBundle = QoRenderTargetBundle::Create(QoSUIVRBagRepAssembly::Create());
    m_renderBundle->CreateTarget(camera);
    m_remoteAvatarContainer = CreateRemoteAvatarContainer();

    m_avatarSelectMouseBehaviour = QoAvatarSelectMouseBehaviour::Create(_pVuzViewer, camera, m_remoteAvatarContainer);
    bool allStarted = StartBehaviour(m_avatarSelectMouseBehaviour);

    m_masterRenderModelBehaviour = QoSUIMasterRenderModelBehaviour::Create(camera);
    allStarted &= StartBehaviour(m_masterRenderModelBehaviour);
    m_masterRenderModelBehaviour->AddEventHandler(QoSUIBehaviourEvents::QoAvatarEvent(),
                                                  qoMethodHandler(this, &QoSUIScenarioMaster::OnAvatarEvent).Get());

    if (m_ambiance && m_ambiance->rep.Get() && m_ambiance->turntable.Get() && m_ambiance->modelGroup.Get())
        allStarted &= StartExamining();
    return allStarted ? S_OK : E_FAIL;
}

bool QoSUIScenarioMaster::StartExamining() {
    const auto examine =
        qoMake<QoSUISelectExamineMouseBehaviour>(_pVuzViewer, kGroundAxis, m_ambiance->rep, m_ambiance->turntable,
                                                 m_ambiance->modelGroup, m_ambiance->turntableHeight);
    const bool started = StartBehaviour(examine);
    examine->AddEventHandler(QoSUIBehaviourEvents::QoPointerEvent(),
                             qoMethodHandler(this, &QoSUIScenarioMaster::OnLaserEvent).Get());
    return started;
}

bool QoSUIScenarioMaster::StartBehaviour(const QoUnknownPtr<QoSUIBehaviour>& iBehaviour) {
    const bool started = SUCCEEDED(iBehaviour->Activate());
    AddBehaviour(iBehaviour);
    return started;
}

void QoSUIScenarioMaster::AddBehaviour(QoUnknownPtr<QoSUIBehaviour> iBehaviour) {
    if (QO_CHECK(iBehaviour.Get()))
        m_behaviours.push_back(std::move(iBehaviour));
}

void QoSUIScenarioMaster::OnAvatarEvent(KryBaseUnknown* /*iSender*/, const QoAvatarEvtArgs* iEvt) {
    const QoUnknownPtr<QoAvatarRenderModel>& avatar = iEvt->avatar;
    if (iEvt->kind == QoAvatarEvtArgs::kCreated && avatar->HostId().IsEmpty() && m_avatarSelectMouseBehaviour)
        QO_CHECK(m_avatarSelectMouseBehaviour->RegisterAvatar(avatar));
}

void QoSUIScenarioMaster::OnLaserEvent(KryBaseUnknown* /*iSender*/, const QoPointerEvtArgs* iEvt) {
    QO_ASSERT(iEvt);
    if (m_masterRenderModelBehaviour)
        m_masterRenderModelBehaviour->OnLaserEvent(iEvt);
}

HRESULT QoSUIScenarioMaster::CallDirector() {
    QO_ASSERT_AS(_pVuzViewer, "pVuzViewer != NULL");
    const double deltaTime = qoAdvanceFrameTicks(gLastFrameTicks);
    StepSession();
    qoStepBehaviours(m_behaviours, deltaTime);
    // Whoever listens to a behaviour may have ended the scenario.
    if (!m_isActive)
        return S_OK;

    Kry3DViewpoint* const camera = _pVuzViewer->GetMain3DViewpoint();
    QO_ASSERT_AS(camera, "pMain3DViewpoint != NULL");
    camera->SetSpriteUpToDateFlag(false);
    _pVuzViewer->Redraw();
    return S_OK;
}

void QoSUIScenarioMaster::StepSession() const {
    if (const QoUnknownPtr<QoSessionServer> server = QoSessionServer::FindInstance()) {
        server->SessionSpecs(m_3DAmbianceMode ? qoAvatarTurntableSessionSpecs() : qoAvatarSessionSpecs());
        server->Step();
    }
    if (m_remoteAvatarContainer)
        m_remoteAvatarContainer->Step();
}

HRESULT QoSUIScenarioMaster::Deactivate() {
    if (!m_isSetUp)
        return S_OK;
    m_isActive = 0;
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return E_FAIL;
    pErrorHandler->PrintScenarioStepInLog("Master Scenario Deactivation");

    const auto keepAlive = qoRetain(this);
    // Cleared first, or a listener that answers the event with Deactivate would raise it again without end.
    m_isSetUp = false;
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    Dismantle();
    return S_OK;
}

void QoSUIScenarioMaster::Dismantle() {
    DeleteBehaviours();
    RestoreViewer();
    StopScheduler();
    SetVuzViewer(nullptr);
    m_renderBundle.Reset();
    m_remoteAvatarContainer.Reset();
    m_sessionServer.Reset();
}

void QoSUIScenarioMaster::DeleteBehaviours() {
    qoDeactivateBehaviours(m_behaviours);
    m_behaviours.clear();
    m_ambianceToggle.Reset();
    m_avatarSelectMouseBehaviour.Reset();
}

void QoSUIScenarioMaster::RestoreViewer() {
    for (auto toggle = m_viewerToggles.rbegin(); toggle != m_viewerToggles.rend(); ++toggle)
        (*toggle)->Deactivate();
    m_viewerToggles.clear();

    // The mode may have been switched either way since the activation.
    if (m_3DAmbianceMode || m_ambiance)
        KrySetHighlightActivation(true);
    if (_pVuzViewer)
        _pVuzViewer->GetDefaultBackgroundIndicator()->SetMultiSelBehavior(m_savedMultiSelBehavior);
    m_ambiance.reset();
}
