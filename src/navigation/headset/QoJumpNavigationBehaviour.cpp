/*
 * Lets the user aim with a laser and jumps to the picked point by moving the context. A state
 * machine goes from INIT to JUMP_PREVIEW while there is a ray and a touch, on to JUMP at a click
 * that has a target, and back to INIT. The preview picks in the scene and keeps its latest hit;
 * the click hands that hit over as the jump target. Each step feeds the waiting pad events to the
 * machine one by one, then steps the device.
 */
#include "navigation/headset/QoJumpNavigationBehaviour.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/headset/QoManualNavigationMode.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/devcore/QoTimeHelpers.h"
#include "platform/devcore/render/QoRenderTarget.h"
#include "platform/mathcore/QoMathHelpers.h"

namespace {

/// Picking is costly, so the preview waits this long between two picks.
constexpr QoTicks kPickInterval = 10;
constexpr double kFloorSlopeLimit = 40.0 * KryDegreeToRadian;

// The hit lies in the scene, whose up is Z, while the room's is Y. A slope of 30 degrees is a
// floor, one of 45 is not.
bool IsFloor(const QoMathPointer& iHit) {
    return QoMathHelpers::qoAngularDistance(iHit.axis, kAxisZ) < kFloorSlopeLimit;
}

KryMathPoint FloorUnder(const KryMathTransformation& iRoomFromHead) {
    return {iRoomFromHead.GetVector().x, 0.0, iRoomFromHead.GetVector().z};
}

} // namespace

// The rows carry no state of their own, so their order must follow the values of QoState. Each
// holds Enter, Step and Leave; INIT has nothing to clear when it is left.
const QoJumpNavigationBehaviour::Machine::Handlers QoJumpNavigationBehaviour::kStates[] = {
    {&Self::State_INIT_Enter, &Self::State_INIT_Step, nullptr},
    {&Self::State_JUMP_PREVIEW_Enter, &Self::State_JUMP_PREVIEW_Step, &Self::State_JUMP_PREVIEW_Leave},
    {&Self::State_JUMP_Enter, &Self::State_JUMP_Step, &Self::State_JUMP_Leave},
};

QoUnknownPtr<QoJumpNavigationBehaviour>
QoJumpNavigationBehaviour::Create(const QoUnknownPtr<QoJumpVirtualDevice>& iVirtualDevice,
                                  const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                  const QoUnknownPtr<QoRenderTarget>& iRenderTarget) {
    if (!QO_CHECK(iVirtualDevice) || !QO_CHECK(iIC) || !QO_CHECK(iRenderTarget))
        return {};
    return qoAdopt(new QoJumpNavigationBehaviour(iVirtualDevice, iIC, iRenderTarget));
}

QoJumpNavigationBehaviour::QoJumpNavigationBehaviour(QoUnknownPtr<QoJumpVirtualDevice> iDevice,
                                                     QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                     QoUnknownPtr<QoRenderTarget> iRenderTarget)
    : m_IC(std::move(iIC)), m_renderTarget(std::move(iRenderTarget)), m_device(std::move(iDevice)),
      m_machine(*this, kStates) {}

HRESULT QoJumpNavigationBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    m_IC->NavigationMode(kManualNavigationMode);
    m_pad.Open(m_device->toggle);

    const KryMathTransformation sceneFromRoom = m_IC->GetMatrix();
    // The room's floor passes through its origin, so the origin's distance along the normal fixes
    // the plane. With a normal of (0, 0, 1) and the origin at z = 1500, the height is 1500.
    // Normalising removes the context's scale.
    m_groundNormal = (sceneFromRoom * kAxisY).Normalized();
    m_groundHeight = m_groundNormal.Dot(sceneFromRoom.GetVector());

    State_INIT_Enter();
    m_activated = true;
    return S_OK;
}

HRESULT QoJumpNavigationBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    m_pad.Close();
    m_machine.Stop();
    // Set after the machine has stopped, so that NoJump is the last mode the device gets.
    QO_CHECK(m_device->Mode(QoJumpModeId::NoJump));
    m_activated = false;
    return S_OK;
}

void QoJumpNavigationBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    // A click is followed by at least one more round, so the machine gets a further step within
    // the same call.
    qoStepThroughEvents(m_machine, m_pad);
    m_device->Step();
}

QoOpt<QoMathPointer> QoJumpNavigationBehaviour::Aim() const {
    constexpr KryMathPoint2D kUntouched;
    // A pad without a context and one that reads exactly the default point both count as
    // untouched.
    if (m_device->toggle->Context().value_or(kUntouched) == kUntouched)
        return {};
    return m_device->pointerWatch->Context();
}

void QoJumpNavigationBehaviour::State_INIT_Enter() {
    QO_CHECK(m_device->Mode(QoJumpModeId::JumpIdle));
}

QoJumpNavigationBehaviour::QoState QoJumpNavigationBehaviour::State_INIT_Step() {
    return Aim() ? QoState::JUMP_PREVIEW : QoState::INIT;
}

