/*
 * Runs the laser as a machine of three states, Idle, Hover and Pressed, and tells the viewer's
 * window of each change as a stylus event. The analog and drag actions work out what their gesture
 * means and call Advance, which updates the aim, steps the state, makes the transition and
 * publishes the laser if its record has changed. TriggerGWStylusEvent brings the stylus device up
 * to date before the window hears of an event. CreateLaser has to precede the actions, and
 * DestroyLaser ends a press that is still open.
 */
#include "selection/stylus/QoSUIStylusDeviceLaserSelectionEditor.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/input/QoAimMotion.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "selection/QoLaserHelpers.h"
#include "selection/QoSelectRep.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"

using namespace QoLaserHelpers;

QoUnknownPtr<QoSUIStylusDeviceLaserSelectionEditor>
QoSUIStylusDeviceLaserSelectionEditor::Create(QoSUISelectionBehaviour* iOwner, const VisStylusDevice& iStylusDevice,
                                              const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                              const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                              const QoDeviceComponent& iTracker, const KryMathVector& iLocalDirection) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(!!iTracker))
        return {};
    return qoAdopt(
        new QoSUIStylusDeviceLaserSelectionEditor(iOwner, iStylusDevice, iIC, iRenderTarget, iLocalDirection));
}

QoSUIStylusDeviceLaserSelectionEditor::QoSUIStylusDeviceLaserSelectionEditor(
    QoSUISelectionBehaviour* iOwner, const VisStylusDevice& iStylusDevice,
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
    const KryMathVector& iLocalDirection)
    : QoStylusDeviceSelectionEditor(iStylusDevice.GetQoStylusDevice()), m_renderTarget(iRenderTarget), m_IC(iIC),
      m_owner(iOwner), m_configuredDirection(iLocalDirection), m_localDirection(iLocalDirection) {}

QoSUIStylusDeviceLaserSelectionEditor::~QoSUIStylusDeviceLaserSelectionEditor() = default;

void QoSUIStylusDeviceLaserSelectionEditor::SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    // A null avatar is refused, and the one set before stays.
    if (QO_CHECK(iAvatar.Get()))
        m_avatar = iAvatar;
}

// Actions

QoEditorAction QoSUIStylusDeviceLaserSelectionEditor::GetActionForBehaviorStep(KryManipulator* /*iFirst*/,
                                                                               KryManipulator* /*iSecond*/) {
    return OfferAnalogAction();
}

QoEditorAction QoSUIStylusDeviceLaserSelectionEditor::OfferAnalogAction() const {
    return AnalogGesture() ? qoEditorAction(&QoSUIStylusDeviceLaserSelectionEditor::AnalogAction) : nullptr;
}

QoEditorAction QoSUIStylusDeviceLaserSelectionEditor::OfferDragAction() const {
    return DragGesture() ? qoEditorAction(&QoSUIStylusDeviceLaserSelectionEditor::DragAction) : nullptr;
}

int QoSUIStylusDeviceLaserSelectionEditor::AnalogAction(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                        KryManipulator* /*iSecond*/) {
    const QoAnalogGesture* const analog = AnalogGesture();
    if (!analog)
        return kContinueActions;
    // Constant preselection hovers even with the analog at rest. The flag only says what is
    // wanted; StepState decides whether the state follows, and a press goes before it.
    m_hoverEnabled = analog->State() == QoAnalogState::Deflected || m_constantPreselection;
    return Advance(ButtonTransition::None);
}

int QoSUIStylusDeviceLaserSelectionEditor::DragAction(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                      KryManipulator* /*iSecond*/) {
    const QoDragGesture* const drag = DragGesture();
    if (!drag)
        return kContinueActions;
    // Only the two edges count as transitions. While the button is held or stays up, None is
    // passed, and Advance still steps the current state with the new pose.
    if (drag->State() == QoPressState::Press)
        return Advance(ButtonTransition::Down);
    return Advance(drag->State() == QoPressState::Release ? ButtonTransition::Up : ButtonTransition::None);
}

// States

int QoSUIStylusDeviceLaserSelectionEditor::Advance(ButtonTransition iButton) {
    // Comes first, so that the step below already uses a changed aim. It may raise
    // m_aimHasChanged, which the step reads and which is cleared afterwards.
    KeepFollowingAvatarAim();
    const State next = StepState(iButton);
    if (next != m_state) {
        // ExitState reads m_state to see whether a press has to be released, so the new state is
        // stored only after both calls.
        ExitState();
        EnterState(next);
        m_state = next;
    }
    m_aimHasChanged = false;
    return PublishLaser();
}

