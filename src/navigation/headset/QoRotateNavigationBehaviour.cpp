/*
 * Turns the interaction context about the vertical axis through the user's head, driven by a left
 * and a right toggle. From rest, a toggle picks the side, and m_continuous picks between a snap
 * turn, which follows a pose tracker to a fixed target, and a continuous turn, which adds an angle
 * for the time elapsed in each step. m_rotateSide is set at rest, read by the Enter and Step
 * handlers of both turns and cleared when they are left. An Enter handler that cannot set up its
 * turn leaves the optional data empty, and the Step handler then goes back to rest.
 */
#include "navigation/headset/QoRotateNavigationBehaviour.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/headset/QoManualNavigationMode.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/devcore/QoTimeHelpers.h"
#include "platform/mathcore/QoMathHelpers.h"

namespace {

constexpr QoTicks kSnapTimeConstant = 50;
/// A snap turn that has come this close to its target ends on it.
constexpr double kSnapArrivalDistance = 0.1;

} // namespace

const QoRotateNavigationBehaviour::Machine::Handlers QoRotateNavigationBehaviour::kStates[] = {
    {nullptr, &Self::State_INIT_Step, nullptr},
    {&Self::State_ROTATE_Enter, &Self::State_ROTATE_Step, &Self::State_ROTATE_Leave},
    {&Self::State_ROTATE_CONT_Enter, &Self::State_ROTATE_CONT_Step, &Self::State_ROTATE_CONT_Leave},
};

QoUnknownPtr<QoRotateNavigationBehaviour>
QoRotateNavigationBehaviour::Create(const QoUnknownPtr<QoRotateVirtualDevice>& iVirtualDevice,
                                    const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iVirtualDevice))
        return {};
    return qoAdopt(new QoRotateNavigationBehaviour(iVirtualDevice, iIC));
}

QoRotateNavigationBehaviour::QoRotateNavigationBehaviour(QoUnknownPtr<QoRotateVirtualDevice> iDevice,
                                                         QoUnknownPtr<QoSUIInteractionContext> iIC)
    : m_device(std::move(iDevice)), m_IC(std::move(iIC)), m_machine(*this, kStates) {}

HRESULT QoRotateNavigationBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    // Create() lets a null context through, so it is caught here, before the device or the inputs
    // have been touched.
    if (!QO_CHECK(m_IC))
        return E_FAIL;
    m_IC->NavigationMode(kManualNavigationMode);
    QO_CHECK(m_device->Mode(QoRotateModeId::Rotate));
    m_left.Open(m_device->toggleLeft);
    m_right.Open(m_device->toggleRight);
    m_activated = true;
    return S_OK;
}

HRESULT QoRotateNavigationBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    m_left.Close();
    m_right.Close();
    m_machine.Stop();
    QO_CHECK(m_device->Mode(QoRotateModeId::NoRotate));
    m_activated = false;
    return S_OK;
}

void QoRotateNavigationBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    qoStepThroughEvents(m_machine, m_left, m_right);
    m_device->Step();
}

QoOpt<QoRotateNavigationBehaviour::Event> QoRotateNavigationBehaviour::SideEvent() const {
    if (m_rotateSide == QoRotateSide::None)
        return {};
    return (m_rotateSide == QoRotateSide::Left ? m_left : m_right).Current();
}

KryMathTransformation QoRotateNavigationBehaviour::Turned(double iAngle,
                                                          const KryMathTransformation& iRoomFromHead) const {
    // Positive angles turn to the left. A default snap of 30 degrees to the right is therefore a
    // rotation by -30 degrees.
    const double toTheLeft = m_rotateSide == QoRotateSide::Left ? iAngle : -iAngle;
    // The rotation stands on the right of the context's matrix and so acts in room coordinates,
    // where the head pose is given. Points on the axis do not move, which keeps the head at its
    // place in the scene.
    return m_IC->GetMatrix() * QoMathHelpers::qoBuildRotation(iRoomFromHead.GetOrigin(), kAxisY, toTheLeft);
}

QoRotateNavigationBehaviour::QoState QoRotateNavigationBehaviour::State_INIT_Step() {
    const QoOpt<KryMathTransformation> roomFromHead = m_device->hmd->Context();
    if (!roomFromHead)
        return QoState::INIT;
    // The right side is asked first and wins when both are on.
    if (m_right.Is(QoToggleState::On))
        m_rotateSide = QoRotateSide::Right;
    else if (m_left.Is(QoToggleState::On))
        m_rotateSide = QoRotateSide::Left;
    else
        return QoState::INIT;

    if (m_continuous)
        return QoState::ROTATE_CONT;
    // Kept because the target is computed once, in State_ROTATE_Enter; head movement during the
    // snap then does not shift the axis.
    m_ROTATE_hmdPose = roomFromHead;
    return QoState::ROTATE;
}

