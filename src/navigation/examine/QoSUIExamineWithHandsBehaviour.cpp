/*
 * Lets hands grab the scene and move it by changing the interaction context's matrix. Button
 * events only update each hand's hold; Step takes over both holds and runs one step of a state
 * machine that leads from idle through tracked to a one-hand or two-hand grab. During a grab, a
 * step compares the hands with their grab points, moves the scene and takes new grab points.
 * Create finds the hands and buttons through the navigation modes and device mappings, or is given
 * them directly. Until Activate has been called, Step does nothing.
 */
#include "navigation/examine/QoSUIExamineWithHandsBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "navigation/QoNavigationLookup.h"
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationMode.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/render/QoRenderTarget.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/scenekit/KryPickPath.h"
#include "platform/uitools/KryBexEventHandler.h"

namespace {

constexpr const char* kRightTransform = "RightExamineActivation";
constexpr const char* kLeftTransform = "LeftExamineActivation";
constexpr const char* kRightState = "RightActivation";
constexpr const char* kLeftState = "LeftActivation";

// How many pressed updates make a hold. Where both buttons share a device, each update counts
// twice, so the third one completes it: the count goes 2, 4 and then 5.
constexpr int kUpdatesPerPress = 5;
/// From the scene's origin, at a context scale of 1. A hand beyond it counts as untracked.
constexpr double kMaxHandDistance = 4000.0;

// What hands can plausibly do between two steps.
constexpr double kMaxMove = 30.0;
// These limits apply to a single step, so larger changes can build up over several: four steps at
// a ratio of 1.2 scale the scene by about 2.07.
constexpr double kMinScaleRatio = 0.8;
constexpr double kMaxScaleRatio = 1.2;
// In radians, about 17 degrees.
constexpr double kMaxTurn = 0.3;
constexpr double kMinHandSpan = 1.0;

/// The names that the examine transforms of a mode give. One that none of them gives is empty.
struct ExamineTransforms {
    KryUnicodeString transformRight;
    KryUnicodeString rightHand;
    KryUnicodeString transformLeft;
    KryUnicodeString leftHand;
};

// Where two transforms fit the same hand, the later one wins. A side that none fits stays empty,
// and BuildConfiguration then refuses it.
QoOpt<ExamineTransforms> ReadExamineTransforms(const QoSUINavigationMode& iMode) {
    ExamineTransforms read;
    for (const auto& [key, transform] : iMode.GetTransforms()) {
        const auto examine = qoCast<QoSUINavigationExamine>(transform);
        if (!examine)
            continue;
        const KryUnicodeString name = examine->GetName();
        if (name != kRightTransform && name != kLeftTransform)
            continue;
        const QoUnknownPtr<QoSUIPositionedElement> elem = qoRetain(examine->GetHandElement());
        // A missing hand element fails the whole read, even for a transform whose state would not
        // have matched.
        if (!QO_CHECK(elem.Get()))
            return {};

        const KryUnicodeString state = examine->GetAttribute(QoSUINavigationTransform::kStateAttribute);
        if (name == kRightTransform && state == kRightState) {
            read.transformRight = name;
            read.rightHand = elem->GetName();
        } else if (name == kLeftTransform && state == kLeftState) {
            read.transformLeft = name;
            read.leftHand = elem->GetName();
        }
    }
    return read;
}

bool IsPlausibleMove(const KryMathVector& iMove) {
    return iMove.SquareNorm() <= kMaxMove * kMaxMove;
}

/// Where two hands are in the scene.
struct HandPair {
    KryMathPoint right;
    KryMathPoint left;

