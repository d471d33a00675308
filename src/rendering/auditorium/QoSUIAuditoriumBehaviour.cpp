/*
 * Makes the room follow the desktop camera while the behaviour is active. Create checks its inputs
 * and builds an inner behaviour for the screens' viewpoints. Activate starts that one, then makes
 * a subscriber that listens to the camera and writes the context's matrix. Step runs the inner
 * behaviour with the subscriber muted, and Deactivate drops the subscriber before it stops the
 * inner behaviour.
 */
#include "rendering/auditorium/QoSUIAuditoriumBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"

QoUnknownPtr<QoSUIAuditoriumBehaviour>
QoSUIAuditoriumBehaviour::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                 const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                 const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                 QoSUIAuditoriumFit::ScaleMode iScaleMode, bool iAdaptViewpoint) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    KryVuzViewer* const vuzViewer = iRenderTarget->Viewer();
    const QoUnknownPtr<QoSUIHead> userHead = QoSUIModelHelpers::qoGetUserHead(iIC);
    const double modelScale = iIC->GetModelScale();
    // The scale must be above zero because the fit later divides by it: a head 2000 mm from the
    // screens at scale 1000 puts the camera 2 units from its target. The comparison also turns
    // down a NaN.
    if (!QO_CHECK(vuzViewer) || !QO_CHECK(userHead.Get()) || !QO_CHECK(modelScale>0.))
        return {};
    auto slaveVPUpdateBehaviour = QoSUIViewpointsUpdateBehaviour::Create(iIC, iRenderTarget, iDevices, iMappings);
    if (!QO_CHECK(slaveVPUpdateBehaviour.Get()))
        return {};
    return qoAdopt(new QoSUIAuditoriumBehaviour(iIC.Get(), vuzViewer, {modelScale, iScaleMode, iAdaptViewpoint},
                                                std::move(slaveVPUpdateBehaviour)));
}

QoSUIAuditoriumBehaviour::QoSUIAuditoriumBehaviour(QoSUIInteractionContext* iContext, KryVuzViewer* iViewer,
                                                   const QoSUIAuditoriumFit& iFit,
                                                   QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> iViewpointsUpdate)
    : m_pContext(iContext), m_pVuzViewer(iViewer), m_fit(iFit), m_vpUpdateBehaviour(std::move(iViewpointsUpdate)) {}

HRESULT QoSUIAuditoriumBehaviour::Activate() {
    if (m_activated || !QO_CHECK(m_pVuzViewer) || !QO_CHECK(m_pContext))
        return E_FAIL;
    if (!QO_CHECK(m_vpUpdateBehaviour.Get()) || !QO_CHECK(SUCCEEDED(m_vpUpdateBehaviour->Activate())))
        return E_FAIL;
    m_pSubscriber = FollowCamera();
    if (!m_pSubscriber)
        return E_FAIL;
    // The subscriber's constructor merely registers for changes. When the fit adapts the
    // viewpoint, this call sets the camera and places the room at once, without waiting for the
    // camera to move.
    m_pSubscriber->AdaptCamera();
    m_activated = true;
    return S_OK;
}

// Copies the head's position and the screens' frame as they are now, so someone who walks about
// later does not drag the room along; a new activation takes new values. Activate has already
// checked both weak pointers, which are dereferenced here without a test.
QoUnknownPtr<QoSUIViewpointEventSubscriber> QoSUIAuditoriumBehaviour::FollowCamera() const {
    Kry3DViewpoint* const pMain3DViewpoint = m_pVuzViewer.Get()->GetMain3DViewpoint();
    const QoUnknownPtr<QoSUIUser> pUser = m_pContext.Get()->User();
    if (!QO_CHECK(pMain3DViewpoint) || !QO_CHECK(pUser))
        return {};
    const QoUnknownPtr<QoSUIHead> pHead = pUser->Head();
    const QoUnknownPtr<QoSUIPhysicalEnvironment> pPhysicalEnvironment = m_pContext.Get()->PhysicalEnvironment();
    if (!QO_CHECK(pHead) || !QO_CHECK(pPhysicalEnvironment))
        return {};
    return qoMake<QoSUIViewpointEventSubscriber>(m_pContext.Get(), pMain3DViewpoint,
                                                 pHead->GetPhysicalGlobalMatrix().GetOrigin(),
                                                 QoSUIScreensFrame::Of(*pHead, *pPhysicalEnvironment), m_fit);
}

HRESULT QoSUIAuditoriumBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    // Goes first, so that the room stops following even if the inner behaviour then fails to stop.
    // In that case the behaviour still counts as active, and Deactivate can be called again.
    m_pSubscriber.Reset();
    if (!QO_CHECK(m_vpUpdateBehaviour.Get()) || !QO_CHECK(SUCCEEDED(m_vpUpdateBehaviour->Deactivate())))
        return E_FAIL;
    m_activated = false;
    return S_OK;
}

void QoSUIAuditoriumBehaviour::Step(double iDeltaTime) {
    if (!QO_CHECK(m_vpUpdateBehaviour.Get()))
        return;
    // A single wall is drawn through the main viewpoint itself, and updating that is no camera move.
    SetBusy(true);
    m_vpUpdateBehaviour->Step(iDeltaTime);
    SetBusy(false);
}

// Sets a plain flag, not a counter: calls do not nest, and one false ends the mute however often
// true was set.
void QoSUIAuditoriumBehaviour::SetBusy(bool iBusy) {
    if (QO_CHECK(m_pSubscriber))
        m_pSubscriber->SetBusy(iBusy);
}
