/*
 * Drives an avatar for the desktop user from the main viewpoint. The first step while active
 * builds a private interaction context with a head as its child, makes the avatar on top of it and
 * announces it; later steps refresh the context's matrix from the camera, and the head follows as
 * its child. Laser events change the avatar between steps.
 */
#include "rendering/controllers/QoSUIMasterRenderModelBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/engines/QoAvatarEngineMaster.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "rendering/QoSUIVRBagRepAssembly.h"
#include "rendering/QoSharedLaserLook.h"

namespace {

/// The head is the camera, turned half round its up axis.
constexpr auto kCameraFromHead = KryMathTransformation::Frame({}, -kAxisX, kAxisY, -kAxisZ);

} // namespace

QoUnknownPtr<QoSUIMasterRenderModelBehaviour> QoSUIMasterRenderModelBehaviour::Create(Kry3DViewpoint* iMainViewpoint) {
    return qoAdopt(new QoSUIMasterRenderModelBehaviour(iMainViewpoint));
}

QoSUIMasterRenderModelBehaviour::QoSUIMasterRenderModelBehaviour(Kry3DViewpoint* iMainViewpoint)
    : m_mainViewpoint(iMainViewpoint) {}

HRESULT QoSUIMasterRenderModelBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    m_activated = true;
    return S_OK;
}

// Leaves the avatar in place: after a new activation, Step goes on with the same one and does not
// announce it a second time.
HRESULT QoSUIMasterRenderModelBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_activated = false;
    return S_OK;
}

void QoSUIMasterRenderModelBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    if (m_avatar)
        FollowViewpoint();
    else
        CreateAvatar();
    // Runs in the creating step as well, after the head has been given its pose.
    m_avatar->Step();
}

void QoSUIMasterRenderModelBehaviour::OnLaserEvent(const QoPointerEvtArgs* iEvt) {
    QO_ASSERT(iEvt);
    // Pointer events that come before the first active step are dropped, as there is no avatar yet
    // to carry a laser.
    if (!m_avatar)
        return;
    // The user at the desk has the mouse pointer to look at.
    if (iEvt->shown)
        m_avatar->Laser(QoAvatar::HMD, KryMathTransformation::Translation(iEvt->end.AsVector()), kSharedLaserLook);
    else
        m_avatar->ResetLaser(QoAvatar::HMD);
}

void QoSUIMasterRenderModelBehaviour::CreateAvatar() {
    const auto masterModel = QoAvatarEngineMaster::Create();
    QO_ASSERT(masterModel.Get());

    m_IC = qoMake<QoSUIInteractionContext>();
    // Needs the context made just above, and gives the head a valid pose before the avatar is
    // built on it.
    FollowViewpoint();
    const auto head = qoMake<QoSUIPositionedElement>();
    m_IC->AddChild(head.Get());
    masterModel->SetSUI(head);

    // The bundle gets no target: only the peers see this avatar.
    m_avatar = QoAvatarRenderModel::Create(QoRenderTargetBundle::Create(QoSUIVRBagRepAssembly::Create()),
                                           QoRenderMode::Shaded, masterModel, /*iShowControllers=*/true,
                                           /*iStepGenericTrackers=*/true, /*iAnalogFeedback=*/false,
                                           /*iAnimatedComponents=*/false);
    // Sent last, so that listeners receive a finished avatar.
    DispatchEvent(qoMake<QoAvatarEvtArgs>(QoAvatarEvtArgs::kCreated, m_avatar).Get());
}

// The fixed turn is applied first, in the camera's own frame: a point at (0, 0, 1) from the head
// lies at (0, 0, -1) from the camera, while up stays up.
void QoSUIMasterRenderModelBehaviour::FollowViewpoint() {
    m_IC->SetMatrix(QoViewpointServices::GetVPPose(m_mainViewpoint.Get()) * kCameraFromHead);
}
