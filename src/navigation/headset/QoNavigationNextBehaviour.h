#pragma once

#include "core/QoSUIBehaviour.h"
#include "navigation/headset/QoHeadsetNavigationFactories.h"
#include "navigation/headset/QoStateMachine.h"
#include "platform/ifacekit/QoINavigationNextBehaviour.h"

/// A headset's four navigations in one. All listen while the user is at rest; a jump, a grab or a flight, in that order
/// of priority, then switches the others off until it ends. Only turning goes on during a flight.
///
/// It answers QoINavigationNextBehaviour, which describes the settings.
class PELORN_EXPORT QoNavigationNextBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoNavigationNextBehaviour, QoSUIBehaviour)

public:
    /// Null for a device without two controllers.
    /// @param iAirGrab from qoCreateAirGrabNavigation; the caller may also use it on its own while this is inactive
    static QoUnknownPtr<QoNavigationNextBehaviour> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                          const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                          const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                          const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                          const QoUnknownPtr<QoSUIAirGrabBehaviour>& iAirGrab);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    void ToggleNavigation(QO_NAVIGATION_TYPE iType, bool iOn);
    void ToggleScaling(bool iOn);
    void ToggleTooltips(bool iOn);
    void SetMaxNavSpeed(float iSpeed);
    float GetMaxNavSpeed() const;
    void SetContinuousRotation(bool iContinuous);
    bool GetContinuousRotation() const;
    void SetRotationAngle(double iDegrees);
    double GetRotationAngle() const;
    void SetRotationSpeed(double iDegreesPerSecond);
    double GetRotationSpeed() const;

private:
    enum class QoState { INIT = 0, AIRGRAB = 1, ARROW = 2, JUMP = 3 };
    using Self = QoNavigationNextBehaviour;
    using Machine = QoStateMachine<Self, QoState>;
    static const Machine::Handlers kStates[];

    QoNavigationNextBehaviour(QoUnknownPtr<QoArrowNavigationBehaviour> iArrow,
                              QoUnknownPtr<QoSUIAirGrabBehaviour> iAirGrab,
                              QoUnknownPtr<QoRotateNavigationBehaviour> iRotate,
                              QoUnknownPtr<QoJumpNavigationBehaviour> iJump);

    void State_INIT_Enter();
    QoState State_INIT_Step();

    void State_AIRGRAB_Enter();
    QoState State_AIRGRAB_Step();
    void State_AIRGRAB_Leave();

    void State_ARROW_Enter();
    QoState State_ARROW_Step();
    void State_ARROW_Leave();

    void State_JUMP_Enter();
    QoState State_JUMP_Step();
    void State_JUMP_Leave();

    /// Null for an unknown type.
    QoSUIBehaviour* Navigation(QO_NAVIGATION_TYPE iType) const;

    const QoUnknownPtr<QoArrowNavigationBehaviour> m_arrow;
    const QoUnknownPtr<QoSUIAirGrabBehaviour> m_airGrab;
    const QoUnknownPtr<QoRotateNavigationBehaviour> m_rotate;
    const QoUnknownPtr<QoJumpNavigationBehaviour> m_jump;
    Machine m_machine;
};