void QoRotateNavigationBehaviour::State_ROTATE_Enter() {
    const QoOpt<Event> evt = SideEvent();
    // If one of these fails there is no tracker, and the first check of State_ROTATE_Step ends the
    // turn.
    if (!QO_CHECK(evt) || !QO_CHECK(m_ROTATE_hmdPose) || !QO_CHECK(!m_ROTATE_icPoseTrack))
        return;
    // The tracker starts at the time of the event, not at that of this step, so the delay between
    // the two counts towards the easing.
    m_ROTATE_icPoseTrack.emplace(m_IC->GetMatrix(), evt->timestamp, kSnapTimeConstant);
    m_ROTATE_icPoseTrack->TargetPose(Turned(m_increment, *m_ROTATE_hmdPose));
    m_device->Pulse();
}

QoRotateNavigationBehaviour::QoState QoRotateNavigationBehaviour::State_ROTATE_Step() {
    if (!QO_CHECK(m_ROTATE_icPoseTrack) || !QO_CHECK(m_rotateSide != QoRotateSide::None))
        return QoState::INIT;
    QoPoseTracker& tracker = *m_ROTATE_icPoseTrack;
    // The context is put exactly on the target instead of on the last eased pose. Otherwise each
    // snap would leave a small remainder, and twelve snaps of 30 degrees would not add up to a
    // full circle.
    if (QoMathHelpers::qoCompareTransfos(tracker.Pose(), tracker.TargetPose()) < kSnapArrivalDistance) {
        qoPlaceContext(*m_IC, tracker.TargetPose());
        return QoState::INIT;
    }
    if (m_continuous)
        return QoState::ROTATE_CONT;
    qoPlaceContext(*m_IC, tracker.Step(QoTimeHelpers::qoGetTicks()));
    return QoState::ROTATE;
}

// Places nothing, so a snap that is cut short stays at the angle it had reached.
void QoRotateNavigationBehaviour::State_ROTATE_Leave() {
    m_ROTATE_icPoseTrack.reset();
    m_ROTATE_hmdPose.reset();
    m_rotateSide = QoRotateSide::None;
}

void QoRotateNavigationBehaviour::State_ROTATE_CONT_Enter() {
    if (const QoOpt<Event> evt = SideEvent(); !QO_CHECK(evt))
        return;
    // The clock starts on entry, so the first step turns only by the time that has passed since
    // then. Without an event it stays unset, which ends the turn in the next step.
    m_ROTATE_CONT_lastTicks = QoTimeHelpers::qoGetTicks();
    m_device->Pulse();
}

QoRotateNavigationBehaviour::QoState QoRotateNavigationBehaviour::State_ROTATE_CONT_Step() {
    if (!QO_CHECK(m_ROTATE_CONT_lastTicks) || !QO_CHECK(m_rotateSide != QoRotateSide::None))
        return QoState::INIT;
    // Only an explicit Off counts as a release; a missing event lets the turn go on.
    if (const QoOpt<Event> evt = SideEvent(); evt && evt->state == QoToggleState::Off)
        return QoState::INIT;
    const QoOpt<KryMathTransformation> roomFromHead = m_device->hmd->Context();
    if (!roomFromHead)
        return QoState::INIT;

    const QoTicks now = QoTimeHelpers::qoGetTicks();
    // The exchange stores the new time while it hands back the old one, so no interval is counted
    // twice or lost. At the default 60 degrees per second, steps that span half a second add up to
    // 30 degrees at any frame rate.
    const auto elapsed = static_cast<double>(now - std::exchange(*m_ROTATE_CONT_lastTicks, now));
    // Unlike the snap, this takes the head's present pose each time, so the axis follows a user
    // who moves while turning.
    qoPlaceContext(*m_IC, Turned(m_speed * elapsed, *roomFromHead));
    return m_continuous ? QoState::ROTATE_CONT : QoState::ROTATE;
}

void QoRotateNavigationBehaviour::State_ROTATE_CONT_Leave() {
    m_ROTATE_CONT_lastTicks.reset();
    m_rotateSide = QoRotateSide::None;
}