    KryMathVector Span() const { return left - right; }
    KryMathPoint Middle() const { return KryMidpoint(right, left); }
};

/// Scales and turns about the right hand's former place, then follows the middle of the hands. Empty when the change is
/// implausible in any of these respects.
QoOpt<KryMathTransformation> TwoHandMotion(const HandPair& iBefore, const HandPair& iNow) {
    const KryMathVector spanBefore = iBefore.Span();
    const KryMathVector spanNow = iNow.Span();
    // Besides keeping the division below from zero, this catches grab points that a state change
    // has cleared: both are then equal, their span is 0, and the step merely takes new points.
    if (spanBefore.Norm() < kMinHandSpan || spanNow.Norm() < kMinHandSpan)
        return {};

    const double ratio = spanNow.Norm() / spanBefore.Norm();
    const double angle = spanBefore.GetAngleTo(spanNow);
    const KryMathVector move = iNow.Middle() - iBefore.Middle();
    // When both hands move by 10 in the same direction, the ratio is 1, the angle 0 and the move
    // 10, which gives a plain shift. A span that grows from 100 to 130 has a ratio of 1.3 and is
    // refused.
    if (ratio < kMinScaleRatio || ratio > kMaxScaleRatio || angle > kMaxTurn || !IsPlausibleMove(move))
        return {};

    const KryMathVector axis = spanBefore.Cross(spanNow);
    // Parallel spans have a zero cross product and so no axis to turn about; the turn then stays
    // the identity.
    const KryMathTransformation turn =
        axis.SquareNorm() > 0.0 ? KryMathTransformation::Rotation(angle, axis, iBefore.right) : KryMathTransformation();
    // Scale and turn share a pivot and could swap places, but the shift has to stay leftmost, or
    // it would be scaled and turned as well.
    return KryMathTransformation::Translation(move) * turn * KryMathTransformation::Scaling(ratio, iBefore.right);
}

} // namespace

QoUnknownPtr<QoSUIExamineWithHandsBehaviour> QoSUIExamineWithHandsBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoSUINavigationModes& iNavModes,
    const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    const QoOpt<QoSUIExamineConfiguration> conf = BuildConfiguration(iNavModes, iDevices, iMappings);
    if (!QO_CHECK(!!conf))
        return {};
    const QoAvatar::Role right = iAvatar->FindSUI(conf->rightHand);
    if (!QO_CHECK(right!=QoAvatar::RoleUndef))
        return {};
    const QoAvatar::Role left = iAvatar->FindSUI(conf->leftHand);
    if (!QO_CHECK(left!=QoAvatar::RoleUndef))
        return {};
    return Create(iAvatar, iIC, iRenderTarget, right, left, conf->rightButton, conf->leftButton);
}

QoUnknownPtr<QoSUIExamineWithHandsBehaviour> QoSUIExamineWithHandsBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoAvatar::Role iRight, QoAvatar::Role iLeft,
    const QoDeviceComponent& iButtonRight, const QoDeviceComponent& iButtonLeft) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    if (!QO_CHECK(iRight!=QoAvatar::RoleUndef) || !QO_CHECK(iLeft!=QoAvatar::RoleUndef) || !QO_CHECK(iRight!=iLeft))
        return {};
    if (!QO_CHECK(!!iButtonRight) || !QO_CHECK(!!iButtonLeft) || !QO_CHECK(iAvatar->HostId()==""))
        return {};
    return qoAdopt(
        new QoSUIExamineWithHandsBehaviour(iAvatar, iIC, iRenderTarget, {iRight, iButtonRight}, {iLeft, iButtonLeft}));
}

