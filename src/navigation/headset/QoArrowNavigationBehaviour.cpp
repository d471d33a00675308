/*
 * Moves the interaction context along an arrow held before the right controller. Each step first
 * settles the flight state, the arrow's mode and its pose from the controllers, then moves the
 * context by the time elapsed, and last hands mode and pose to the device for display. The later
 * stages read what the first one stored, so their order matters. The mode is frozen while a flight
 * lasts, and losing the right controller ends the flight.
 */
#include "navigation/headset/QoArrowNavigationBehaviour.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/devcore/QoTimeHelpers.h"

#include <cmath>

namespace {

constexpr double kTriggerThreshold = 0.1;
constexpr double kMaxSpeedPerReverseSpeed = 10.0;
/// From the controller to the arrowhead, in millimetres of the room.
constexpr double kArrowDistance = 80.0;

/// @{
/// Sines of the controller's slope: 20, 70 and 75 degrees.
constexpr double kSteepestHorizontal = 0.342;
constexpr double kFlattestVertical = 0.939;
constexpr double kSteepestWithHeading = 0.965;
/// @}

bool IsPulled(const QoMathPosePointer& iController) {
    return iController.value > kTriggerThreshold;
}

KryMathVector Pointing(const KryMathTransformation& iPose) {
    return -iPose.GetColumn(2);
}

// The y of a unit pointing vector is the sine of its slope. At 45 degrees it is 0.707, between the
// two limits, so the arrow is free.
QoArrowModeId ModeFor(const KryMathTransformation& iRoomFromController) {
    const double slope = std::abs(Pointing(iRoomFromController).y);
    if (slope >= kFlattestVertical)
        return QoArrowModeId::Vertical;
    return slope <= kSteepestHorizontal ? QoArrowModeId::Horizontal : QoArrowModeId::Free;
}

/// The upright frame with the controller's heading. One that points almost straight up or down shows its heading only
/// by its right axis.
KryMath3x3Matrix LevelOrientation(const KryMathTransformation& iRoomFromController) {
    const KryMathVector& back = iRoomFromController.GetColumn(2);
    const KryMathVector& side = iRoomFromController.GetColumn(0);
    // Near the vertical the back axis has hardly any level part left, and its heading would jump
    // with the least tremor. The right axis is then nearly level and gives a steady one.
    const KryMathVector right =
        (std::abs(back.y) > kSteepestWithHeading ? KryMathVector(side.x, 0.0, side.z) : kAxisY.Cross(back))
            .Normalized();
    return {right, kAxisY, right.Cross(kAxisY).Normalized()};
}

KryMath3x3Matrix ArrowOrientation(const KryMathTransformation& iRoomFromController, QoArrowModeId iMode) {
    if (iMode == QoArrowModeId::Free)
        return iRoomFromController.GetMatrix();
    const KryMath3x3Matrix level = LevelOrientation(iRoomFromController);
    if (iMode == QoArrowModeId::Horizontal)
        return level;
    // An arrow points along its negative third column, so an upward one needs -Y there. The second
    // column changes sign with it to keep the matrix right-handed.
    if (Pointing(iRoomFromController).y > 0.0)
        return {level.GetColumn(0), level.GetColumn(2), -kAxisY};
    return {level.GetColumn(0), -level.GetColumn(2), kAxisY};
}

/// How much of the controller's pointing direction agrees with the arrow's mode, from 0 to 1.
double Alignment(const KryMathTransformation& iRoomFromController, QoArrowModeId iMode) {
    // The mode stays fixed in flight while the controller may turn away from it, and this slows
    // the flight accordingly: a horizontal arrow with the controller raised by 60 degrees gets
    // 0.5. A vertical arrow flips between up and down where this is 0, so forward flight has no
    // jolt there.
    const KryMathVector pointing = Pointing(iRoomFromController);
    if (iMode == QoArrowModeId::Vertical)
        return std::abs(pointing.y);
    return iMode == QoArrowModeId::Horizontal ? std::hypot(pointing.x, pointing.z) : 1.0;
}

} // namespace

QoUnknownPtr<QoArrowNavigationBehaviour>
QoArrowNavigationBehaviour::Create(const QoUnknownPtr<QoArrowVirtualDevice>& iVirtualDevice,
                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iVirtualDevice) || !QO_CHECK(iIC))
        return {};
    return qoAdopt(new QoArrowNavigationBehaviour(iVirtualDevice, iIC));
}

QoArrowNavigationBehaviour::QoArrowNavigationBehaviour(QoUnknownPtr<QoArrowVirtualDevice> iDevice,
                                                       QoUnknownPtr<QoSUIInteractionContext> iIC)
    : m_IC(std::move(iIC)), m_device(std::move(iDevice)) {}

