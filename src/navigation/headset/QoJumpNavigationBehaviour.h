#pragma once

#include "core/QoSUIBehaviour.h"
#include "navigation/devices/QoJumpVirtualDevice.h"
#include "navigation/headset/QoGestureInput.h"
#include "navigation/headset/QoStateMachine.h"

/// While the right pad is touched, a laser shows where the controller points; a click jumps there. The user comes to
/// stand on a floor, and reaches anything steeper with the controller.
///
/// Where the laser meets nothing it ends on a virtual ground: the room's floor as it lay at activation.
class PELORN_EXPORT QoJumpNavigationBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoJumpNavigationBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoJumpNavigationBehaviour> Create(const QoUnknownPtr<QoJumpVirtualDevice>& iVirtualDevice,
                                                          const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                          const QoUnknownPtr<QoRenderTarget>& iRenderTarget);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Reads the clock itself.
    void Step(double iDeltaTime) override;

    /// Whether the user aims or jumps.
    bool Engaged() const { return !m_machine.IsResting(); }

private:
    enum class QoState { INIT = 0, JUMP_PREVIEW = 1, JUMP = 2 };
    using Self = QoJumpNavigationBehaviour;
    using Machine = QoStateMachine<Self, QoState>;
    static const Machine::Handlers kStates[];

    QoJumpNavigationBehaviour(QoUnknownPtr<QoJumpVirtualDevice> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC,
                              QoUnknownPtr<QoRenderTarget> iRenderTarget);

    void State_INIT_Enter();
    QoState State_INIT_Step();

    void State_JUMP_PREVIEW_Enter();
    QoState State_JUMP_PREVIEW_Step();
    void State_JUMP_PREVIEW_Leave();

    void State_JUMP_Enter();
    QoState State_JUMP_Step();
    void State_JUMP_Leave();

    /// The controller's ray in the room; empty unless it is tracked and its pad is touched.
    QoOpt<QoMathPointer> Aim() const;
    /// Picks along the ray and lets the laser end at the hit.
    void UpdatePreview(const QoMathPointer& iRayInRoom);

    QoOpt<QoMathPointer> m_JUMP_target;
    QoOpt<QoMathPointer> m_JUMP_PREVIEW_pick;
    QoOpt<QoTicks> m_JUMP_PREVIEW_ticks; ///< of the preview's last pick, or else of its start
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoUnknownPtr<QoRenderTarget> m_renderTarget;
    const QoUnknownPtr<QoJumpVirtualDevice> m_device;
    QoGestureInput<QoGestureToggleEvt<KryMathPoint2D>> m_pad;
    Machine m_machine;
    KryMathVector m_groundNormal;
    double m_groundHeight = 0.0;
};
