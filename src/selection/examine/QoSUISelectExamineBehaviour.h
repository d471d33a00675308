#pragma once

#include "core/QoPointerRay.h"
#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "core/input/QoTriggerInput.h"
#include "platform/devcore/avatar/QoAvatarRole.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoClock.h"
#include "platform/scenekit/KryRepOwner.h"
#include "platform/scenekit/KryRepWeakRef.h"
#include "selection/examine/QoTurntableStage.h"

#include <vector>

class QoAvatarRenderModel;
class QoSelectRep;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// The inputs of a "SelectExamine" interaction, resolved.
struct QoSelectExamineConfiguration {
    QoDeviceComponent button;
    QoDeviceComponent analog;
    KryMathVector laserDirection; ///< in the aim's frame
    KryUnicodeString aimName;
};

/// Lets a headset's user examine the model with one controller. Touching the trigger shows a laser; pressing it on the
/// model carries the model, on the turntable turns both, and a short click elsewhere puts the model back.
///
/// It raises QoPointerEvent as the laser changes. In a collaboration only the leader moves anything, and the other
/// sites follow.
class QoSUISelectExamineBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUISelectExamineBehaviour, QoSUIBehaviour)

public:
    static constexpr const char* kInteractionType = "SelectExamine";

    /// From the interaction of that type; null when there is none, or it does not resolve.
    static QoUnknownPtr<QoSUISelectExamineBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, const QoDeviceHandles& iDevices,
           const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const QoSUIInteractionModes& iInteractions);

    /// @param iAvatar the local one, held weakly
    /// @param iRole the hand that aims
    /// @param iLaserDirection in the aim's frame
    static QoUnknownPtr<QoSUISelectExamineBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, QoAvatar::Role iRole,
           const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog, const KryMathVector& iLaserDirection);

    /// Records an error for the user when the analog's or the button's mapping does not resolve.
    static QoOpt<QoSelectExamineConfiguration> ReadConfiguration(const QoSUIInteractionModes& iInteractions,
                                                                 const QoDeviceHandles& iDevices,
                                                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    ~QoSUISelectExamineBehaviour() override;

    /// E_FAIL while the interaction context has no ambiance.
    HRESULT Activate() override;
    /// Leaves the model and the turntable where they are.
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "SelectExamine"; }

private:
    enum class State { IDLE = 0, AIM = 1, GRAB_MODEL = 2, TURN_TURNTABLE = 3 };

    QoSUISelectExamineBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, QoAvatar::Role iRole,
                                const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog,
                                const KryMathVector& iLaserDirection);

    /// False while the interaction context has had no model.
    bool TakeModel();
    QoTurntableStage Stage() const;

    /// @{
    /// Each does a state's work for one frame, and answers the next state.
    State StateStep();
    State StepAim(const KryMathTransformation& iSceneFromAim);
    State StepGrabModel(const KryMathTransformation& iSceneFromAim);
    State StepTurnTurntable(const KryMathTransformation& iSceneFromAim);
    /// @}
    void PutModelBackOnClick();

    void ChangeState(State iNextState);
    void StateLeave();
    void StateEnter();
    void BeginGrab(const KryMathTransformation& iSceneFromAim);
    void BeginTurn(const KryMathTransformation& iSceneFromAim);
    /// @{
    /// Takes the pickable parts of the ambiance, but the turntable, out of the pick; puts back exactly those.
    void LetTheLaserThroughTheRoom();
    void GiveTheRoomBackToThePick();
    /// @}

    /// Empty, after a report, when the avatar has none.
    QoOpt<KryMathTransformation> AimPose() const;
    QoSelectExamineHit Pick(const KryMathTransformation& iSceneFromAim) const;
    QoSelectExamineHit PickTurntablePlane(const KryMathTransformation& iSceneFromAim) const;
    /// Makes the beam end at the hit.
    void UpdateLaser(const KryMathTransformation& iSceneFromAim, const QoSelectExamineHit& iHit) const;
    void DispatchPointer();

    const QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoWeakPtr<QoAvatarRenderModel> m_avatar;
    const QoAvatar::Role m_role;
    const KryMathVector m_laserDirection; ///< in the aim's frame
    QoTriggerInput m_trigger;
    State m_state = State::IDLE;

    QoOpt<KryRepWeakRef> m_model;             ///< taken by the first step of an activation that finds one
    KryMathTransformation m_modelStartPose;   ///< when it was taken
    KryMathTransformation m_turntableInverse; ///< of the turntable's pose at the activation

    KryRepOwner<QoSelectRep> m_laser;           ///< while active
    std::vector<KryRepWeakRef> m_roomOutOfPick; ///< what the aim has made unpickable, until it ends
    QoPointerInfo m_lastPointer;
    KryMathTransformation m_lastPickAim;
    QoTicks m_pressTicks = 0;

    KryMathTransformation m_grabAimInverse; ///< of the aim's pose when the model was grabbed
    KryMathTransformation m_grabModelPose;  ///< then
    QoTurntableGrab m_turntableGrab;
};