HRESULT QoArrowNavigationBehaviour::Activate() {
    m_activated = true;
    return S_OK;
}

HRESULT QoArrowNavigationBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    DropArrow();
    // Without this, a flight begun after the next activation would count the whole pause as
    // elapsed time.
    m_lastTicks.reset();
    m_device->Mode(QoArrowModeId::Hidden);
    m_activated = false;
    return S_OK;
}

void QoArrowNavigationBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    Step_Tracking();
    Step_IC();
    Step_Arrowhead();
}

void QoArrowNavigationBehaviour::SetMaxNavSpeed(float iSpeed) {
    m_maxSpeed = iSpeed;
    m_reverseSpeed = iSpeed / kMaxSpeedPerReverseSpeed;
}

QoOpt<KryMathTransformation> QoArrowNavigationBehaviour::TargetPose() const {
    if (!m_roomFromArrow)
        return {};
    return m_IC->GetMatrix() * *m_roomFromArrow;
}

void QoArrowNavigationBehaviour::Step_Tracking() {
    const QoOpt<QoMathPosePointer> right = m_device->rightPosePointerWatch->Context();
    // If the trigger is still held when tracking returns, a new flight starts and reads the left
    // trigger afresh.
    if (!right) {
        DropArrow();
        return;
    }
    // The triggers come before the mode, so a starting flight keeps the mode of the step before,
    // and an ending one chooses anew at once. A flight that starts in the first tracked step is
    // free, as DropArrow left it.
    FollowTriggers(*right);
    if (!Engaged())
        m_mode = ModeFor(right->pose);
    // The position follows the controller's true pointing direction even when the orientation is
    // levelled or made vertical.
    m_roomFromArrow = KryMathTransformation(ArrowOrientation(right->pose, m_mode),
                                            right->pose.GetVector() + Pointing(right->pose) * kArrowDistance);
}

void QoArrowNavigationBehaviour::FollowTriggers(const QoMathPosePointer& iRight) {
    // Only a change of the right trigger passes. The left one is therefore read just once per
    // flight, and pressing or releasing it later changes nothing.
    if (IsPulled(iRight) == Engaged())
        return;
    if (Engaged()) {
        m_state = ArrowState::Idle;
    } else {
        const QoOpt<QoMathPosePointer> left = m_device->leftPosePointerWatch->Context();
        // An untracked left controller counts as not pulled, so the flight goes forward.
        m_state = left && IsPulled(*left) ? ArrowState::Backward : ArrowState::Forward;
    }
    m_device->InverseArrow(m_state == ArrowState::Backward);
}

void QoArrowNavigationBehaviour::DropArrow() {
    m_state = ArrowState::Idle;
    m_mode = QoArrowModeId::Free;
    m_roomFromArrow.reset();
    m_device->InverseArrow(false);
}

void QoArrowNavigationBehaviour::Step_IC() {
    const QoOpt<QoMathPosePointer> right = m_device->rightPosePointerWatch->Context();
    if (!right || !m_roomFromArrow || !Engaged()) {
        m_lastTicks.reset();
        return;
    }
    const QoTicks now = QoTimeHelpers::qoGetTicks();
    if (!m_lastTicks)
        m_device->Pulse();
    // The first step of a flight measures now against now, so it gives a pulse but no movement.
    const auto elapsed = static_cast<double>(now - m_lastTicks.value_or(now));
    m_lastTicks = now;

    // With 16 ticks elapsed, a trigger at 0.5, full alignment and a maximum of 2, this is 16 * 0.5
    // * 2 = 16 mm.
    const KryMathVector moveInRoom = Pointing(*m_roomFromArrow) * (elapsed * Speed(*right));
    // Multiplied on the right, the translation is applied in room axes before the context's matrix
    // carries it into the scene; the context's orientation stays as it was.
    qoPlaceContext(*m_IC, m_IC->GetMatrix() * KryMathTransformation::Translation(moveInRoom));
}

double QoArrowNavigationBehaviour::Speed(const QoMathPosePointer& iRight) const {
    // Backward flight has one speed, whatever the trigger's pressure or the controller's
    // alignment.
    if (m_state == ArrowState::Backward)
        return -m_reverseSpeed;
    return Alignment(iRight.pose, m_mode) * iRight.value * m_maxSpeed;
}

void QoArrowNavigationBehaviour::Step_Arrowhead() {
    m_device->Mode(m_mode);
    m_device->Step(m_roomFromArrow);
}
