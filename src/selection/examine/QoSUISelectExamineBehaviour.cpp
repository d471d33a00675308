/*
 * Works a small state machine, one Step per frame, in which a tracked hand's aim and trigger
 * become a laser, a carried model or a turned turntable. StateStep does the current state's work
 * and names the next, and ChangeState wraps the switch in StateLeave and StateEnter, where the
 * laser is shown or hidden and the anchors of a grab are recorded. The geometry is left to a
 * QoTurntableStage built afresh for each use. Once a model has been taken, a step ends by
 * reporting the pointer and then exchanging poses with the other sites, so both see the frame's
 * final result.
 */
#include "selection/examine/QoSUISelectExamineBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "core/input/QoAimMotion.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/scenekit/KryPickPath.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "selection/QoLaserHelpers.h"
#include "selection/QoSelectRep.h"
#include "selection/examine/QoModelTurntableStream.h"

using namespace QoLaserHelpers;
using Qo3DRepHelpers::qoPose;

namespace {

// The limit is inclusive: a press at tick 1000 and a release at 1500 make a click, a release at
// 1501 does not.
constexpr QoTicks kLongestClick = 500;

} // namespace

QoOpt<QoSelectExamineConfiguration>
QoSUISelectExamineBehaviour::ReadConfiguration(const QoSUIInteractionModes& iInteractions,
                                               const QoDeviceHandles& iDevices,
                                               const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    const auto interaction = qoReadLaserInteraction(kInteractionType, ClassName(), iInteractions, iDevices, iMappings);
    if (!interaction)
        return {};
    return QoSelectExamineConfiguration{.button = interaction->button,
                                        .analog = interaction->analog,
                                        .laserDirection = interaction->laserDirection,
                                        .aimName = interaction->aimElement->GetName()};
}

// Turns the interaction into a configuration, then the name of its aim element into one of the
// avatar's roles, and leaves the construction to the overload below.
QoUnknownPtr<QoSUISelectExamineBehaviour> QoSUISelectExamineBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, const QoDeviceHandles& iDevices,
    const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const QoSUIInteractionModes& iInteractions) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iMappings.Get()))
        return {};
    const QoOpt<QoSelectExamineConfiguration> conf = ReadConfiguration(iInteractions, iDevices, iMappings);
    if (!QO_CHECK(!!conf) || !QO_CHECK(iAvatar->HostId()==""))
        return {};
    const QoAvatar::Role side = iAvatar->FindSUI(conf->aimName);
    if (!QO_CHECK(side!=QoAvatar::RoleUndef))
        return {};
    return Create(iAvatar, iIC, iRenderTarget, side, conf->button, conf->analog, conf->laserDirection);
}

QoUnknownPtr<QoSUISelectExamineBehaviour> QoSUISelectExamineBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, QoAvatar::Role iRole, const QoDeviceComponent& iButton,
    const QoDeviceComponent& iAnalog, const KryMathVector& iLaserDirection) {
    // This overload is public too, so it checks its arguments again instead of relying on the one
    // above.
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    if (!QO_CHECK(!!iButton) || !QO_CHECK(!!iAnalog) || !QO_CHECK(iAvatar->HostId()==""))
        return {};
    return qoAdopt(
        new QoSUISelectExamineBehaviour(iAvatar, iIC, iRenderTarget, iRole, iButton, iAnalog, iLaserDirection));
}

QoSUISelectExamineBehaviour::QoSUISelectExamineBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                         const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                         const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                         QoAvatar::Role iRole, const QoDeviceComponent& iButton,
                                                         const QoDeviceComponent& iAnalog,
                                                         const KryMathVector& iLaserDirection)
    : m_renderTarget(iRenderTarget), m_IC(iIC), m_avatar(iAvatar), m_role(iRole), m_laserDirection(iLaserDirection),
      m_trigger(iButton, iAnalog) {}

QoSUISelectExamineBehaviour::~QoSUISelectExamineBehaviour() {
    // An owner that never deactivated still gets the room's pick modes restored and the laser
    // taken out of the render target. After an earlier Deactivate this returns at once.
    QoSUISelectExamineBehaviour::Deactivate();
}

