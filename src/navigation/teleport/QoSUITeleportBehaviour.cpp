/*
 * Turns an analog push into a previewed landing point and a button release into a move of the
 * interaction context that puts the user's head above that point. Device updates drive the preview
 * and the jump, while Step picks the scene along the aim and tells listeners about the laser. The
 * two meet in m_target, which Step fills and the release reads, and in m_rep, which the first push
 * creates and without which Step does nothing. The factories reduce the navigation modes to one
 * button, one analog input and two axes before anything is built. Activate must come first, and
 * Deactivate clears all that a later activation should not inherit.
 */
#include "navigation/teleport/QoSUITeleportBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "core/input/QoAimMotion.h"
#include "navigation/QoNavigationLookup.h"
#include "navigation/teleport/QoTeleportRep.h"
#include "navmodel/QoSUIContextMotion.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/render/QoRenderTarget.h"
#include "platform/scenekit/KryPickPath.h"
#include "platform/uitools/KryBexEventHandler.h"

#include <algorithm>

namespace {

// Values of the state attribute: the first marks the transform whose mapping gives the analog
// input, the second the one whose mapping gives the button.
constexpr const char* kPreviewState = "Preactivate";
constexpr const char* kJumpState = "Activate";

constexpr double kAnalogDeadZone = 0.01;

constexpr float kDimensionTolerance = 0.5F;
/// The cosine of the steepest slope that one can land on, about 45.6 degrees.
constexpr double kSlopeCosineLimit = 0.7;

// The fade-out gets no time because the context moves in the very next statement; the fade-in is
// spread over a second.
constexpr unsigned long long kFadeOutMs = 0;
constexpr unsigned long long kFadeInMs = 1000;

/// What the teleport transforms of a mode say. A name that none of them gives is empty.
struct TeleportTransforms {
    KryUnicodeString aimName;
    KryUnicodeString transformAnalog;
    KryUnicodeString transformButton;
    KryMathVector aimAxis;
    KryMathVector orientationAxis;
};

// Empty only when a teleport transform has no axis element. A missing state shows up as an empty
// name instead, which the caller has to test.
QoOpt<TeleportTransforms> ReadTeleportTransforms(const QoSUINavigationMode& iMode) {
    TeleportTransforms read;
    for (const auto& [name, transform] : iMode.GetTransforms()) {
        const auto teleport = qoCast<QoSUINavigationTeleport>(transform);
        if (!teleport)
            continue;
        const QoSUIPositionedElement* const suiElem = teleport->GetAxisElement();
        if (!QO_CHECK(suiElem))
            return {};
        // Each teleport transform overwrites the aim and the axes, whatever its state, so the last
        // one read decides them. Transforms that belong together should therefore agree on these.
        read.aimName = suiElem->GetName();
        read.aimAxis = teleport->GetAxis();
        read.orientationAxis = teleport->GetOrientationAxis();

        const KryUnicodeString state = teleport->GetAttribute(QoSUINavigationTransform::kStateAttribute);
        if (state == kPreviewState)
            read.transformAnalog = teleport->GetName();
        else if (state == kJumpState)
            read.transformButton = teleport->GetName();
        // With both names known, the remaining transforms are not read and cannot change the aim
        // any more.
        if (!read.transformAnalog.IsEmpty() && !read.transformButton.IsEmpty())
            break;
    }
    return read;
}

bool HasSurroundings(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                     const QoUnknownPtr<QoRenderTarget>& iRenderTarget) {
    return QO_CHECK(iAvatar.Get()) && QO_CHECK(iIC.Get()) && QO_CHECK(iRenderTarget.Get());
}

bool IsSurface(const KryPickPath& iPath) {
    // The dimension is a float, so it is matched with a margin: a difference of 0.4 passes, one of
    // 0.5 does not.
    return std::abs(iPath.GetDimension() - KryPickPath::kSurfaceDimension) < kDimensionTolerance;
}

/// A ceiling is level too.
bool IsLevel(const KryMathVectorf& iNormal, const KryMathVectorf& iUp) {
    // This is a cosine only if both vectors have unit length. A slope of 30 degrees gives 0.87 and
    // passes; one of 60 degrees gives 0.5 and fails.
    const float cosine = iNormal.x * iUp.x + iNormal.y * iUp.y + iNormal.z * iUp.z;
    return std::abs(static_cast<double>(cosine)) > kSlopeCosineLimit;
}

/// The turn about the up axis after which a user who looks along iForward has iRight on the right. It is 0 when either
/// is vertical, since that leaves no heading to go by.
double TurnToFace(const KryMathVector& iForward, const KryMathVector& iRight, const KryMathVector& iUp) {
    if (iForward.IsParallel(iUp) || iRight.IsParallel(iUp))
        return 0.0;
    // Up cross right is the heading that has iRight on its right: with up Y and right X it is -Z,
    // so a user who already looks along -Z turns by 0.
    return iForward.Across(iUp).GetAngleTo(iUp.Cross(iRight), iUp);
}

} // namespace