QoSUIStylusDeviceLaserSelectionEditor::State
QoSUIStylusDeviceLaserSelectionEditor::StepState(ButtonTransition iButton) {
    // The current state is stepped before the button is looked at. A step that fails, as it does
    // without a viewer, leads to Idle whatever the button does.
    if ((m_state == State::Hover && !StepHover()) || (m_state == State::Pressed && !StepPressed()))
        return State::Idle;
    // A press lasts until Up, and only Down starts one. So Pressed with None stays Pressed even
    // when the analog returns to rest, and Pressed with Up goes to Hover if hovering is enabled,
    // otherwise to Idle.
    if (m_state == State::Pressed ? iButton != ButtonTransition::Up : iButton == ButtonTransition::Down)
        return State::Pressed;
    return m_hoverEnabled ? State::Hover : State::Idle;
}

bool QoSUIStylusDeviceLaserSelectionEditor::StepHover() {
    const KryMathTransformation aimPose = AimPose();
    // The reference moves only with a full QO_MOVE. Small motions are thus measured from the last
    // such pose and add up, so a slow drift ends in a QO_MOVE instead of being taken for rest at
    // each step.
    if (IsSmallMotion(m_hoverReference, aimPose)) {
        if (!QO_CHECK(TriggerGWStylusEvent(QO_MOVE_WITHOUTPICK, aimPose)))
            return false;
    } else {
        m_hoverReference = aimPose;
        if (!QO_CHECK(TriggerGWStylusEvent(QO_MOVE, aimPose)))
            return false;
    }
    if (m_laser) {
        SnapLaser(aimPose);
        PlaceLaser(aimPose);
    }
    return true;
}

bool QoSUIStylusDeviceLaserSelectionEditor::StepPressed() {
    const KryMathTransformation aimPose = AimPose();
    const bool hasMoved = !IsSmallMotion(m_pressReference, aimPose);
    // With constant preselection the reference follows at each step, so motion is measured from
    // the step before; otherwise it is measured from the last pose that counted as motion. Unlike
    // in StepHover, a small motion sends no event.
    if (hasMoved || m_constantPreselection)
        m_pressReference = aimPose;
    if (hasMoved && !QO_CHECK(TriggerGWStylusEvent(QO_MOVE_PRESSED, aimPose)))
        return false;
    // The laser is moved with the hand but not snapped, so during a press it is not fitted again
    // to the point under the stylus.
    if (m_laser)
        PlaceLaser(aimPose);
    return true;
}

// A laser that has taken another aim no longer ends where the stylus last picked.
bool QoSUIStylusDeviceLaserSelectionEditor::IsSmallMotion(const KryMathTransformation& iReference,
                                                          const KryMathTransformation& iAimPose) const {
    return !m_aimHasChanged && qoIsSmallMotion(iReference, iAimPose, m_localDirection);
}

void QoSUIStylusDeviceLaserSelectionEditor::ExitState() {
    // Only a press leaves something to close. Its QO_RELEASE has to reach the window before the
    // QO_MOVE or QO_LEAVE with which the next state is entered.
    if (m_state != State::Pressed)
        return;
    const KryMathTransformation aimPose = AimPose();
    QO_CHECK(TriggerGWStylusEvent(QO_RELEASE, aimPose));
}

void QoSUIStylusDeviceLaserSelectionEditor::EnterState(State iState) {
    switch (iState) {
    case State::Idle:
        EnterIdle();
        break;
    case State::Hover:
        EnterHover();
        break;
    case State::Pressed:
        EnterPressed();
        break;
    }
}

void QoSUIStylusDeviceLaserSelectionEditor::EnterIdle() {
    // Hidden before the event is sent, so the laser goes away even if there is no viewer to tell.
    if (m_laser)
        m_laser->Hide();
    const KryMathTransformation aimPose = AimPose();
    QO_CHECK(TriggerGWStylusEvent(QO_LEAVE, aimPose));
}

void QoSUIStylusDeviceLaserSelectionEditor::EnterHover() {
    const KryMathTransformation aimPose = AimPose();
    // Advance records Hover even if this fails. The next StepHover then tries again and falls back
    // to Idle if it fails too.
    if (!QO_CHECK(TriggerGWStylusEvent(QO_MOVE, aimPose)))
        return;
    // The pose of this QO_MOVE becomes the reference, so StepHover sends the next one only after a
    // motion that is not small.
    m_hoverReference = aimPose;
    if (!m_laser)
        return;
    if (!m_laserHidden) {
        m_laser->Show();
        m_laser->Update();
    }
    // Also done for a laser that is switched off, so that it is in place when ToggleSelectionLaser
    // shows it again.
    SnapLaser(aimPose);
    PlaceLaser(aimPose);
}

