/*
 * Computes one matrix from the user's head at each step and hands it to the window of every
 * display in the bundle. The head is looked up once, in Create, which gives null without it. Steps
 * do nothing until Activate, and again after Deactivate.
 */
#include "rendering/stereo/QoSUICompositorBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "rendering/QoSUIRenderTargetBundle.h"

QoUnknownPtr<QoSUICompositorBehaviour>
QoSUICompositorBehaviour::Create(QoUnknownPtr<QoSUIInteractionContext> iIC,
                                 QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    QoUnknownPtr<QoSUIHead> userHead = QoSUIModelHelpers::qoGetUserHead(iIC);
    if (!QO_CHECK(userHead.Get()))
        return {};
    return qoAdopt(new QoSUICompositorBehaviour(std::move(iRenderTarget), std::move(userHead)));
}

QoSUICompositorBehaviour::QoSUICompositorBehaviour(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                                                   QoUnknownPtr<QoSUIHead> iHead)
    : m_head(std::move(iHead)), m_renderTarget(std::move(iRenderTarget)) {}

HRESULT QoSUICompositorBehaviour::Activate() {
    m_activated = true;
    return S_OK;
}

HRESULT QoSUICompositorBehaviour::Deactivate() {
    m_activated = false;
    return S_OK;
}

void QoSUICompositorBehaviour::Step(double) {
    if (!m_activated || !QO_CHECK(m_renderTarget.Get()) || !QO_CHECK(m_head.Get()))
        return;
    // Going by way of the head takes in every virtual mapping between it and the context.
    const KryMathTransformation sceneFromRoom =
        m_head->GetVirtualGlobalMatrix() * m_head->GetPhysicalLocalMatrix().Inverse();
    // The matrix undoes the head's physical pose, then applies its virtual one. With an unrotated
    // head at 2 along x in the room and at 7 in the scene, every window gets a shift of 5 along x.
    for (const QoVRDisplay& display : m_renderTarget->VRDisplays())
        display.GraphicWindow()->GetLetter()->SetInteractionContextMatrix(sceneFromRoom);
}
