#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "core/input/QoTriggerInput.h"
#include "platform/devcore/avatar/QoAvatarRole.h"
#include "platform/runcore/QoClock.h"

class QoAvatarRenderModel;
class QoRemoteAvatarContainer;
class QoRenderTarget;
class QoSUIInteractionContext;

/// Lets a headset's user point at a peer with the trigger half pulled and, by clicking it, jump to that peer or hand
/// over the leadership. Which of the two a click does depends on how long the aim has rested on the peer.
///
/// It also steps the peers' avatars, and fades those that come close to the user's head.
class QoAvatarSelectBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoAvatarSelectBehaviour, QoSUIBehaviour)

public:
    /// Aims with the left hand, and takes that hand's trigger on the first headset. Null, without a report, when there
    /// is no headset or its alias is not "Vive".
    static QoUnknownPtr<QoAvatarSelectBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
           const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
           const QoDeviceHandles& iDevices);

    /// @param iAvatar the local one, held weakly
    /// @param iAimElement the role that aims, and carries the laser and the label
    static QoUnknownPtr<QoAvatarSelectBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
           const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
           QoAvatar::Role iAimElement, const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog);

    /// @{
    /// Repeating either succeeds.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// @}
    void Step(double iDeltaTime) override;

private:
    enum class State {
        Idle,
        Aim,         ///< the trigger is touched, and names the peer nearest to the aim
        Jump,        ///< a click jumps to the peer
        Leadership,  ///< a click hands the leadership to the peer
        WaitRelease, ///< an action is done or abandoned, and the trigger has yet to come to rest
    };

    QoAvatarSelectBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                            QoUnknownPtr<QoRemoteAvatarContainer> iRemoteAvatarContainer,
                            QoUnknownPtr<QoSUIInteractionContext> iIC, QoUnknownPtr<QoRenderTarget> iRenderTarget,
                            QoAvatar::Role iAimElement, QoDeviceComponent iButton, QoDeviceComponent iAnalog);

    void FadePeers() const;

    /// @{
    /// Each does a state's work for one frame, and answers the next state.
    State StepState();
    State StepAim(QoAvatarRenderModel& ioLocalAvatar);
    State StepJump(QoAvatarRenderModel& ioLocalAvatar);
    State StepLeadership(QoAvatarRenderModel& ioLocalAvatar);
    /// @}
    void ChangeState(State iNextState);

    QoUnknownPtr<QoAvatarRenderModel> PeerAimedAt(const QoAvatarRenderModel& iLocalAvatar) const;
    /// The chosen peer while the aim stays on it; else it is forgotten.
    QoUnknownPtr<QoAvatarRenderModel> KeepChosenPeer(const QoAvatarRenderModel& iLocalAvatar);
    bool HasDwelt(QoTicks iDuration) const;

    /// Shows the laser, and the action followed by the peer's name.
    void PointAt(QoAvatarRenderModel& ioLocalAvatar, const QoAvatarRenderModel& iPeer,
                 const KryUnicodeString& iAction) const;
    void StopPointing() const;
    void JumpTo(QoAvatarRenderModel& ioLocalAvatar, const QoAvatarRenderModel& iPeer) const;

    QoWeakPtr<QoAvatarRenderModel> m_localAvatar;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoUnknownPtr<QoRenderTarget> m_renderTarget;
    QoTriggerInput m_trigger;
    QoAvatar::Role m_aimElement;
    State m_state = State::Idle;
    QoUnknownPtr<QoRemoteAvatarContainer> m_remoteAvatarContainer;
    QoWeakPtr<QoAvatarRenderModel> m_remoteAvatar; ///< the chosen peer
    QoTicks m_stateStart = 0;                      ///< when the aim came to the chosen peer, or the jump state began
};