std::pair<KryUnicodeString, QoUnknownPtr<QoSUITeleportBehaviour>> QoSUITeleportBehaviour::CreateFromNavigationModes(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoDeviceHandles& iDevices,
    const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const QoSUINavigationModes& iNavModes) {
    if (!HasSurroundings(iAvatar, iIC, iRenderTarget))
        return {};
    if (!QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()) || !QO_CHECK(iNavModes.size()))
        return {};

    // Searched before Create is called, because there a set of modes without any teleport
    // transform fails a check, whereas here it is an ordinary outcome.
    const auto first = std::ranges::find_if(iNavModes, HasTeleportTransform, &QoSUINavigationModes::value_type::second);
    if (first == iNavModes.end())
        return {};
    const auto teleportBehaviour = Create(iAvatar, iIC, iRenderTarget, iDevices, iMappings, iNavModes);
    if (!QO_CHECK(teleportBehaviour.Get()))
        return {};
    return {first->second->GetName(), teleportBehaviour};
}

QoUnknownPtr<QoSUITeleportBehaviour> QoSUITeleportBehaviour::Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                                    const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                    const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                    const QoDeviceHandles& iDevices,
                                                                    const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                                                    const QoSUINavigationModes& iNavModes) {
    if (!HasSurroundings(iAvatar, iIC, iRenderTarget))
        return {};
    const QoOpt<QoSUITeleportConfiguration> conf = BuildConfiguration(iNavModes, iDevices, iMappings);
    if (!QO_CHECK(!!conf))
        return {};
    // The aiming element is known to the modes by name only; the avatar translates that name into
    // the side whose pose is followed later.
    const QoAvatar::Role side = iAvatar->FindSUI(conf->aimName);
    if (!QO_CHECK(side!=QoAvatar::RoleUndef))
        return {};
    return Create(iAvatar, iIC, iRenderTarget, side, conf->button, conf->analog, conf->aimAxis, conf->orientationAxis);
}

QoUnknownPtr<QoSUITeleportBehaviour> QoSUITeleportBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoAvatar::Role iAimSide, const QoDeviceComponent& iButton,
    const QoDeviceComponent& iAnalog, const KryMathVector& iAimAxis, const KryMathVector& iOrientationAxis) {
    if (!HasSurroundings(iAvatar, iIC, iRenderTarget) || !QO_CHECK(iAimSide!=QoAvatar::RoleUndef))
        return {};
    if (!QO_CHECK(!!iButton) || !QO_CHECK(!!iAnalog) || !QO_CHECK(iAvatar->HostId()==""))
        return {};
    return qoAdopt(new QoSUITeleportBehaviour(iAvatar, iIC, iRenderTarget, iAimSide, iButton, iAnalog, iAimAxis,
                                              iOrientationAxis));
}

