#pragma once

#include "core/QoSUIBehaviour.h"
#include "navigation/devices/QoSUIAirGrabVirtualDevice.h"
#include "navigation/headset/QoAirGrab.h"
#include "navigation/headset/QoGestureInput.h"
#include "navigation/headset/QoStateMachine.h"
#include "platform/devcore/gestures/QoPoseTracker.h"

class QoSUIRenderTargetBundle;

/// Lets the user take hold of the scene. One hand drags it along, by moving the context. Two hands scale the model and
/// the ambiance about the scene's origin, from the poses that these had at activation; a tap during a grab undoes all
/// scaling.
class PELORN_EXPORT QoSUIAirGrabBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIAirGrabBehaviour, QoSUIBehaviour)

public:
    /// @param iBundle without one, nothing is scaled
    static QoUnknownPtr<QoSUIAirGrabBehaviour> Create(const QoUnknownPtr<QoSUIAirGrabVirtualDevice>& iVirtualDevice,
                                                      const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                      QoUnknownPtr<QoSUIRenderTargetBundle> iBundle);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Reads the clock itself.
    void Step(double iDeltaTime) override;

    /// Whether a hand holds the scene.
    bool Engaged() const { return !m_machine.IsResting(); }

    /// @{
    /// These wait for the end of a grab that is under way.
    void Grab1Mode(QoAirGrab::Grab1 iMode) { m_pending.grab1 = iMode; }
    void Grab2RotationMode(QoAirGrab::Rotation iMode) { m_pending.rotation = iMode; }
    void Grab2ZoomMode(QoAirGrab::Zoom iMode) { m_pending.zoom = iMode; }
    /// Must be above 0. It is stored, but no motion depends on it.
    void ReferenceScale(double iScale);
    /// @}

    /// While it is off, a second hand ends the grab.
    void ToggleScaling(bool iOn) { m_scalingEnabled = iOn; }
    /// While it is off, the texts on the grips are left as they are.
    void ToggleTooltips(bool iOn) { m_tooltipsEnabled = iOn; }
    /// Dresses the controllers as for a grab of the left hand, or for none, until the next change of state.
    void ToggleUI(bool iOn);

private:
    enum class QoState { INIT = 0, GRAB1 = 1, GRAB2 = 2, RESETSCALE = 3 };
    enum class QoPointerId { Left = 0, Right = 1, None = 2 };
    using Self = QoSUIAirGrabBehaviour;
    using Machine = QoStateMachine<Self, QoState>;
    static const Machine::Handlers kStates[];

    struct Configuration {
        QoAirGrab::Grab1 grab1 = QoAirGrab::Grab1::Translate;
        QoAirGrab::Rotation rotation = QoAirGrab::Rotation::AboutVertical;
        QoAirGrab::Zoom zoom = QoAirGrab::Zoom::ByHandDistance;
        double referenceScale = 1.0;
    };

    struct HandInput {
        bool Begins() const { return drag.Is(QoDragState::Begin); }
        bool Ends() const { return drag.Current() && drag.Current()->Ends(); }

        QoGestureInput<QoGestureDragEvt<KryMathTransformation>> drag;
        QoGestureInput<QoGestureTapEvt<KryMathPoint>> tap;
    };

    /// How things stood when one hand took hold, and how far the room has followed it.
    struct OneHandGrab {
        KryMathTransformation RoomFromGrabPoint() const {
            return KryMathTransformation::Translation(roomFromHand.GetVector());
        }

        KryMathTransformation roomFromHand;
        KryMathTransformation sceneFromRoom;
        QoPoseTracker sceneFromGrabPoint; ///< the place in the room at which the hand took hold
        bool turnUnlocked = false;
    };

    /// What is remembered of a rep that two hands scale.
    struct RepPoses {
        KryMathTransformation atActivation;
        QoOpt<KryMathTransformation> reference; ///< the first that it was ever seen to have
    };

    QoSUIAirGrabBehaviour(QoUnknownPtr<QoSUIAirGrabVirtualDevice> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC,
                          QoUnknownPtr<QoSUIRenderTargetBundle> iBundle);

    void State_INIT_Enter();
    QoState State_INIT_Step();

    void State_GRAB1_Enter();
    QoState State_GRAB1_Step();
    void State_GRAB1_Leave();

    void State_GRAB2_Enter();
    QoState State_GRAB2_Step();
    void State_GRAB2_Leave();

    void State_RESETSCALE_Enter();
    QoState State_RESETSCALE_Step();

    void UpdateConfiguration() { m_configuration = m_pending; }
    void SetTooltips(QoAirGrabModeId iMode) const;

    bool GrabsLeft() const { return m_GRAB1_pointerId == QoPointerId::Left; }
    const HandInput& GrabbingHand() const { return GrabsLeft() ? m_left : m_right; }
    const HandInput& OtherHand() const { return GrabsLeft() ? m_right : m_left; }
    const QoSUIAirGrabVirtualDevice::Drag& GrabbingDrag() const;
    bool IsTapped() const { return m_left.tap.Current() || m_right.tap.Current(); }

    /// Chooses where the room has to go for the scene to stay with the hand.
    void AimAtHand(OneHandGrab& ioGrab, const KryMathTransformation& iRoomFromHand) const;
    /// @param iShrinkage the hands' start distance over their present one
    void ScaleScene(double iShrinkage);
    /// Calls `iVisit(bag, poses)` for the model root, then for the ambiance, where they exist.
    template <class Visit>
    void ForEachScaledRep(Visit iVisit);

    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoUnknownPtr<QoSUIAirGrabVirtualDevice> m_device;
    const QoUnknownPtr<QoSUIRenderTargetBundle> m_bundle;
    HandInput m_left;
    HandInput m_right;
    Machine m_machine;
    Configuration m_configuration;
    Configuration m_pending;
    QoPointerId m_GRAB1_pointerId = QoPointerId::None;
    QoOpt<OneHandGrab> m_GRAB1_grab;       ///< empty after a refused entry
    QoOpt<QoAirGrab::Hands> m_GRAB2_start; ///< likewise
    bool m_scalingEnabled = true;
    bool m_tooltipsEnabled = true;
    RepPoses m_modelPoses;
    RepPoses m_ambiancePoses;
};
