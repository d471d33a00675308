#pragma once

#include "core/QoSUIBehaviour.h"
#include "navigation/devices/QoRotateVirtualDevice.h"
#include "navigation/headset/QoGestureInput.h"
#include "navigation/headset/QoStateMachine.h"
#include "platform/devcore/gestures/QoPoseTracker.h"

/// Turns the user about the vertical through the head, with the two sides of the left pad: steadily while a side is
/// held or, in snap mode, by one eased increment per click.
class PELORN_EXPORT QoRotateNavigationBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoRotateNavigationBehaviour, QoSUIBehaviour)

public:
    /// @param iIC without one, the behaviour cannot be activated
    static QoUnknownPtr<QoRotateNavigationBehaviour> Create(const QoUnknownPtr<QoRotateVirtualDevice>& iVirtualDevice,
                                                            const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Reads the clock itself.
    void Step(double iDeltaTime) override;

    /// Whether the user turns.
    bool Engaged() const { return !m_machine.IsResting(); }

    /// @{
    /// Of a snap turn.
    void SetRotationIncrement(double iDegrees) { m_increment = iDegrees * KryDegreeToRadian; }
    double GetRotationIncrement() const { return m_increment * KryRadianToDegree; }
    /// @}

    /// @{
    /// Of a continuous turn.
    void SetRotationSpeed(double iDegreesPerSecond) { m_speed = iDegreesPerSecond * kDegreePerSecond; }
    double GetRotationSpeed() const { return m_speed / kDegreePerSecond; }
    /// @}

    /// @{
    /// A change ends the turn that is under way.
    void SetContinuousRotation(bool iContinuous) { m_continuous = iContinuous; }
    bool GetContinuousRotation() const { return m_continuous; }
    /// @}

private:
    enum class QoState { INIT = 0, ROTATE = 1, ROTATE_CONT = 2 };
    enum class QoRotateSide { Left = 0, Right = 1, None = 2 };
    using Event = QoGestureToggleEvt<bool>;
    using Self = QoRotateNavigationBehaviour;
    using Machine = QoStateMachine<Self, QoState>;
    static const Machine::Handlers kStates[];

    /// In radians per tick.
    static constexpr double kDegreePerSecond = KryDegreeToRadian / kTicksPerSecond;
    static constexpr double kDefaultIncrement = 30.0 * KryDegreeToRadian;
    static constexpr double kDefaultSpeed = 60.0 * kDegreePerSecond;

    QoRotateNavigationBehaviour(QoUnknownPtr<QoRotateVirtualDevice> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC);

    QoState State_INIT_Step();

    void State_ROTATE_Enter();
    QoState State_ROTATE_Step();
    void State_ROTATE_Leave();

    void State_ROTATE_CONT_Enter();
    QoState State_ROTATE_CONT_Step();
    void State_ROTATE_CONT_Leave();

    /// The current event of the side that turns.
    QoOpt<Event> SideEvent() const;
    /// The context's matrix after a turn to that side, about the head.
    KryMathTransformation Turned(double iAngle, const KryMathTransformation& iRoomFromHead) const;

    const QoUnknownPtr<QoRotateVirtualDevice> m_device;
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoGestureInput<Event> m_left;
    QoGestureInput<Event> m_right;
    Machine m_machine;
    bool m_continuous = true;
    double m_increment = kDefaultIncrement; ///< radians
    double m_speed = kDefaultSpeed;         ///< radians per tick
    QoOpt<QoPoseTracker> m_ROTATE_icPoseTrack;
    QoOpt<KryMathTransformation> m_ROTATE_hmdPose; ///< in the room, when the snap turn started
    QoRotateSide m_rotateSide = QoRotateSide::None;
    QoOpt<QoTicks> m_ROTATE_CONT_lastTicks;
};