QoOpt<QoSUITeleportConfiguration>
QoSUITeleportBehaviour::BuildConfiguration(const QoSUINavigationModes& iNavModes, const QoDeviceHandles& iDevices,
                                           const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    using namespace QoSUIBehaviourHelpers;

    if (!QO_CHECK(iDevices.size()) || !QO_CHECK(iNavModes.size()) || !QO_CHECK(iMappings.Get()))
        return {};
    const QoUnknownPtr<QoSUINavigationMode> teleportNavMode = FindTeleportMode(iNavModes);
    if (!QO_CHECK(teleportNavMode.Get()))
        return {};
    const QoOpt<TeleportTransforms> transforms = ReadTeleportTransforms(*teleportNavMode);
    // No check here, as the only way to get an empty result has already failed one inside the
    // reader.
    if (!transforms)
        return {};
    const auto& [aimName, transformAnalog, transformButton, aimAxis, orientationAxis] = *transforms;
    if (!QO_CHECK(aimName!="") || !QO_CHECK(transformAnalog!="") || !QO_CHECK(transformButton!=""))
        return {};

    AnalogMapping analogMapping;
    ButtonMapping buttonMapping;
    // The button's mapping is not looked up when the analog one is missing.
    if (!FindAnalogMapping(analogMapping, transformAnalog, iMappings) ||
        !FindButtonMapping(buttonMapping, transformButton, iMappings))
        return {};
    const QoDeviceComponent analog = FindDeviceComponent(iDevices, QoAtomicType::ANALOG, analogMapping.analog);
    const QoDeviceComponent button = FindDeviceComponent(iDevices, QoAtomicType::BUTTON, buttonMapping.button);
    // Both results are taken before either is tested, so a bad analog input does not keep the
    // button from being checked as well.
    const bool hasAnalog = qoCheckMappedAnalog(analog, analogMapping.analog, ClassName());
    const bool hasButton = qoCheckMappedButton(button, buttonMapping.button, ClassName());
    if (!hasAnalog || !hasButton)
        return {};
    return QoSUITeleportConfiguration{button, analog, aimAxis, orientationAxis, aimName};
}

QoUnknownPtr<QoSUINavigationMode> QoSUITeleportBehaviour::FindTeleportMode(const QoSUINavigationModes& iNavModes) {
    return qoLastModeHolding(iNavModes, QoSUINavigationTeleport::ClassName());
}

bool QoSUITeleportBehaviour::HasTeleportTransform(const QoUnknownPtr<QoSUINavigationMode>& iNavMode) {
    return qoHoldsTransform(iNavMode, QoSUINavigationTeleport::ClassName());
}

// The floor is read from m_IC, since iIC has been moved from by then. This relies on m_IC being
// declared before m_upAxis and m_floorHeight.
QoSUITeleportBehaviour::QoSUITeleportBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, QoAvatar::Role iAimSide,
                                               const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog,
                                               const KryMathVector& iAimAxis, const KryMathVector& iOrientationAxis)
    : m_renderTarget(std::move(iRenderTarget)), m_IC(std::move(iIC)), m_avatar(iAvatar), m_aimSide(iAimSide),
      m_device(iButton.device), m_buttonID(iButton.id), m_analogID(iAnalog.id), m_aimAxis(iAimAxis),
      m_orientationAxis(iOrientationAxis), m_upAxis(GetUpAxis(*m_IC)), m_floorHeight(GetFloorHeight(*m_IC)) {}

// If the behaviour is still active, this makes the ambiance pickable again and takes the rep out
// of the render target. Otherwise Deactivate merely answers E_FAIL, which is ignored.
QoSUITeleportBehaviour::~QoSUITeleportBehaviour() {
    Deactivate();
}

KryMathVector QoSUITeleportBehaviour::GetUpAxis(const QoSUIInteractionContext& iIC) {
    // The context's matrix can carry a scale: at a factor of 2 the Y axis comes out with length 2,
    // and heights measured along it would double without the normalization.
    return (iIC.GetMatrix() * kAxisY).Normalized();
}

double QoSUITeleportBehaviour::GetFloorHeight(const QoSUIInteractionContext& iIC) {
    // For example, with up (0, 1, 0) and the room's origin at (3, 1.2, 5), the height is 1.2.
    return GetUpAxis(iIC).Dot(iIC.GetMatrix().GetVector());
}

HRESULT QoSUITeleportBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    if (const auto avatar = m_avatar.Lock(); !QO_CHECK(avatar.Get()))
        return E_FAIL;

    // The context may have moved since the construction or the last activation, so the floor is
    // measured anew.
    m_upAxis = GetUpAxis(*m_IC);
    m_floorHeight = GetFloorHeight(*m_IC);
    m_deviceCB = KryBexSubscription(m_device, QoDeviceHandleEvents::QoDeviceChanged(),
                                    qoMethodHandler(this, &QoSUITeleportBehaviour::OnDeviceChanged));
    m_activated = true;
    return S_OK;
}