void QoSUIStylusDeviceLaserSelectionEditor::EnterPressed() {
    const KryMathTransformation aimPose = AimPose();
    if (!QO_CHECK(TriggerGWStylusEvent(QO_PRESS, aimPose)))
        return;
    m_pressReference = aimPose;
    // A press can come straight from Idle, where the laser was hidden, so it has to be shown here
    // as well.
    if (m_laser && !m_laserHidden) {
        SnapLaser(aimPose);
        m_laser->Show();
    }
}

// The stylus

KryMathTransformation QoSUIStylusDeviceLaserSelectionEditor::AimPose() const {
    // The drag gesture supplies the pose in every state, also while the button is up. Without that
    // gesture the result is a default transformation.
    const QoDragGesture* const drag = DragGesture();
    return drag ? drag->DragPose() : KryMathTransformation();
}

bool QoSUIStylusDeviceLaserSelectionEditor::TriggerGWStylusEvent(VisStylusButtonStatus iCode,
                                                                 const KryMathTransformation& iAimPose) {
    // Held, since the host may close the viewer when it hears of the event.
    const auto viewer = qoRetain(m_renderTarget->Viewer());
    if (!viewer)
        return false;
    VisStylusDevice& stylus = *viewer->GetStylusDevice();
    // Pose and button state are set before the gesture callbacks and the window run, so that both
    // find the stylus device as the event describes it.
    stylus.SetStylusPose(iAimPose);
    stylus.SetStylusButtonState(iCode);
    AnnounceToStylusDevice(iCode);
    // The mode is on for this one call only. A return between the two settings would leave it on
    // for later events.
    stylus.SetStylusEventPPXMode(true);
    viewer->GetSupport()->HandleStylusEvent(iAimPose, iCode);
    stylus.SetStylusEventPPXMode(false);
    return true;
}

void QoSUIStylusDeviceLaserSelectionEditor::AnnounceToStylusDevice(VisStylusButtonStatus iCode) const {
    switch (iCode) {
    case QO_LEAVE:
        Leave();
        break;
    case QO_MOVE_WITHOUTPICK:
    case QO_MOVE:
        // Both kinds of move arrive here, and the flag tells them apart: true for QO_MOVE, false
        // for the small motions of StepHover.
        PreActivation(iCode == QO_MOVE);
        break;
    case QO_PRESS:
        ActivationAndBeginManipulation();
        break;
    case QO_RELEASE:
        EndManipulation();
        break;
    case QO_MOVE_PRESSED:
        Manipulation();
        break;
    }
}

// The laser

void QoSUIStylusDeviceLaserSelectionEditor::CreateLaser() {
    QO_CHECK(!m_laser);
    const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer();
    if (m_avatar && !QO_CHECK(vuzViewer))
        return;
    if (vuzViewer) {
        VisStylusDevice& stylus = *vuzViewer->GetStylusDevice();
        // FollowAvatarAim has set the picking direction itself when it answers true. Otherwise the
        // configured one is used, unless it equals a default vector, in which case the stylus
        // keeps the direction it has.
        if (!FollowAvatarAim(stylus) && m_localDirection != KryMathVector())
            stylus.SetStylusPickingDirection(m_localDirection);
    }
    // Made after the aim was read, since m_localDirection may have been turned by it just now.
    m_laser = QoSelectRep::Create(m_localDirection);
    m_renderTarget->AddRep(m_laser.Get());
}

// Answers whether an aim has ever been taken from an avatar, not whether it changed in this call.
bool QoSUIStylusDeviceLaserSelectionEditor::FollowAvatarAim(VisStylusDevice& ioStylus) {
    if (!m_avatar)
        return m_handFromAim.has_value();
    const QoOpt<KryMathTransformation> handFromAim = m_avatar.Get()->AimLocal(QoAvatar::HandRight);
    // An unchanged aim is left alone, since raising m_aimHasChanged each time would make every
    // hover step a full QO_MOVE. When the avatar has no aim at the moment, the last one stays in
    // force.
    if (handFromAim && (!m_handFromAim || *handFromAim != *m_handFromAim)) {
        m_handFromAim = handFromAim;
        m_aimHasChanged = true;
        // Computed from the configured direction and not from the current one, since aims replace
        // each other: after an aim turned by 30 degrees and then one turned by 40 about the same
        // axis, the beam is turned by 40, not 70.
        m_localDirection = *handFromAim * m_configuredDirection;
        m_localOrigin = *handFromAim * KryMathPoint();
        ioStylus.SetStylusPickingDirection(m_localDirection);
        ioStylus.SetStylusPickingOrigin(m_localOrigin);
        if (m_laser)
            m_laser->SetDirection(m_localDirection);
    }
    return m_handFromAim.has_value();
}

