/*
 * Stands the viewer's model in a loaded room and takes the room away again. Load measures the
 * model, has a QoSUIAmbiance chosen for its scaled size, and keeps the room's meshes in one bag
 * with the model's pose beside it; Activate then hands pose and bag to the render bundle and the
 * room's data to the interaction context. Deactivate withdraws these while m_ambiance still
 * exists, since the context and the viewer's background are both cleared through it. The two calls
 * must alternate: a repeated one returns E_FAIL and changes nothing.
 */
#include "rendering/environment/QoSUI3DAmbianceToggle.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/environment/QoSUIAmbiance.h"

QoUnknownPtr<QoSUI3DAmbianceToggle>
QoSUI3DAmbianceToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                              const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    // The scale is left out here because Load reads it at activation. A model of 80000 passes, but
    // at scale 2 it counts as 160000 there and gets no room.
    if (QoSUIModelBounds::Of(iRenderTarget->ModelBagRep()).size > QoSUIAmbianceDefinition::kLargestModelSize)
        return {};
    return qoAdopt(new QoSUI3DAmbianceToggle(iRenderTarget, iIC));
}

QoSUI3DAmbianceToggle::QoSUI3DAmbianceToggle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                             const QoUnknownPtr<QoSUIInteractionContext>& iIC)
    : m_renderBundle(iRenderTarget), m_IC(iIC), m_groundAxis(iIC->GroundAxis()) {}

QoSUI3DAmbianceToggle::~QoSUI3DAmbianceToggle() = default;

HRESULT QoSUI3DAmbianceToggle::Activate() {
    if (m_activated)
        return E_FAIL;

    Load();
    m_renderBundle->SetModelPose(m_modelPose);
    m_renderBundle->SetModelBoundingSphere(Kry3DBoundingSphere::Unbounded());
    m_renderBundle->SetAmbianceRep(m_ambianceBagRep.Get());
    m_IC->Model(m_renderBundle->ModelRootRep());
    if (m_ambiance)
        RecordInContext();

    m_activated = true;
    return S_OK;
}

HRESULT QoSUI3DAmbianceToggle::Deactivate() {
    if (!m_activated)
        return E_FAIL;

    if (m_ambiance)
        EraseFromContext();
    m_renderBundle->SetModelPose({});
    m_renderBundle->SetAmbianceRep(nullptr);
    m_ambianceBagRep.Reset();
    if (KryVuzViewer* const viewer = m_renderBundle->Viewer(); viewer && m_ambiance)
        m_ambiance->Background().Remove(viewer);
    m_ambiance.reset();

    m_activated = false;
    return S_OK;
}

void QoSUI3DAmbianceToggle::Load() {
    KryVuzViewer* const vuzViewer = m_renderBundle->Viewer();
    if (!QO_CHECK(vuzViewer))
        return;
    const QoUnknownPtr<Kry3DViewpoint> desktopVP = qoRetain(vuzViewer->GetMain3DViewpoint());
    Kry3DBagRep* const pModelBagRep = m_renderBundle->ModelBagRep();
    if (!QO_CHECK(desktopVP.Get()) || !QO_CHECK(pModelBagRep))
        return;

    const QoSUIModelBounds model = QoSUIModelBounds::Of(pModelBagRep);
    const double modelScale = m_IC->GetModelScale();
    // The scaled size chooses the room: a model of size 400 at scale 0.5 counts as 200 and gets
    // the room for 0 to 300.
    m_ambiance = QoSUIAmbiance::Load(model.size * modelScale);
    if (!m_ambiance)
        return;

    m_ambianceBagRep.Reset(Kry3DBagRep::CreateRep());
    m_ambianceBagRep->SetPickMode(KryRep::kPickable);
    m_ambiance->AddTo(*m_ambianceBagRep);

    // The point below the sphere's centre, at the model's lowest height. It stays unscaled,
    // because ModelPose applies the scale itself.
    const KryMathPoint foot(model.sphereCenter.x, model.sphereCenter.y, model.lowestZ);
    m_modelPose = m_ambiance->ModelPose(*desktopVP, m_groundAxis, modelScale, foot);
    m_ambiance->Background().Apply(vuzViewer);
}

void QoSUI3DAmbianceToggle::RecordInContext() const {
    m_IC->Ambiance(m_ambianceBagRep.Get());
    m_IC->AmbianceStartingPose(m_ambiance->StartingPoint(), m_ambiance->StartingDirection());
    if (m_ambiance->Turntable()) {
        m_IC->Turntable(m_ambiance->Turntable());
        m_IC->TurntableHeight(m_ambiance->TurntableHeight());
    }
}

void QoSUI3DAmbianceToggle::EraseFromContext() const {
    // Undoes the turntable entries under the same condition by which RecordInContext made them, so
    // m_ambiance must still be loaded.
    if (m_ambiance->Turntable()) {
        m_IC->TurntableHeight(0.0);
        m_IC->Turntable(nullptr);
    }
    m_IC->AmbianceStartingPose({}, {});
    m_IC->Ambiance(nullptr);
}
