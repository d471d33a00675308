/*
 * Activate reads the model's bounds, builds a scaling about the middle of its underside and sets
 * that as the model's pose through the render target. Deactivate just clears the flag, which lets
 * Activate run again.
 */
#include "rendering/toggles/QoSUIModelScaleToggle.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "core/services/QoVisTools.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "rendering/QoSUIRenderTargetBundle.h"

namespace {

KryMathPoint MiddleOfBase(Kry3DRep* iModel) {
    KryMathPoint sphereCenter;
    KryMathPoint boxCenter;
    double largestExtent = 0.0;
    double lowestZ = 0.0;
    QoVisTools::GetModelBoundings(iModel, sphereCenter, 0.0F, boxCenter, largestExtent, lowestZ);
    return {boxCenter.x, boxCenter.y, lowestZ};
}

} // namespace

QoUnknownPtr<QoSUIModelScaleToggle> QoSUIModelScaleToggle::Create(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                                                                  QoUnknownPtr<QoSUIInteractionContext> iIC) {
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    return qoAdopt(new QoSUIModelScaleToggle(std::move(iRenderTarget), std::move(iIC)));
}

QoSUIModelScaleToggle::QoSUIModelScaleToggle(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                                             QoUnknownPtr<QoSUIInteractionContext> iIC)
    : m_renderTarget(std::move(iRenderTarget)), m_IC(std::move(iIC)) {}

HRESULT QoSUIModelScaleToggle::Activate() {
    if (!QO_CHECK(m_renderTarget) || !QO_CHECK(m_IC) || m_activated)
        return E_FAIL;
    Kry3DBagRep* const pModelBagRep = m_renderTarget->ModelBagRep();
    if (!QO_CHECK(pModelBagRep))
        return E_FAIL;
    // The fixed point keeps the base in place: with a scale of 2 and a base at z = 10, a point at
    // z = 15 moves to 20 while the base stays at 10.
    m_renderTarget->SetModelPose(KryMathTransformation::Scaling(m_IC->GetModelScale(), MiddleOfBase(pModelBagRep)));
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIModelScaleToggle::Deactivate() {
    // The old flag decides the result, so a second call in a row fails.
    return std::exchange(m_activated, false) ? S_OK : E_FAIL;
}