// An avatar knows a controller's aim only from the first frame in which it draws that controller, which is often after
// the laser was made, and a controller of another kind comes with an aim of its own.
void QoSUIStylusDeviceLaserSelectionEditor::KeepFollowingAvatarAim() {
    const QoAvatarRenderModel* const avatar = m_avatar.Get();
    if (!avatar || !avatar->RenderRep())
        return;
    if (const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer())
        FollowAvatarAim(*vuzViewer->GetStylusDevice());
}

bool QoSUIStylusDeviceLaserSelectionEditor::IsWaitingForAvatarAim() const {
    const QoAvatarRenderModel* const avatar = m_avatar.Get();
    // An avatar without a RenderRep is not waited for, just as KeepFollowingAvatarAim does not ask
    // it, so it does not hold back the laser's record.
    return avatar && avatar->RenderRep() && !m_handFromAim;
}

void QoSUIStylusDeviceLaserSelectionEditor::DestroyLaser() {
    // Called directly and not through Advance, as no further step is to follow. An open press is
    // released and the window gets its QO_LEAVE, even when there is no laser to remove.
    ExitState();
    EnterIdle();
    if (!QO_CHECK(m_laser))
        return;
    m_renderTarget->RemoveRep(m_laser.Get());
    m_laser.Reset();
}

void QoSUIStylusDeviceLaserSelectionEditor::ToggleSelectionLaser(bool iShow) {
    if (!m_laser)
        return;
    // Remembered so that entering Hover or Pressed does not bring the laser back. The stylus
    // events go on while it is hidden.
    m_laserHidden = !iShow;
    if (iShow)
        m_laser->Show();
    else
        m_laser->Hide();
}

QoOpt<KryMathPoint> QoSUIStylusDeviceLaserSelectionEditor::PointUnderStylus() const {
    const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return {};
    return vuzViewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
}

void QoSUIStylusDeviceLaserSelectionEditor::SnapLaser(const KryMathTransformation& iAimPose) {
    // Callers send their stylus event first, so that the point read here belongs to the present
    // aim. With a hit the beam runs from the picking origin, taken into the scene, to that point;
    // without one the laser is only updated.
    if (const QoOpt<KryMathPoint> hit = PointUnderStylus())
        m_laser->SetFromTo(iAimPose * m_localOrigin, *hit, false, m_IC->GetInvInteractionContextScale());
    else
        m_laser->Update();
}

// The offset is applied on the right of the aim pose and so counts in the hand's own frame: a
// local origin of (0, 0, 5) moves the start by 5 along the pose's third axis, however the hand is
// turned.
void QoSUIStylusDeviceLaserSelectionEditor::PlaceLaser(const KryMathTransformation& iAimPose) {
    // The beam leaves from where the picking ray does, which a controller's aim can put away from the hand.
    m_laser->SetPose(iAimPose * KryMathTransformation::Translation(m_localOrigin - KryMathPoint()));
}

int QoSUIStylusDeviceLaserSelectionEditor::PublishLaser() {
    if (!QO_CHECK(m_laser))
        return kStopActions;
    // Until then it points along the grip, where nobody else should see it.
    if (IsWaitingForAvatarAim())
        return kContinueActions;
    // Every hidden laser has the same record, so one that stays off publishes nothing.
    const QoPointerInfo pointer = m_laser->Pointer();
    // Listeners and peers are told only of differences. A laser held still in the same state has
    // an equal record and is not sent again.
    if (pointer != m_lastPointer)
        PublishPointer(pointer);
    m_lastPointer = pointer;
    return kContinueActions;
}

void QoSUIStylusDeviceLaserSelectionEditor::PublishPointer(const QoPointerInfo& iPointer) const {
    // The owner is not kept alive by the editor and may be gone by now; the laser is shared
    // through the avatar in either case.
    if (const auto owner = m_owner.Lock())
        owner->DispatchEvent(qoMake<QoPointerEvtArgs>(iPointer).Get());
    qoShareLaser(m_avatar.Get(), iPointer);
}
