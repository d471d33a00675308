#pragma once

#include "core/QoSUIBehaviour.h"
#include "navigation/devices/QoArrowVirtualDevice.h"

/// Flies the user along an arrow that floats before the right controller, as fast as the right trigger says. A flight
/// that starts while the left trigger is held goes backwards.
///
/// Between flights, the controller's attitude chooses whether the arrow is level, vertical or free.
class PELORN_EXPORT QoArrowNavigationBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoArrowNavigationBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoArrowNavigationBehaviour> Create(const QoUnknownPtr<QoArrowVirtualDevice>& iVirtualDevice,
                                                           const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Reads the clock itself.
    void Step(double iDeltaTime) override;

    /// Whether the user flies.
    bool Engaged() const { return m_state != ArrowState::Idle; }

    /// Also makes the backward speed a tenth of it.
    /// @param iSpeed millimetres of the room per tick, at full trigger
    void SetMaxNavSpeed(float iSpeed);
    float GetMaxNavSpeed() const { return m_maxSpeed; }

    /// The arrowhead's pose in the scene; empty while there is none.
    QoOpt<KryMathTransformation> TargetPose() const;

private:
    enum class ArrowState { Forward = 0, Backward = 1, Idle = 2 };

    static constexpr float kDefaultMaxSpeed = 2.0F;
    static constexpr double kDefaultReverseSpeed = 0.5;

    QoArrowNavigationBehaviour(QoUnknownPtr<QoArrowVirtualDevice> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC);

    void Step_Tracking();
    void Step_IC();
    void Step_Arrowhead();

    void FollowTriggers(const QoMathPosePointer& iRight);
    void DropArrow();
    /// Along the arrow; negative when flying backwards.
    double Speed(const QoMathPosePointer& iRight) const;

    float m_maxSpeed = kDefaultMaxSpeed;
    double m_reverseSpeed = kDefaultReverseSpeed;
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoUnknownPtr<QoArrowVirtualDevice> m_device;
    ArrowState m_state = ArrowState::Idle;
    QoArrowModeId m_mode = QoArrowModeId::Free;
    QoOpt<KryMathTransformation> m_roomFromArrow;
    QoOpt<QoTicks> m_lastTicks; ///< of the present flight's previous step
};