HRESULT QoSUISelectExamineBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    // Comes before anything is started, so a failed activation has nothing to undo.
    if (!QO_CHECK(m_IC->Ambiance()))
        return E_FAIL;
    m_trigger.StartListening();
    m_laser = QoSelectRep::Create(m_laserDirection);
    m_renderTarget->AddRep(m_laser.Get());
    // The model may turn up only some steps later. Until then Step returns before it moves
    // anything, so this behaviour leaves the turntable in the pose recorded here, and the two
    // start poses can be combined.
    m_turntableInverse = qoPose(m_IC->Turntable()).Inverse();
    m_activated = true;
    return S_OK;
}

HRESULT QoSUISelectExamineBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    // Must come while the laser still exists, because StateLeave uses it. Leaving an aim here also
    // makes the room pickable again.
    ChangeState(State::IDLE);
    // Lets the next activation take a model anew, along with a new start pose.
    m_model.reset();
    m_renderTarget->RemoveRep(m_laser.Get());
    m_laser.Reset();
    m_trigger.StopListening();
    m_activated = false;
    return S_OK;
}

void QoSUISelectExamineBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    KRY_PROFILE_SCOPE("QoSUISelectExamineBehaviour::Step");
    if (!TakeModel())
        return;
    m_trigger.Step();
    // The states read the trigger after its step. A hand that loses tracking goes to IDLE from
    // whichever state it is in, which ends a grab and leaves the model where it was last put.
    const bool isTracked = m_avatar && m_avatar.Get()->TrackedPose(m_role);
    ChangeState(isTracked ? StateStep() : State::IDLE);
    DispatchPointer();
    QoModelTurntableStream(ClassName(), Stage()).PublishOrFollow();
}

bool QoSUISelectExamineBehaviour::TakeModel() {
    // Only the first model found is taken. Another one that the context offers later is ignored
    // until the next activation, so the start pose keeps belonging to the model being moved.
    if (const Kry3DBagRep* const model = m_IC->Model(); model && !m_model) {
        m_model = KryRepWeakRef(model);
        m_modelStartPose = qoPose(model);
    }
    // Tells that a model has been taken during this activation, not that it still exists.
    return m_model.has_value();
}

QoTurntableStage QoSUISelectExamineBehaviour::Stage() const {
    return {.turntable = m_IC->Turntable(),
            .model = m_model ? m_model->As<Kry3DBagRep>() : nullptr,
            .groundAxis = m_IC->GroundAxis(),
            .height = m_IC->TurntableHeight()};
}

// The states' steps

QoSUISelectExamineBehaviour::State QoSUISelectExamineBehaviour::StateStep() {
    // IDLE leads nowhere but to AIM, so a grab begins at the earliest one step after the laser
    // appears.
    if (m_state == State::IDLE)
        return m_trigger.IsTouched() ? State::AIM : State::IDLE;
    const QoOpt<KryMathTransformation> sceneFromAim = AimPose();
    if (!sceneFromAim)
        return State::IDLE;
    // Done on every frame, because StepAim skips its pick, and with it UpdateLaser, while the hand
    // is almost still.
    m_laser->SetPose(*sceneFromAim);
    if (m_state == State::AIM)
        return StepAim(*sceneFromAim);
    return m_state == State::GRAB_MODEL ? StepGrabModel(*sceneFromAim) : StepTurnTurntable(*sceneFromAim);
}

QoSUISelectExamineBehaviour::State QoSUISelectExamineBehaviour::StepAim(const KryMathTransformation& iSceneFromAim) {
    // The comparison is with the aim of the last pick and not of the last frame, so a slow drift
    // adds up until it causes a new pick.
    if (!qoIsSmallMotion(m_lastPickAim, iSceneFromAim, m_laserDirection)) {
        m_lastPickAim = iSceneFromAim;
        UpdateLaser(iSceneFromAim, Pick(iSceneFromAim));
    }
    // A following site keeps its laser, but can neither put the model back nor start a grab.
    const bool mayMoveThings = !QoModelTurntableStream::SiteFollows();
    // Precedes the touch test, since the finger may release the trigger and leave it within one
    // frame. Returning IDLE first would lose that click.
    if (mayMoveThings)
        PutModelBackOnClick();
    if (!m_trigger.IsTouched())
        return State::IDLE;
    if (!mayMoveThings || !m_trigger.WasJustPressed())
        return State::AIM;
    // Picks again for the exact aim of the press, as the pick above may have been skipped.
    const QoSelectExamineHit hit = Pick(iSceneFromAim);
    if (!hit)
        return State::AIM;
    return hit.kind == QoSelectExamineHit::Kind::Model ? State::GRAB_MODEL : State::TURN_TURNTABLE;
}