QoOpt<QoSUIExamineConfiguration>
QoSUIExamineWithHandsBehaviour::BuildConfiguration(const QoSUINavigationModes& iNavModes,
                                                   const QoDeviceHandles& iDevices,
                                                   const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    using namespace QoSUIBehaviourHelpers;

    if (!QO_CHECK(iNavModes.size()) || !QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};
    const QoUnknownPtr<QoSUINavigationMode> examineNavMode = FindExamineMode(iNavModes);
    if (!QO_CHECK(examineNavMode.Get()))
        return {};
    const QoOpt<ExamineTransforms> transforms = ReadExamineTransforms(*examineNavMode);
    if (!transforms)
        return {};
    // The names bind by position and are all strings, so their order has to follow that of the
    // members of ExamineTransforms; a swap would still compile.
    const auto& [transformRight, rightHand, transformLeft, leftHand] = *transforms;
    if (!QO_CHECK(transformRight!="") || !QO_CHECK(rightHand!=""))
        return {};
    if (!QO_CHECK(transformLeft!="") || !QO_CHECK(leftHand!=""))
        return {};

    ButtonMapping rightMapping;
    ButtonMapping leftMapping;
    if (!FindButtonMapping(rightMapping, transformRight, iMappings) ||
        !FindButtonMapping(leftMapping, transformLeft, iMappings))
        return {};
    const QoDeviceComponent rightButton = FindDeviceComponent(iDevices, QoAtomicType::BUTTON, rightMapping.button);
    const QoDeviceComponent leftButton = FindDeviceComponent(iDevices, QoAtomicType::BUTTON, leftMapping.button);
    const bool hasRight = qoCheckMappedButton(rightButton, rightMapping.button, ClassName());
    const bool hasLeft = qoCheckMappedButton(leftButton, leftMapping.button, ClassName());
    if (!hasRight || !hasLeft)
        return {};
    return QoSUIExamineConfiguration{rightHand, rightButton, leftHand, leftButton};
}

QoUnknownPtr<QoSUINavigationMode>
QoSUIExamineWithHandsBehaviour::FindExamineMode(const QoSUINavigationModes& iNavModes) {
    return qoLastModeHolding(iNavModes, QoSUINavigationExamine::ClassName());
}

QoSUIExamineWithHandsBehaviour::QoSUIExamineWithHandsBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, Hand iRight,
                                                               Hand iLeft)
    : m_avatar(iAvatar), m_IC(std::move(iIC)), m_renderTarget(std::move(iRenderTarget)), m_right(std::move(iRight)),
      m_left(std::move(iLeft)) {}

QoSUIExamineWithHandsBehaviour::~QoSUIExamineWithHandsBehaviour() {
    // Ends a running grab, which gives the avatar's hands their idle look back, and drops the
    // button handlers, which point to this object.
    Deactivate();
}

HRESULT QoSUIExamineWithHandsBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    // When both buttons are on one device, each of its updates thus arrives, and counts, twice.
    for (Hand* hand : {&m_right, &m_left}) {
        hand->buttonCB = KryBexSubscription(hand->button.device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                            qoMethodHandler(this, &QoSUIExamineWithHandsBehaviour::OnButtonUpdated));
    }
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIExamineWithHandsBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    ChangeState(State::HANDS_IDLE);
    m_right.buttonCB.Reset();
    m_left.buttonCB.Reset();
    m_activated = false;
    return S_OK;
}

void QoSUIExamineWithHandsBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    KRY_PROFILE_SCOPE("QoSUIExamineWithHandsBehaviour::Step");
    // Both hands take over their holds before any state looks at them, so presses completed
    // between the same two steps show up as JustPressed together.
    m_right.BeginStep();
    m_left.BeginStep();
    if (const State next = StepState(); next != m_state)
        ChangeState(next);
}

// The fifth pressed update sets the hold and restarts the count. Further pressed updates leave the
// hold as it is, and a single released update ends it.
void QoSUIExamineWithHandsBehaviour::Hand::CountButtonUpdate(bool iPressed) {
    if (!iPressed) {
        buttonHeld = false;
    } else if (++pressCount == kUpdatesPerPress) {
        buttonHeld = true;
        pressCount = 0;
    }
}

void QoSUIExamineWithHandsBehaviour::OnButtonUpdated(const QoButtonEvtArgs& iArgs) {
    if (iArgs.GetID() == m_right.button.id)
        m_right.CountButtonUpdate(iArgs.IsPressed());
    else if (iArgs.GetID() == m_left.button.id)
        m_left.CountButtonUpdate(iArgs.IsPressed());
    else
        return;

    // Done for both hands, whichever button reported. A hand that goes untracked keeps its hold
    // until the next update of either button, and then loses it even if its own button is still
    // pressed.
    for (Hand* hand : {&m_right, &m_left})
        hand->buttonHeld = hand->buttonHeld && IsTracked(*hand);
}