void QoJumpNavigationBehaviour::State_JUMP_PREVIEW_Enter() {
    // Leave clears both, so a value found here means that the last preview was not left properly.
    if (!QO_CHECK(!m_JUMP_PREVIEW_pick) || !QO_CHECK(!m_JUMP_PREVIEW_ticks))
        return;
    // Counting from the start makes the first pick wait a full interval too, unless a click comes
    // sooner.
    m_JUMP_PREVIEW_ticks = QoTimeHelpers::qoGetTicks();
    QO_CHECK(m_device->Mode(QoJumpModeId::JumpPreview));
    m_device->PickTarget({});
}

QoJumpNavigationBehaviour::QoState QoJumpNavigationBehaviour::State_JUMP_PREVIEW_Step() {
    if (!QO_CHECK(m_JUMP_PREVIEW_ticks))
        return QoState::INIT;
    QO_CHECK(m_device->Mode(QoJumpModeId::JumpPreview));
    const QoOpt<QoMathPointer> rayInRoom = Aim();
    if (!rayInRoom)
        return QoState::INIT;

    const QoTicks now = QoTimeHelpers::qoGetTicks();
    const bool clicked = m_pad.Is(QoToggleState::On);
    // After a pick at tick 100, a step at 105 changes nothing and one at 110 picks again. A click
    // never waits, so the jump goes where the ray points now and not to an older hit.
    if (!clicked && now - *m_JUMP_PREVIEW_ticks < kPickInterval)
        return QoState::JUMP_PREVIEW;
    m_JUMP_PREVIEW_ticks = now;
    UpdatePreview(*rayInRoom);

    if (!clicked || !m_JUMP_PREVIEW_pick)
        return QoState::JUMP_PREVIEW;
    // The target needs its own copy, because leaving the preview clears the pick. A click that hit
    // nothing does not get this far and the preview goes on.
    m_JUMP_target = m_JUMP_PREVIEW_pick;
    return QoState::JUMP;
}

void QoJumpNavigationBehaviour::UpdatePreview(const QoMathPointer& iRayInRoom) {
    const QoMathPointer ray = m_IC->GetMatrix() * iRayInRoom;
    QoOpt<QoMathPointer> hit = m_renderTarget->Pick(ray);
    // Even the plane may yield no hit; the device then gets an empty target.
    if (!hit)
        hit = m_renderTarget->IntersectPlane(ray, m_groundHeight, m_groundNormal);

    m_device->PickTarget(hit ? hit->origin : QoOpt<KryMathPoint>());
    // Compares with the previous pick, so it must precede the assignment below. The pulse comes
    // when the laser finds a target after having none, not when it slides from one to another.
    if (hit && !m_JUMP_PREVIEW_pick)
        m_device->Pulse();
    m_JUMP_PREVIEW_pick = hit;
}

void QoJumpNavigationBehaviour::State_JUMP_PREVIEW_Leave() {
    m_JUMP_PREVIEW_pick.reset();
    m_JUMP_PREVIEW_ticks.reset();
    m_device->PickTarget({});
}

void QoJumpNavigationBehaviour::State_JUMP_Enter() {
    if (!QO_CHECK_AS(m_pad.Current(), "m_evt") || !QO_CHECK(m_JUMP_target))
        return;
    m_device->Pulse();
    QO_CHECK(m_device->Mode(QoJumpModeId::JumpIdle));
}

QoJumpNavigationBehaviour::QoState QoJumpNavigationBehaviour::State_JUMP_Step() {
    if (!QO_CHECK(m_JUMP_target))
        return QoState::INIT;
    const QoOpt<KryMathTransformation> roomFromHead = m_device->hmd->Context();
    // Read from the watch and not through Aim, so the jump still succeeds if the finger has left
    // the pad since the click. Without head or controller pose it is dropped and the context stays
    // put.
    const QoOpt<QoMathPointer> rayInRoom = m_device->pointerWatch->Context();
    if (!roomFromHead || !rayInRoom)
        return QoState::INIT;

    // On a floor, the point below the head lands on the target; elsewhere the origin of the
    // controller's ray does.
    const KryMathPoint landingInRoom = IsFloor(*m_JUMP_target) ? FloorUnder(*roomFromHead) : rayInRoom->origin;
    KryMathTransformation sceneFromRoom = m_IC->GetMatrix();
    // Only the translation changes, so orientation and scale survive the jump. If the landing
    // point becomes (200, 300, 0) in scene axes and the target is (5000, 2000, 0), the new vector
    // is (4800, 1700, 0).
    sceneFromRoom.SetVector(m_JUMP_target->origin.AsVector() - sceneFromRoom * landingInRoom.AsVector());
    qoPlaceContext(*m_IC, sceneFromRoom);
    return QoState::INIT;
}

void QoJumpNavigationBehaviour::State_JUMP_Leave() {
    m_JUMP_target.reset();
}