// Times a press against its release, both seen while aiming. A press on the model or the turntable
// leaves AIM in the same step, and StateLeave then clears the time, so such a press is not counted
// as a click. The inverse times the start pose is the model's place relative to the turntable, so
// a model put back after a turn lands on the same spot of the turned turntable.
void QoSUISelectExamineBehaviour::PutModelBackOnClick() {
    const QoTicks now = QoScheduler::GetInstance()->GetTicks();
    if (m_trigger.WasJustPressed())
        m_pressTicks = now;
    else if (m_trigger.WasJustReleased() && now - m_pressTicks <= kLongestClick)
        Stage().PutModelBack(m_turntableInverse * m_modelStartPose);
}

QoSUISelectExamineBehaviour::State
QoSUISelectExamineBehaviour::StepGrabModel(const KryMathTransformation& iSceneFromAim) {
    // Keeps the model rigidly attached to the hand. While the aim equals the one at the grab, the
    // first two factors cancel and the model stays put, so it does not jump when grabbed. Each
    // frame starts from the recorded poses, so rounding does not build up.
    qoPose(Stage().model, iSceneFromAim * m_grabAimInverse * m_grabModelPose);
    return m_trigger.WasJustReleased() ? State::AIM : State::GRAB_MODEL;
}

QoSUISelectExamineBehaviour::State
QoSUISelectExamineBehaviour::StepTurnTurntable(const KryMathTransformation& iSceneFromAim) {
    // Uses the turntable's plane and not a pick in the scene, so the turn goes on when the laser
    // slides off the turntable's rim.
    Stage().Turn(m_turntableGrab, PickTurntablePlane(iSceneFromAim));
    return m_trigger.WasJustReleased() ? State::AIM : State::TURN_TURNTABLE;
}

// Changes of state

void QoSUISelectExamineBehaviour::ChangeState(State iNextState) {
    // Step calls this on every frame, and this test makes the work of entering and leaving run
    // once per change.
    if (iNextState == m_state)
        return;
    // StateLeave reads the old state and StateEnter the new one, so the assignment has to stay
    // between them.
    StateLeave();
    m_state = iNextState;
    StateEnter();
}

void QoSUISelectExamineBehaviour::StateLeave() {
    // The laser is hidden at every change, even from AIM to a grab. StateEnter shows it again
    // before DispatchPointer looks, so listeners do not see the gap.
    m_laser->Update();
    m_laser->Hide();
    // Only AIM takes the room out of the pick and keeps a press time, so the other states have
    // nothing more to clear.
    if (m_state != State::AIM)
        return;
    GiveTheRoomBackToThePick();
    m_lastPickAim = {};
    m_pressTicks = 0;
}

void QoSUISelectExamineBehaviour::StateEnter() {
    if (m_state == State::IDLE)
        return;
    if (m_state == State::AIM) {
        m_laser->Show();
        LetTheLaserThroughTheRoom();
    } else if (const QoOpt<KryMathTransformation> sceneFromAim = AimPose()) {
        m_laser->Show();
        if (m_state == State::GRAB_MODEL)
            BeginGrab(*sceneFromAim);
        else
            BeginTurn(*sceneFromAim);
    }
}

void QoSUISelectExamineBehaviour::BeginGrab(const KryMathTransformation& iSceneFromAim) {
    UpdateLaser(iSceneFromAim, Pick(iSceneFromAim));
    // These two belong to the same instant, as StepGrabModel multiplies them together.
    m_grabAimInverse = iSceneFromAim.Inverse();
    m_grabModelPose = qoPose(Stage().model);
}

