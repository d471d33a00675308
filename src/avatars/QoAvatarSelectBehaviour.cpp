/*
 * Lets the local user point at a peer's avatar and, from there, jump to its place or hand it
 * leadership. Each Step updates and fades the peers, refreshes the trigger, and then lets
 * StepState propose a state that ChangeState enters. The usual path is Idle, Aim while the trigger
 * is touched, Jump after a dwell, Leadership after a longer one if the user leads, and WaitRelease
 * until the trigger is let go. The states share m_remoteAvatar, the peer chosen, and m_stateStart,
 * from which dwells are measured.
 */
#include "avatars/QoAvatarSelectBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSelectHelpers.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "core/QoAlignSecondAxis.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/runcore/QoScheduler.h"

#include <algorithm>
#include <cmath>

using namespace QoAvatarSelectHelpers;

namespace {

constexpr const char* kTriggerButton = "Vive.bTrigger_2";
constexpr const char* kTriggerAnalog = "Vive.aTrigger_2";

constexpr double kMaxAimAngle = 30.0 * KryDegreeToRadian;
constexpr QoTicks kJumpDwell = 1500;
// Counted from the entry into Jump, which restarts the clock, so a leader reaches Leadership after
// more than 1500 + 2500 = 4000 ticks on one peer.
constexpr QoTicks kLeadershipDwell = 2500;
constexpr QoTicks kFadeInDuration = 1000;

/// @{
/// Millimetres in the room: peers are invisible within the reach of the head, and appear over the length beyond it.
constexpr double kHeadReach = 350.0;
constexpr double kFadeLength = 1000.0;
/// @}

bool IsHeadset(const QoUnknownPtr<QoDeviceHandle>& iDevice) {
    return iDevice && iDevice->InvokeFn(QoDeviceKey::HMDPhysicalProperties).Succeeded();
}

/// Whether the pose can be inverted, and each of its axes is long enough to have a direction.
bool IsRegular(const KryMathTransformation& iPose) {
    const double shortestAxis =
        std::min({iPose.GetColumn(0).Norm(), iPose.GetColumn(1).Norm(), iPose.GetColumn(2).Norm()});
    KryMathTransformation inverse;
    return iPose.IsFinite() && shortestAxis > 0.0 && SUCCEEDED(iPose.ComputeInverse(inverse));
}

} // namespace

QoUnknownPtr<QoAvatarSelectBehaviour>
QoAvatarSelectBehaviour::Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer,
                                const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoDeviceHandles& iDevices) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iRemoteAvatarContainer.Get()))
        return {};
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iDevices.size()))
        return {};
    const auto headset = std::ranges::find_if(iDevices, IsHeadset);
    if (headset == iDevices.end())
        return {};
    const auto button = QoSUIBehaviourHelpers::GetDeviceComponent(*headset, QoAtomicType::BUTTON, kTriggerButton);
    const auto analog = QoSUIBehaviourHelpers::GetDeviceComponent(*headset, QoAtomicType::ANALOG, kTriggerAnalog);
    if (!button || !analog)
        return {};
    return Create(iAvatar, iRemoteAvatarContainer, iIC, iRenderTarget, QoAvatar::HandLeft, button, analog);
}

QoUnknownPtr<QoAvatarSelectBehaviour>
QoAvatarSelectBehaviour::Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer,
                                const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoAvatar::Role iAimElement,
                                const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iRemoteAvatarContainer.Get()))
        return {};
    // An empty host ID marks the local avatar. A peer would not do, because PointAt relies on
    // Laser, which does nothing on a peer.
    if (!QO_CHECK(iAvatar->HostId()=="") || !QO_CHECK(iIC.Get()))
        return {};
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iAimElement!=QoAvatar::RoleUndef))
        return {};
    if (!QO_CHECK(!!iButton) || !QO_CHECK(!!iAnalog))
        return {};
    return qoAdopt(new QoAvatarSelectBehaviour(iAvatar, iRemoteAvatarContainer, iIC, iRenderTarget, iAimElement,
                                               iButton, iAnalog));
}

QoAvatarSelectBehaviour::QoAvatarSelectBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                 QoUnknownPtr<QoRemoteAvatarContainer> iRemoteAvatarContainer,
                                                 QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                 QoUnknownPtr<QoRenderTarget> iRenderTarget, QoAvatar::Role iAimElement,
                                                 QoDeviceComponent iButton, QoDeviceComponent iAnalog)
    : m_localAvatar(iAvatar), m_IC(std::move(iIC)), m_renderTarget(std::move(iRenderTarget)),
      m_trigger(std::move(iButton), std::move(iAnalog)), m_aimElement(iAimElement),
      m_remoteAvatarContainer(std::move(iRemoteAvatarContainer)) {}

HRESULT QoAvatarSelectBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    m_trigger.StartListening();
    m_activated = true;
    return S_OK;
}

HRESULT QoAvatarSelectBehaviour::Deactivate() {
    // Goes through ChangeState so that label and laser are taken off the hand; no later Step would
    // do it once m_activated is false.
    ChangeState(State::Idle);
    m_trigger.StopListening();
    m_activated = false;
    return S_OK;
}

void QoAvatarSelectBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    KRY_PROFILE_SCOPE("QoAvatarSelectBehaviour::Step");
    // The order matters: FadePeers measures the peers as this call leaves them, and StepState
    // needs the trigger's state for this step.
    m_remoteAvatarContainer->Step();
    FadePeers();
    m_trigger.Step();
    ChangeState(StepState());
}

void QoAvatarSelectBehaviour::FadePeers() const {
    const auto localAvatar = m_localAvatar.Lock();
    if (!localAvatar)
        return;
    const auto head = localAvatar->TrackedPose(QoAvatar::HMD);
    const auto headBounds = localAvatar->BoundingSphere(QoAvatar::HMD);
    if (!head || !headBounds)
        return;

    // The length of a head axis gives the scale from room to scene. At scale 2 the reach of 350
    // becomes 700 and the fade length 2000, so both keep their size in the room.
    const double scale = head->GetColumn(2).Norm();
    const double reach = std::max(kHeadReach * scale, headBounds->GetRadius());
    for (const auto& peer : m_remoteAvatarContainer->Avatars()) {
        // The gap between the peer's sphere and the reach. At scale 1, with centres 1000 apart, a
        // peer radius of 150 and a reach of 350, it is 1000 - (150 + 350) = 500, half the fade
        // length. A peer without bounds keeps 0, the edge of the reach.
        double clearance = 0.0;
        if (const auto peerBounds = peer->BoundingSphere(QoAvatar::HMD))
            clearance = headBounds->GetCenter().DistanceTo(peerBounds->GetCenter()) - (peerBounds->GetRadius() + reach);
        qoSetPresence(*peer, qoPresenceFactor(clearance, kFadeLength * scale));
    }
}

QoAvatarSelectBehaviour::State QoAvatarSelectBehaviour::StepState() {
    const auto localAvatar = m_localAvatar.Lock();
    // Losing the head, the aim or the avatar itself leads to Idle whatever the state, and
    // ChangeState then clears the choice.
    if (!localAvatar || !localAvatar->TrackedPose(QoAvatar::HMD) || !localAvatar->Aim(m_aimElement))
        return State::Idle;

    switch (m_state) {
    case State::Idle:
        return m_trigger.IsTouched() ? State::Aim : State::Idle;
    case State::Aim:
        return StepAim(*localAvatar);
    case State::Jump:
        return StepJump(*localAvatar);
    case State::Leadership:
        return StepLeadership(*localAvatar);
    case State::WaitRelease:
        break;
    }
    // Holds until the trigger is neither held nor touched, so the finger that has just jumped
    // cannot start a new aim without letting go.
    return m_trigger.IsHeld() || m_trigger.IsTouched() ? State::WaitRelease : State::Idle;
}

QoAvatarSelectBehaviour::State QoAvatarSelectBehaviour::StepAim(QoAvatarRenderModel& ioLocalAvatar) {
    const auto peer = PeerAimedAt(ioLocalAvatar);
    // A different peer restarts the dwell, and so does finding one after none, because the stored
    // pointer then differs too.
    if (peer.Get() != m_remoteAvatar.Get())
        m_stateStart = QoScheduler::GetInstance()->GetTicks();
    m_remoteAvatar = peer;
    if (peer)
        PointAt(ioLocalAvatar, *peer, "");
    else
        StopPointing();

    // The reset works through the comparison above: in the next step the peer differs from the
    // empty pointer, and the clock restarts.
    if (m_trigger.WasJustReleased()) {
        // A click that comes too early starts the dwell again.
        m_remoteAvatar.Reset();
        return State::Aim;
    }
    if (m_trigger.IsHeld())
        return State::Aim;
    if (!m_trigger.IsTouched())
        return State::WaitRelease;
    return peer && HasDwelt(kJumpDwell) ? State::Jump : State::Aim;
}

QoAvatarSelectBehaviour::State QoAvatarSelectBehaviour::StepJump(QoAvatarRenderModel& ioLocalAvatar) {
    const auto peer = KeepChosenPeer(ioLocalAvatar);
    if (!peer)
        return State::Aim;
    PointAt(ioLocalAvatar, *peer, "Jump to ");

    if (!m_trigger.IsTouched())
        return State::WaitRelease;
    // Comes before the press, so a press in the very step in which this dwell ends does not jump.
    if (ioLocalAvatar.Leader() && HasDwelt(kLeadershipDwell))
        return State::Leadership;
    if (!m_trigger.WasJustPressed())
        return State::Jump;
    JumpTo(ioLocalAvatar, *peer);
    return State::WaitRelease;
}

QoAvatarSelectBehaviour::State QoAvatarSelectBehaviour::StepLeadership(QoAvatarRenderModel& ioLocalAvatar) {
    const auto peer = KeepChosenPeer(ioLocalAvatar);
    if (peer)
        PointAt(ioLocalAvatar, *peer, "Assign leadership to ");

    if (!ioLocalAvatar.Leader())
        return State::WaitRelease;
    if (!peer)
        return State::Aim;
    if (!m_trigger.IsTouched())
        return State::WaitRelease;
    if (!m_trigger.WasJustPressed())
        return State::Leadership;
    qoAssignLeadership(*peer, "sessionServer->VRCollabMode()==QO_VRCOLLAB_ON_PUB");
    return State::WaitRelease;
}

