#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAvatarRenderModel;
class QoButtonEvtArgs;
class QoRenderTarget;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;

/// What the examine transforms of a navigation mode ask for: each hand's element, and the button with which it grabs.
struct QoSUIExamineConfiguration {
    KryUnicodeString rightHand;
    QoDeviceComponent rightButton;
    KryUnicodeString leftHand;
    QoDeviceComponent leftButton;
};

/// Lets a headset user grab the scene. One hand drags it, provided that something lies beyond the hand as the head sees
/// it; two hands also turn and scale it. Only the context's matrix changes, and no entity-updated event is raised.
///
/// It is made for bare hands, whose device repeats a held pinch at every update: a grab takes several pressed updates,
/// and a motion too large for one step is taken for a tracking glitch and left out.
class PELORN_EXPORT QoSUIExamineWithHandsBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIExamineWithHandsBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoSUIExamineWithHandsBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoSUINavigationModes& iNavModes,
           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    /// @param iAvatar the local one; it is held weakly
    static QoUnknownPtr<QoSUIExamineWithHandsBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoAvatar::Role iRight, QoAvatar::Role iLeft,
           const QoDeviceComponent& iButtonRight, const QoDeviceComponent& iButtonLeft);

    static QoOpt<QoSUIExamineConfiguration> BuildConfiguration(const QoSUINavigationModes& iNavModes,
                                                               const QoDeviceHandles& iDevices,
                                                               const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// The last mode that has an examine transform, or null.
    static QoUnknownPtr<QoSUINavigationMode> FindExamineMode(const QoSUINavigationModes& iNavModes);

    ~QoSUIExamineWithHandsBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "ExamineWithHands"; }

private:
    enum class State : unsigned int { HANDS_IDLE, HANDS_TRACKED, ONE_HAND_GRAB, TWO_HAND_GRAB };

    struct Hand {
        Hand(QoAvatar::Role iRole, QoDeviceComponent iButton) : role(iRole), button(std::move(iButton)) {}

        void CountButtonUpdate(bool iPressed);
        /// Takes over what the button has done since the last step.
        void BeginStep() { wasHeld = std::exchange(held, buttonHeld); }
        bool JustPressed() const { return held && !wasHeld; }
        bool JustReleased() const { return !held && wasHeld; }

        const QoAvatar::Role role;
        const QoDeviceComponent button;
        KryBexSubscription buttonCB;
        int pressCount = 0;
        bool buttonHeld = false; ///< as of the last button update
        bool held = false;       ///< as of this step
        bool wasHeld = false;    ///< as of the step before
        KryMathPoint grabPoint;  ///< in the scene, where the last step of the running grab left the hand
    };

    QoSUIExamineWithHandsBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                   QoUnknownPtr<QoSUIInteractionContext> iIC,
                                   QoUnknownPtr<QoRenderTarget> iRenderTarget, Hand iRight, Hand iLeft);

    void OnButtonUpdated(const QoButtonEvtArgs& iArgs);

    /// In the scene. Empty while the role is not tracked, and for a hand that is implausibly far away.
    QoOpt<KryMathTransformation> GetHandPose(QoAvatar::Role iRole) const;
    /// The origin of that pose, or else of the scene.
    KryMathPoint PositionOf(QoAvatar::Role iRole) const;
    bool IsTracked(const Hand& iHand) const { return GetHandPose(iHand.role).has_value(); }
    bool IsAnyHandTracked() const { return IsTracked(m_right) || IsTracked(m_left); }
    bool AreBothHandsTracked() const { return IsTracked(m_right) && IsTracked(m_left); }
    bool HasSecondHandJoined() const;
    /// While the other still holds.
    bool HasOneHandLetGo() const;
    void SetLook(const Hand& iHand, QoAvatar::Look iLook) const;
    void SetLooks(QoAvatar::Look iLook) const;

    /// Does the current state's work and answers the next state.
    State StepState();
    void ChangeState(State iNext);
    void LeaveState();
    void EnterState(State iState);

    State StepTracked() const;
    bool CanStartOneHandGrab() const;
    void EnterOneHand();
    /// Whether something lies beyond the hand, as the head sees it.
    bool PickFromHand(const Hand& iHand) const;
    State StepOneHand();
    void EnterTwoHands();
    State StepTwoHands();
    /// Makes the scene appear to undergo a motion, by giving the room the opposite one.
    void MoveScene(const KryMathTransformation& iMotion) const;
    /// To be called after the scene has moved, since that changes where the hands are in it.
    void RenewGrabPoints();

    const QoWeakPtr<QoAvatarRenderModel> m_avatar;
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoUnknownPtr<QoRenderTarget> m_renderTarget;
    Hand m_right;
    Hand m_left;
    State m_state = State::HANDS_IDLE;
    bool m_hit = false; ///< whether the one-hand grab has the scene in its grip
};