void QoSUISelectExamineBehaviour::BeginTurn(const KryMathTransformation& iSceneFromAim) {
    m_turntableGrab = Stage().Grab(PickTurntablePlane(iSceneFromAim));
    // The beam's end is set here once. While the turn lasts, StateStep moves the laser's pose but
    // no longer updates its end.
    UpdateLaser(iSceneFromAim, m_turntableGrab.hit);
}

// An unpickable ambiance would take the turntable, which hangs in it, out of the pick as well: the laser lets the
// room through, not the whole ambiance, so that it can still find the turntable. The host may hang reps of its own in
// the ambiance: one that it made unpickable stays so, and one that it adds during the aim stays pickable.
void QoSUISelectExamineBehaviour::LetTheLaserThroughTheRoom() {
    Kry3DBagRep* const ambiance = m_IC->Ambiance();
    // Activate has checked the ambiance, but the context is asked again at each aim. Without one
    // the list stays empty and there is nothing to give back.
    if (!ambiance)
        return;
    const Kry3DRep* const turntable = m_IC->Turntable();
    for (Kry3DRep* const part : ambiance->GetChildren()) {
        if (part == turntable || !part->IsPickable())
            continue;
        part->SetPickMode(KryRep::kUnpickable);
        m_roomOutOfPick.emplace_back(part);
    }
}

// Also a part that has left the ambiance meanwhile, which would otherwise stay out of every pick.
void QoSUISelectExamineBehaviour::GiveTheRoomBackToThePick() {
    // The exchange empties the list as it is read, so a second call changes nothing. Parts
    // destroyed in the meantime are skipped by the null test.
    for (const KryRepWeakRef& part : std::exchange(m_roomOutOfPick, {})) {
        if (KryRep* const rep = part.Get())
            rep->SetPickMode(KryRep::kPickable);
    }
}

// The laser

QoOpt<KryMathTransformation> QoSUISelectExamineBehaviour::AimPose() const {
    const QoOpt<KryMathTransformation> pose = m_avatar ? m_avatar.Get()->Aim(m_role) : std::nullopt;
    QO_CHECK(!!pose);
    return pose;
}

QoSelectExamineHit QoSUISelectExamineBehaviour::Pick(const KryMathTransformation& iSceneFromAim) const {
    KryPickPathList paths;
    // PickAll is handed the reverse of the beam's direction, whereas PickTurntablePlane is handed
    // the direction itself.
    m_renderTarget->PickAll(paths, iSceneFromAim.GetOrigin(), -(iSceneFromAim * m_laserDirection).Normalized());
    // Only this one path is judged. If it holds neither the model nor the turntable the hit is
    // empty, even with the model right behind, which is why the aim takes the room out of the
    // pick.
    const KryPickPath* const nearest = paths.GetPath(1);
    if (!nearest)
        return {};
    const QoTurntableStage stage = Stage();
    // The model is asked first, so a path that contains both counts as a hit on the model.
    const QoSelectExamineHit modelHit = stage.HitOnModel(*nearest);
    return modelHit ? modelHit : stage.HitOnTurntable(*nearest);
}

QoSelectExamineHit QoSUISelectExamineBehaviour::PickTurntablePlane(const KryMathTransformation& iSceneFromAim) const {
    return Stage().PickTurntablePlane(iSceneFromAim.GetOrigin(), iSceneFromAim * m_laserDirection);
}

void QoSUISelectExamineBehaviour::UpdateLaser(const KryMathTransformation& iSceneFromAim,
                                              const QoSelectExamineHit& iHit) const {
    if (iHit)
        m_laser->SetFromTo(iSceneFromAim.GetOrigin(), iHit.point, true, m_IC->GetInvInteractionContextScale());
    else
        m_laser->Update();
}

void QoSUISelectExamineBehaviour::DispatchPointer() {
    // Every hidden laser has the same record, so one that stays off raises nothing.
    const QoPointerInfo pointer = m_laser->Pointer();
    // The exchange stores the new record and yields the old one for the comparison. Both the event
    // and the shared laser below are therefore sent only on a change.
    if (pointer == std::exchange(m_lastPointer, pointer))
        return;
    DispatchEvent(qoMake<QoPointerEvtArgs>(pointer).Get());
    qoShareLaser(m_avatar.Get(), pointer);
}