HRESULT QoSUITeleportBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;

    // Forgetting the press and the target keeps a release after the next activation from jumping
    // to a place chosen during this one.
    m_buttonPressed = false;
    m_lastAimPose = {};
    m_target.reset();
    m_lastPointer = {};
    // Must precede the removal of the rep, which it hides, and it gives the ambiance its pick mode
    // back.
    EndPreview();
    if (m_rep) {
        m_renderTarget->RemoveRep(m_rep.Get());
        m_rep.Reset();
    }
    m_deviceCB.Reset();
    m_activated = false;
    return S_OK;
}

void QoSUITeleportBehaviour::Step(double /*iDeltaTime*/) {
    const auto avatar = m_avatar.Lock();
    if (!m_activated || !avatar || !m_rep)
        return;
    const QoOpt<KryMathTransformation> sceneFromAim = avatar->Aim(m_aimSide);
    if (!sceneFromAim)
        return;
    // At rest the target is left alone, so a release that comes after the analog input was let go
    // can still use it.
    if (IsAnalogPushed())
        ComputeTarget(*sceneFromAim);
    // Runs at rest too, so that listeners also hear of a laser that has just been hidden.
    DispatchPointer(m_rep->GetPointerRecord());
}

void QoSUITeleportBehaviour::OnDeviceChanged(const QoDeviceHandleEvtArgs& iArgs) {
    const auto avatar = m_avatar.Lock();
    if (!m_activated || iArgs.GetChange() != QoDeviceChange::Updated || !avatar)
        return;
    const QoOpt<KryMathTransformation> sceneFromHead = avatar->TrackedPose(QoAvatar::HMD);
    const QoOpt<KryMathTransformation> sceneFromController = avatar->TrackedPose(m_aimSide);
    // Without both poses the update is dropped before the button is read. A button let go
    // meanwhile still counts as pressed, so its release takes effect at the first update that has
    // the poses, if it is still up then.
    if (!sceneFromHead || !sceneFromController)
        return;

    if (IsAnalogPushed())
        ShowPreview();
    else
        EndPreview();

    // Only the change from pressed to released goes on; a press, a held button and an idle one all
    // stop here.
    const bool wasPressed = std::exchange(m_buttonPressed, m_device->Button(m_buttonID));
    if (!wasPressed || m_buttonPressed)
        return;
    // The target comes from the latest Step that picked, not from this update. It is empty when
    // the aim met nothing or too steep a surface, and then the release only ends the preview.
    if (m_target)
        JumpToTarget(*avatar, *sceneFromHead, *sceneFromController);
    EndPreview();
    // A release does this even when there was no preview to end.
    SetAmbiancePickMode(KryRep::kPickable);
}

bool QoSUITeleportBehaviour::IsAnalogPushed() const {
    return std::abs(m_device->Analog(m_analogID)) > kAnalogDeadZone;
}

void QoSUITeleportBehaviour::ShowPreview() {
    if (!m_rep) {
        m_rep = QoTeleportRep::Create(m_aimAxis);
        m_renderTarget->AddRep(m_rep.Get());
    }
    m_rep->ShowLaser();
    // The showroom would stop the laser short of the model and of the virtual ground.
    if (!std::exchange(m_previewing, true))
        SetAmbiancePickMode(KryRep::kUnpickable);
}

void QoSUITeleportBehaviour::EndPreview() {
    if (m_rep)
        m_rep->Hide();
    if (std::exchange(m_previewing, false))
        SetAmbiancePickMode(KryRep::kPickable);
}

void QoSUITeleportBehaviour::SetAmbiancePickMode(unsigned iMode) const {
    // A context can be without an ambiance, in which case there is nothing to switch.
    if (Kry3DBagRep* const ambiance = m_IC->Ambiance())
        ambiance->SetPickMode(iMode);
}

void QoSUITeleportBehaviour::JumpToTarget(QoAvatarRenderModel& ioAvatar, const KryMathTransformation& iSceneFromHead,
                                          const KryMathTransformation& iSceneFromController) const {
    const KryMathPoint head = iSceneFromHead.GetOrigin();
    const double angle = TurnToFace(iSceneFromHead * -kAxisZ, iSceneFromController * m_orientationAxis, m_upAxis);
    // Measured from the room's present origin and not from m_floorHeight, which earlier jumps
    // leave behind. With the head 1.7 above that origin and a target at height 3, the head ends at
    // height 4.7, straight above the target.
    const double headHeight = m_upAxis.Dot(head - m_IC->GetMatrix().GetOrigin());
    const KryMathPoint headAfter = *m_target + m_upAxis * headHeight;

    ioAvatar.FadeDisplay(true, kFadeOutMs);
    // The turn is about the head and so leaves it in place, which is why the translation can be
    // computed from the head's position before the turn.
    qoMoveContext(*m_IC, KryMathTransformation::Translation(headAfter - head) *
                             KryMathTransformation::Rotation(angle, m_upAxis, head));
    ioAvatar.FadeDisplay(false, kFadeInMs);
}