QoOpt<KryMathTransformation> QoSUIExamineWithHandsBehaviour::GetHandPose(QoAvatar::Role iRole) const {
    const auto avatar = m_avatar.Lock();
    // Once the avatar is gone no role has a pose, so the hands count as untracked and the next
    // step falls back to HANDS_IDLE.
    if (!avatar)
        return {};
    const QoOpt<KryMathTransformation> pose = avatar->TrackedPose(iRole);
    // The limit follows the context: with an inverse scale of 0.5 it shrinks from 4000 to 2000.
    // The head is exempt from it.
    const double reach = kMaxHandDistance * m_IC->GetInvInteractionContextScale();
    if (pose && iRole != QoAvatar::HMD && pose->GetVector().SquareNorm() > reach * reach)
        return {};
    return pose;
}

KryMathPoint QoSUIExamineWithHandsBehaviour::PositionOf(QoAvatar::Role iRole) const {
    return GetHandPose(iRole).value_or(KryMathTransformation()).GetOrigin();
}

bool QoSUIExamineWithHandsBehaviour::HasSecondHandJoined() const {
    // Also true when both hands press within one step, since both are then held already; a
    // two-hand grab can thus start without a one-hand grab before it.
    return (m_right.JustPressed() && m_left.held) || (m_left.JustPressed() && m_right.held);
}

bool QoSUIExamineWithHandsBehaviour::HasOneHandLetGo() const {
    return (m_right.JustReleased() && m_left.held) || (m_left.JustReleased() && m_right.held);
}

void QoSUIExamineWithHandsBehaviour::SetLook(const Hand& iHand, QoAvatar::Look iLook) const {
    if (const auto avatar = m_avatar.Lock())
        avatar->Look(iHand.role, iLook);
}

void QoSUIExamineWithHandsBehaviour::SetLooks(QoAvatar::Look iLook) const {
    SetLook(m_right, iLook);
    SetLook(m_left, iLook);
}

QoSUIExamineWithHandsBehaviour::State QoSUIExamineWithHandsBehaviour::StepState() {
    if (!IsAnyHandTracked())
        return State::HANDS_IDLE;
    switch (m_state) {
    case State::HANDS_IDLE:
        return State::HANDS_TRACKED;
    case State::HANDS_TRACKED:
        return StepTracked();
    case State::ONE_HAND_GRAB:
        return StepOneHand();
    case State::TWO_HAND_GRAB:
        return StepTwoHands();
    }
    QO_REPORT("Internal error");
    return State::HANDS_IDLE;
}

void QoSUIExamineWithHandsBehaviour::ChangeState(State iNext) {
    // Leaving clears the grab points and entering sets them, so the other order would wipe out the
    // points of the new grab.
    LeaveState();
    EnterState(iNext);
    m_state = iNext;
}

void QoSUIExamineWithHandsBehaviour::LeaveState() {
    m_right.grabPoint = {};
    m_left.grabPoint = {};
}

void QoSUIExamineWithHandsBehaviour::EnterState(State iState) {
    if (iState == State::ONE_HAND_GRAB)
        EnterOneHand();
    else if (iState == State::TWO_HAND_GRAB)
        EnterTwoHands();
    else
        SetLooks(QoAvatar::Look::Idle);
}

QoSUIExamineWithHandsBehaviour::State QoSUIExamineWithHandsBehaviour::StepTracked() const {
    if (HasSecondHandJoined())
        return State::TWO_HAND_GRAB;
    return m_right.JustPressed() || m_left.JustPressed() ? State::ONE_HAND_GRAB : State::HANDS_TRACKED;
}

bool QoSUIExamineWithHandsBehaviour::CanStartOneHandGrab() const {
    const auto prevents = [this](const Hand& iHand, const Hand& iOther) {
        // A press by an untracked hand prevents the grab, and so does a release that leaves no
        // hand holding. A release that ends a two-hand grab passes, because the other hand still
        // holds.
        return (iHand.JustPressed() && !IsTracked(iHand)) || (iHand.JustReleased() && !iOther.held);
    };
    return IsAnyHandTracked() && !prevents(m_right, m_left) && !prevents(m_left, m_right);
}

