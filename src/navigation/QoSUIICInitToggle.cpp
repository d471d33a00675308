/*
 * Computes one starting matrix for the interaction context and sets it on activation. The factory
 * gathers the viewpoint, context and head and refuses to build without them. Activation settles
 * the final mode, and the mode selects a placement: the current matrix, the pose given by the
 * ambiance, or the camera with its height replaced by a floor height. Stepping has no part in it.
 */
#include "navigation/QoSUIICInitToggle.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoModelFloor.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"

namespace {

constexpr const char* kManualPlacementVariable = "QO_MANUAL_INIT_V";

} // namespace

QoUnknownPtr<QoSUIICInitToggle> QoSUIICInitToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                          const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                          Mode iMode) {
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    KryVuzViewer* const vuzViewer = iRenderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return {};
    const QoUnknownPtr<QoSUIHead> userHead = QoSUIModelHelpers::qoGetUserHead(iIC);
    const double interactionContextScale = iIC->InteractionContextScale();
    // The scale has to be positive because FloorHeightUnder and Scaled both divide by it.
    if (!QO_CHECK(userHead.Get()) || !QO_CHECK(interactionContextScale>0.))
        return {};
    Kry3DViewpoint* const viewpoint = vuzViewer->GetMain3DViewpoint();
    if (!QO_CHECK_AS(viewpoint, "ipMain3DViewpoint"))
        return {};
    return qoAdopt(new QoSUIICInitToggle(viewpoint, *iIC, userHead.Get(), iMode));
}

QoSUIICInitToggle::QoSUIICInitToggle(Kry3DViewpoint* ipMain3DViewpoint, QoSUIInteractionContext& iContext,
                                     QoSUIHead* iHead, Mode iMode)
    : m_pMain3Dviewpoint(ipMain3DViewpoint), m_pContext(&iContext), m_pHead(iHead), m_mode(iMode),
      m_scale(iContext.InteractionContextScale()), m_groundHeight(iContext.GroundHeight()),
      m_groundAxis(iContext.GroundAxis()) {}

HRESULT QoSUIICInitToggle::Activate() {
    if (m_activated)
        return E_FAIL;
    QoSUIInteractionContext* const context = m_pContext.Get();
    // The members are weak and may have expired since Create. The placement methods dereference
    // them without a test, so all three are checked first.
    if (!QO_CHECK_AS(m_pMain3Dviewpoint.Get(), "m_pMain3Dviewpoint") || !QO_CHECK_AS(context, "m_pContext") ||
        !QO_CHECK_AS(m_pHead.Get(), "m_pHead"))
        return S_OK;

    if (context->Ambiance())
        m_mode = Mode::AmbianceStartingPose;
    if (KryGetEnv(kManualPlacementVariable))
        m_mode = Mode::KeepPlacement;

    const QoOpt<KryMathTransformation> sceneFromRoom = StartingPlacement();
    // For an unknown mode the context keeps its matrix and the behaviour stays inactive.
    if (!sceneFromRoom)
        return E_FAIL;
    context->SetMatrix(*sceneFromRoom);
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIICInitToggle::Deactivate() {
    // The room stays where it was put; clearing the flag only allows Activate to run again.
    m_activated = false;
    return S_OK;
}

QoOpt<KryMathTransformation> QoSUIICInitToggle::StartingPlacement() const {
    switch (m_mode) {
    case Mode::KeepPlacement:
        return Scaled(m_pContext.Get()->GetMatrix());
    case Mode::AmbianceStartingPose:
        return PlacementInAmbiance();
    case Mode::UprightCamera:
    case Mode::Camera:
    case Mode::ModelFloor:
    case Mode::GroundHeight:
        // These four share one method, which looks at m_mode again for the tilt and the floor
        // height.
        return PlacementAtCamera();
    }
    return {};
}

KryMathTransformation QoSUIICInitToggle::PlacementInAmbiance() const {
    const auto [origin, sight] = m_pContext.Get()->AmbianceStartingPose();
    // An ambiance that failed to load has left no direction to face.
    if (sight.IsParallel(m_groundAxis))
        return Scaled(m_pContext.Get()->GetMatrix());
    // The sight and the ground axis span the frame. With sight (0, 1, 0) and ground axis (0, 0, 1)
    // the cross product is (1, 0, 0) and the last axis is (0, -1, 0), so the user looks along its
    // negative direction.
    return KryMathTransformation::Frame(origin, sight.Cross(m_groundAxis), m_groundAxis, -sight);
}

KryMathTransformation QoSUIICInitToggle::PlacementAtCamera() const {
    KryMathTransformation pose = QoViewpointServices::GetVPPose(m_pMain3Dviewpoint.Get());
    // Mode::Camera keeps the tilt of the camera; the other three modes turn the pose upright along
    // the ground axis.
    if (m_mode != Mode::Camera)
        QoViewpointServices::PutVPUp(m_groundAxis, pose);

    KryMathVector position = pose.GetVector();
    // Only the height changes, so the room stays at the camera's x and y.
    position.z = FloorHeightUnder(position.z);
    pose.SetVector(position);
    return Scaled(pose);
}

double QoSUIICInitToggle::FloorHeightUnder(double iCameraHeight) const {
    if (m_mode == Mode::ModelFloor)
        return qoModelFloorHeight(*m_pMain3Dviewpoint.Get());
    if (m_mode == Mode::GroundHeight)
        return m_groundHeight;

    // The eyes are to end up at the camera. With a headset, the height of the context stands for their offset.
    const QoSUIHead& head = *m_pHead.Get();
    const double eyeOffset = head.GetScreenCount() != 0 ? m_pContext.Get()->GetMatrix().GetVector().z
                                                        : -head.GetPhysicalGlobalMatrix().GetVector().y;
    // The offset is measured in the room, so it is divided by the scale to become a scene length.
    // Without screens, a head at y 1.7, a scale of 2 and a camera at height 5 give 5 - 1.7 / 2 =
    // 4.15.
    return iCameraHeight + eyeOffset / m_scale;
}

KryMathTransformation QoSUIICInitToggle::Scaled(const KryMathTransformation& iPose) const {
    // A scale of 2 gives a factor of 0.5: one unit in the room covers half a unit of the scene,
    // which then appears twice as large.
    return iPose * KryMathTransformation::Scaling(1.0 / m_scale);
}