void QoSUITeleportBehaviour::ComputeTarget(const KryMathTransformation& iSceneFromAim) {
    // Done ahead of the motion test, so the laser follows the hand even in steps that do not pick.
    m_rep->SetAimPose(iSceneFromAim);
    if (qoIsSmallMotion(m_lastAimPose, iSceneFromAim, m_aimAxis))
        return;
    // Stored only when a pick follows. Small motions are thus compared with the last picked pose,
    // and a slow drift adds up until it triggers a new pick.
    m_lastAimPose = iSceneFromAim;

    const KryMathPoint aimPoint = iSceneFromAim.GetOrigin();
    const QoOpt<Landing> landing = FindLanding(aimPoint, (iSceneFromAim * m_aimAxis).Normalized());
    m_target.reset();
    if (!landing) {
        m_rep->HideTarget();
        return;
    }
    m_rep->Update(aimPoint, landing->point, landing->level, m_IC->GetInvInteractionContextScale());
    // On a slope the rep is still updated with the landing point, but no target is set, so a
    // release there does not jump.
    if (landing->level) {
        m_target = landing->point;
        m_rep->SetTargetPose(MarkerPose(*landing, iSceneFromAim));
    }
}

QoOpt<QoSUITeleportBehaviour::Landing> QoSUITeleportBehaviour::FindLanding(const KryMathPoint& iOrigin,
                                                                           const KryMathVector& iDirection) const {
    KryPickPathList paths;
    m_renderTarget->PickAll(paths, iOrigin, -iDirection);
    // The virtual floor stands in only when the aim hits nothing at all. Hits without a surface
    // among them give no landing, even if the floor lies beyond.
    if (paths.GetPathCount() == 0) {
        const auto onFloor = m_renderTarget->IntersectPlane({iOrigin, -iDirection}, m_floorHeight, m_upAxis);
        if (!onFloor)
            return {};
        return Landing{onFloor->origin, m_upAxis, true};
    }

    const auto surface = std::ranges::find_if(paths, IsSurface);
    if (surface == paths.end())
        return {};
    const KryMathVector normal = surface->GetMatrix().ToTransformation() * KryMathVector(surface->GetNormal());
    // The normal is made to oppose the aim: aiming along (0, -1, 0) at a face with normal (0, -1,
    // 0) gives (0, 1, 0). The level test needs no such care, as it ignores the sign.
    return Landing{surface->GetGlobalIntersectionPoint(), normal.Dot(iDirection) > 0.0 ? -normal : normal,
                   IsLevel(surface->GetGlobalNormal(), KryMathVectorf(m_upAxis))};
}

KryMathTransformation QoSUITeleportBehaviour::MarkerPose(const Landing& iLanding,
                                                         const KryMathTransformation& iSceneFromAim) const {
    const KryMathVector normal = iLanding.normal.Normalized();
    // With normal Y and orientation axis X, facing is -Z and the cross product below gives X back,
    // so the three axes form a right-handed frame lying on the surface.
    const KryMathVector facing = normal.Cross(iSceneFromAim * m_orientationAxis).Normalized();
    // The marker keeps its size in the room, whatever the user's size in the scene.
    return KryMathTransformation::Frame(iLanding.point, facing.Cross(normal), facing, normal) *
           KryMathTransformation::Scaling(1.0 / m_IC->GetInvInteractionContextScale());
}

void QoSUITeleportBehaviour::DispatchPointer(const QoPointerRay& iPointer) {
    // Two hidden rays in a row are not reported even if they differ, but the first hidden one
    // after a shown one is.
    if ((!iPointer.shown && !m_lastPointer.shown) || iPointer == m_lastPointer)
        return;
    // Recorded before the event goes out: should a listener deactivate the behaviour, the record
    // that this clears stays cleared.
    m_lastPointer = iPointer;
    QoPointerEvtArgs args(iPointer);
    DispatchEvent(&args);
}