void QoSUIExamineWithHandsBehaviour::EnterOneHand() {
    if (!CanStartOneHandGrab())
        return;
    // The state is entered with exactly one hand held.
    Hand& hand = m_right.held ? m_right : m_left;
    hand.grabPoint = PositionOf(hand.role);
    // Picked once, on entry: the answer decides for the rest of this grab whether StepOneHand
    // moves the scene. A hand left over from a two-hand grab is picked anew.
    m_hit = PickFromHand(hand);
    SetLooks(QoAvatar::Look::Idle);
    SetLook(hand, QoAvatar::Look::Acting);
}

bool QoSUIExamineWithHandsBehaviour::PickFromHand(const Hand& iHand) const {
    const KryMathPoint position = PositionOf(iHand.role);
    KryPickPathList paths;
    m_renderTarget->PickAll(paths, position, (PositionOf(QoAvatar::HMD) - position).Normalized());
    const KryPickPath* const nearest = paths.GetPath(1);
    return nearest && nearest->Size() > 0;
}

QoSUIExamineWithHandsBehaviour::State QoSUIExamineWithHandsBehaviour::StepOneHand() {
    if (m_hit && ((m_right.held && IsTracked(m_right)) || (m_left.held && IsTracked(m_left)))) {
        const Hand& hand = m_right.held ? m_right : m_left;
        // An implausible move is dropped, but the grab points are renewed all the same. After a
        // jump of 50 the next move is measured from the new place, so the jump is not made up for
        // later.
        if (const KryMathVector move = PositionOf(hand.role) - hand.grabPoint; IsPlausibleMove(move))
            MoveScene(KryMathTransformation::Translation(move));
        RenewGrabPoints();
    }

    if (HasSecondHandJoined())
        return State::TWO_HAND_GRAB;
    return m_right.JustReleased() || m_left.JustReleased() ? State::HANDS_TRACKED : State::ONE_HAND_GRAB;
}

void QoSUIExamineWithHandsBehaviour::EnterTwoHands() {
    if (!AreBothHandsTracked())
        return;
    // Without fresh points the first step would find a span of 0 to compare with, and its motion
    // would be lost.
    RenewGrabPoints();
    SetLooks(QoAvatar::Look::Acting);
}

QoSUIExamineWithHandsBehaviour::State QoSUIExamineWithHandsBehaviour::StepTwoHands() {
    // Asks for tracking alone, not for held buttons, so the step in which a hand lets go still
    // moves the scene. While a hand is untracked, the grab points stay as they were.
    if (AreBothHandsTracked()) {
        const HandPair before{m_right.grabPoint, m_left.grabPoint};
        const HandPair now{PositionOf(m_right.role), PositionOf(m_left.role)};
        if (const QoOpt<KryMathTransformation> motion = TwoHandMotion(before, now))
            MoveScene(*motion);
        RenewGrabPoints();
    }

    // While one hand still holds, the grab goes on with that hand; it ends here only when both let
    // go in the same step.
    if (HasOneHandLetGo())
        return State::ONE_HAND_GRAB;
    return m_right.JustReleased() && m_left.JustReleased() ? State::HANDS_TRACKED : State::TWO_HAND_GRAB;
}

void QoSUIExamineWithHandsBehaviour::MoveScene(const KryMathTransformation& iMotion) const {
    // The motion is given in the scene's axes, hence its inverse stands on the left: a drag by 10
    // along x takes 10 off the x translation of the context's matrix.
    m_IC->SetMatrix(iMotion.Inverse() * m_IC->GetMatrix());
}

void QoSUIExamineWithHandsBehaviour::RenewGrabPoints() {
    m_right.grabPoint = PositionOf(m_right.role);
    m_left.grabPoint = PositionOf(m_left.role);
}