void QoAvatarSelectBehaviour::ChangeState(State iNextState) {
    // Without this return, staying in Jump would restart the dwell on every step and Leadership
    // would never be reached.
    if (iNextState == m_state)
        return;
    m_state = iNextState;
    if (m_state == State::Jump)
        m_stateStart = QoScheduler::GetInstance()->GetTicks();
    if (m_state == State::Idle || m_state == State::WaitRelease) {
        m_remoteAvatar.Reset();
        StopPointing();
    }
}

QoUnknownPtr<QoAvatarRenderModel> QoAvatarSelectBehaviour::PeerAimedAt(const QoAvatarRenderModel& iLocalAvatar) const {
    const auto aim = iLocalAvatar.Aim(m_aimElement);
    if (!aim)
        return {};
    const KryMathVector direction = -aim->GetColumn(2);

    QoUnknownPtr<QoAvatarRenderModel> best;
    // Starts as the limit and shrinks to the best so far. With peers at 20, 12 and 15 degrees, the
    // first is taken, the second replaces it, and the third is rejected.
    double bestAngle = kMaxAimAngle;
    for (const auto& peer : m_remoteAvatarContainer->Avatars()) {
        const auto head = qoSelectableHeadPosition(*peer);
        if (!head)
            continue;
        if (const double angle = direction.GetAngleTo(*head - aim->GetOrigin()); angle <= bestAngle) {
            best = peer;
            bestAngle = angle;
        }
    }
    return best;
}

QoUnknownPtr<QoAvatarRenderModel> QoAvatarSelectBehaviour::KeepChosenPeer(const QoAvatarRenderModel& iLocalAvatar) {
    // Compares by identity with the peer under the aim now. A swing to another peer, or to none,
    // drops the choice, and StepJump falls back to Aim, where the dwell starts over.
    if (PeerAimedAt(iLocalAvatar).Get() != m_remoteAvatar.Get())
        m_remoteAvatar.Reset();
    return m_remoteAvatar.Lock();
}

bool QoAvatarSelectBehaviour::HasDwelt(QoTicks iDuration) const {
    // Strictly longer: with a start at 10000, a dwell of 1500 is over at 11501, not at 11500.
    return QoScheduler::GetInstance()->GetTicks() - m_stateStart > iDuration;
}

void QoAvatarSelectBehaviour::PointAt(QoAvatarRenderModel& ioLocalAvatar, const QoAvatarRenderModel& iPeer,
                                      const KryUnicodeString& iAction) const {
    ioLocalAvatar.Info(m_aimElement, iAction + iPeer.Name());
    if (const auto head = iPeer.TrackedPose(QoAvatar::HMD))
        ioLocalAvatar.Laser(m_aimElement, *head, QoLaserProp());
}

void QoAvatarSelectBehaviour::StopPointing() const {
    const auto localAvatar = m_localAvatar.Lock();
    if (!QO_CHECK(localAvatar))
        return;
    localAvatar->ResetInfo(m_aimElement);
    localAvatar->ResetLaser(m_aimElement);
}

void QoAvatarSelectBehaviour::JumpTo(QoAvatarRenderModel& ioLocalAvatar, const QoAvatarRenderModel& iPeer) const {
    const auto peerHead = iPeer.TrackedPose(QoAvatar::HMD);
    const auto localHead = ioLocalAvatar.TrackedPose(QoAvatar::HMD);
    // The peer's pose is whatever its site sent, and a flat one would collapse the room for good.
    if (!peerHead || !localHead || !QO_CHECK(IsRegular(*peerHead)) || !QO_CHECK(IsRegular(*localHead)))
        return;

    // With both heads levelled the floor stays level, and the user keeps the tilt of their own head.
    const KryMathTransformation motion =
        qoAlignSecondAxis(*peerHead, kAxisZ) * qoAlignSecondAxis(*localHead, kAxisZ).Inverse();
    // Moves the room by the motion that takes the local head to the peer's. If the levelled heads
    // differ only in position, at (1000, 0, 1600) and (5000, 0, 1700), the room shifts by (4000,
    // 0, 100).
    const KryMathTransformation sceneFromRoom = motion * m_IC->GetMatrix();
    // The next jump multiplies this matrix again, so a degenerate one would carry on. Refusing it
    // here, before the fade, leaves display and room as they were.
    if (!QO_CHECK(IsRegular(sceneFromRoom)))
        return;

    // Fading out at once hides the sudden change of place, and the view returns over
    // kFadeInDuration. No return may come between the two calls, or the display would stay faded.
    ioLocalAvatar.FadeDisplay(true, 0);
    m_IC->SetMatrix(sceneFromRoom);
    ioLocalAvatar.FadeDisplay(false, kFadeInDuration);
}
