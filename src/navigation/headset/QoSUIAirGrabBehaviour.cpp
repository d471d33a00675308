/*
 * Lets the user drag the scene with one hand, scale it with two and reset its scale with a tap.
 * The drag and tap inputs feed a state machine: one hand leads to GRAB1, which moves the
 * interaction context, and both lead to GRAB2, which leaves the context alone and scales the model
 * and ambiance representations. When one of two hands lets go, the other carries on as a one-hand
 * grab. Each grab stores its starting data on entry and works out every step from that, so errors
 * do not build up; if that data is missing, the Step handler returns to rest. Two poses are kept
 * per representation: one from activation, as the base for scaling, and one reference for the
 * reset.
 */
#include "navigation/headset/QoSUIAirGrabBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/headset/QoManualNavigationMode.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/devcore/QoTimeHelpers.h"
#include "platform/mathcore/QoMathHelpers.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "rendering/QoSUIRenderTargetBundle.h"

namespace {

constexpr QoTicks kDragTimeConstant = 200;
/// A hand swings a little as it drags, so the scene turns with it only from this angle on.
constexpr double kTurnUnlockAngle = 54.0 * KryDegreeToRadian;

// A rotation leaves the length of a column unchanged, so what remains is the scale: scaling by 2
// makes this column (0, 0, 2), of length 2. One column is enough only as long as the scale is the
// same along all axes.
double ScaleOf(const KryMathTransformation& iPose) {
    return iPose.GetColumn(2).Norm();
}

/// Null for none.
/// @param iOwnGrab the mode in which that controller grabs alone
const char* GripText(QoAirGrabModeId iMode, QoAirGrabModeId iOwnGrab) {
    if (iMode == QoAirGrabModeId::Idle)
        return "Air grab";
    const bool oneHandGrabs = iMode == QoAirGrabModeId::LeftHand || iMode == QoAirGrabModeId::RightHand;
    // While the left hand grabs alone, the right grip reads "Rotate / Scale" and the left one has
    // no text. BothHands and Off give no text for either.
    return oneHandGrabs && iMode != iOwnGrab ? "Rotate / Scale" : nullptr;
}

void LabelGrip(const QoUnknownPtr<QoSUIController>& iController, const char* iText) {
    if (!iController)
        return;
    // The old label goes first, so a null text simply clears the grip.
    iController->RemoveItemTooltip(kGripItem);
    if (iText)
        iController->SetItemTooltip(kGripItem, iText);
}

} // namespace

const QoSUIAirGrabBehaviour::Machine::Handlers QoSUIAirGrabBehaviour::kStates[] = {
    {&Self::State_INIT_Enter, &Self::State_INIT_Step, nullptr},
    {&Self::State_GRAB1_Enter, &Self::State_GRAB1_Step, &Self::State_GRAB1_Leave},
    {&Self::State_GRAB2_Enter, &Self::State_GRAB2_Step, &Self::State_GRAB2_Leave},
    {&Self::State_RESETSCALE_Enter, &Self::State_RESETSCALE_Step, nullptr},
};

QoUnknownPtr<QoSUIAirGrabBehaviour>
QoSUIAirGrabBehaviour::Create(const QoUnknownPtr<QoSUIAirGrabVirtualDevice>& iVirtualDevice,
                              const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                              QoUnknownPtr<QoSUIRenderTargetBundle> iBundle) {
    // The bundle is not checked because it is optional: without one there is nothing to scale, but
    // one-hand grabs still move the context.
    if (!QO_CHECK(iVirtualDevice) || !QO_CHECK(iIC))
        return {};
    return qoAdopt(new QoSUIAirGrabBehaviour(iVirtualDevice, iIC, std::move(iBundle)));
}

QoSUIAirGrabBehaviour::QoSUIAirGrabBehaviour(QoUnknownPtr<QoSUIAirGrabVirtualDevice> iDevice,
                                             QoUnknownPtr<QoSUIInteractionContext> iIC,
                                             QoUnknownPtr<QoSUIRenderTargetBundle> iBundle)
    : m_IC(std::move(iIC)), m_device(std::move(iDevice)), m_bundle(std::move(iBundle)), m_machine(*this, kStates) {}

// Visits the representations that exist, each with its own stored poses, so that activation,
// scaling and reset cannot mix up the two.
template <class Visit>
void QoSUIAirGrabBehaviour::ForEachScaledRep(Visit iVisit) {
    if (!m_bundle)
        return;
    if (Kry3DBagRep* const modelRoot = m_bundle->ModelRootRep())
        iVisit(*modelRoot, m_modelPoses);
    if (Kry3DBagRep* const ambiance = m_bundle->AmbianceRep())
        iVisit(*ambiance, m_ambiancePoses);
}

HRESULT QoSUIAirGrabBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    m_IC->NavigationMode(kManualNavigationMode);
    m_left.drag.Open(m_device->leftDrag);
    m_right.drag.Open(m_device->rightDrag);
    m_left.tap.Open(m_device->leftTap);
    m_right.tap.Open(m_device->rightTap);
    State_INIT_Enter();
    // Has to follow State_INIT_Enter, which sets the device to Idle; this call then puts it to
    // Off.
    ToggleUI(false);
    m_activated = true;

    // Recorded anew on each activation, since ScaleScene multiplies this pose by the growth. A
    // representation without a matrix keeps the pose stored before.
    ForEachScaledRep([](const Kry3DBagRep& iRep, RepPoses& ioPoses) {
        if (iRep.GetMatrix())
            ioPoses.atActivation = iRep.GetPose();
    });
    return S_OK;
}

HRESULT QoSUIAirGrabBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    m_machine.Stop();
    for (HandInput* const hand : {&m_left, &m_right}) {
        hand->drag.Close();
        hand->tap.Close();
    }
    // Off yields a null text for both grips, so this takes the labels away.
    SetTooltips(QoAirGrabModeId::Off);
    m_activated = false;
    return S_OK;
}

void QoSUIAirGrabBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    qoStepThroughEvents(m_machine, m_left.drag, m_right.drag, m_left.tap, m_right.tap);
    m_device->Step();

    // The reference is taken once, in the first step in which the representation has a matrix, and
    // later steps leave it alone. Later scaling therefore does not alter what a reset returns to.
    ForEachScaledRep([](const Kry3DBagRep& iRep, RepPoses& ioPoses) {
        if (!ioPoses.reference && iRep.GetMatrix())
            ioPoses.reference = iRep.GetPose();
    });
}

void QoSUIAirGrabBehaviour::ReferenceScale(double iScale) {
    // A scale of zero or less is refused and leaves the pending value as it was.
    if (QO_CHECK(iScale > 0.))
        m_pending.referenceScale = iScale;
}

void QoSUIAirGrabBehaviour::ToggleUI(bool iOn) {
    m_device->Mode(iOn ? QoAirGrabModeId::LeftHand : QoAirGrabModeId::Off);
}

void QoSUIAirGrabBehaviour::SetTooltips(QoAirGrabModeId iMode) const {
    // With tooltips disabled the user is not even asked for, and the labels are neither set nor
    // removed.
    const QoUnknownPtr<QoSUIUser> user = m_tooltipsEnabled ? m_IC->User() : nullptr;
    if (!user)
        return;
    LabelGrip(user->Controller(QoSUISide::Right), GripText(iMode, QoAirGrabModeId::RightHand));
    LabelGrip(user->Controller(QoSUISide::Left), GripText(iMode, QoAirGrabModeId::LeftHand));
}

const QoSUIAirGrabVirtualDevice::Drag& QoSUIAirGrabBehaviour::GrabbingDrag() const {
    return GrabsLeft() ? m_device->leftDrag : m_device->rightDrag;
}

void QoSUIAirGrabBehaviour::State_INIT_Enter() {
    m_device->Mode(QoAirGrabModeId::Idle);
    m_GRAB1_pointerId = QoPointerId::None;
    SetTooltips(QoAirGrabModeId::Idle);
}

QoSUIAirGrabBehaviour::QoState QoSUIAirGrabBehaviour::State_INIT_Step() {
    // Comes before the inputs are examined, so a grab that starts in this step already goes by the
    // updated configuration.
    UpdateConfiguration();
    if (m_left.Begins() && m_right.Begins())
        return QoState::GRAB2;
    if (!m_left.Begins() && !m_right.Begins())
        return QoState::INIT;
    // Must be set before GRAB1 is entered, because its handlers tell the grabbing hand from the
    // other one by this id.
    m_GRAB1_pointerId = m_left.Begins() ? QoPointerId::Left : QoPointerId::Right;
    return QoState::GRAB1;
}

void QoSUIAirGrabBehaviour::State_GRAB1_Enter() {
    // There are two ways in: from rest, when the grabbing hand has just begun, or from GRAB2, when
    // the other hand has just let go.
    const bool checkTransition = GrabbingHand().Begins() || OtherHand().Ends();
    if (!QO_CHECK(m_GRAB1_pointerId != QoPointerId::None) || !QO_CHECK(checkTransition))
        return;
    const QoAirGrabModeId mode = GrabsLeft() ? QoAirGrabModeId::LeftHand : QoAirGrabModeId::RightHand;
    m_device->Mode(mode);

    const QoOpt<KryMathTransformation> pose = GrabbingDrag()->Context();
    const QoOpt<QoTicks> ts = GrabbingDrag()->Timestamp();
    if (!QO_CHECK(pose) || !QO_CHECK(ts))
        return;
    const KryMathTransformation sceneFromRoom = m_IC->GetMatrix();
    // Only the hand's position is used, without its rotation. The tracker follows this point and
    // not the context itself, so the easing is centred on the hand.
    const KryMathTransformation grabPose = sceneFromRoom * KryMathTransformation::Translation(pose->GetVector());
    // The context's matrix is stored because the grab changes it in each step; measuring against
    // the live one would count the hand's motion again and again.
    m_GRAB1_grab = OneHandGrab{*pose, sceneFromRoom, QoPoseTracker(grabPose, *ts, kDragTimeConstant)};
    SetTooltips(mode);
}

QoSUIAirGrabBehaviour::QoState QoSUIAirGrabBehaviour::State_GRAB1_Step() {
    if (!m_GRAB1_grab || GrabbingHand().Ends())
        return QoState::INIT;
    if (IsTapped())
        return QoState::RESETSCALE;
    if (OtherHand().Begins())
        return QoState::GRAB2;
    const QoOpt<KryMathTransformation> pose = GrabbingDrag()->Context();
    if (!QO_CHECK(pose))
        return QoState::INIT;

    OneHandGrab& grab = *m_GRAB1_grab;
    AimAtHand(grab, *pose);
    // The tracker yields scene from grab point; multiplied by the inverse of room from grab point,
    // it gives scene from room, which is the context's matrix.
    qoPlaceContext(*m_IC,
                   grab.sceneFromGrabPoint.Step(QoTimeHelpers::qoGetTicks()) * grab.RoomFromGrabPoint().Inverse());
    return QoState::GRAB1;
}

void QoSUIAirGrabBehaviour::AimAtHand(OneHandGrab& ioGrab, const KryMathTransformation& iRoomFromHand) const {
    const QoOpt<KryMathTransformation> startFrame = QoAirGrab::UprightFrame(ioGrab.roomFromHand);
    QoOpt<KryMathTransformation> frame = QoAirGrab::UprightFrame(iRoomFromHand);
    // Without an upright frame for either pose the previous target stays, and the drag carries on
    // towards it.
    if (!startFrame || !frame)
        return;

    // Once unlocked, the turn stays so for the rest of the grab: a hand that swings to 60 degrees
    // and comes back to 20 still turns the scene by 20.
    if (m_configuration.grab1 == QoAirGrab::Grab1::TranslateAndTurn &&
        QoMathHelpers::qoAngularDistance(frame->GetColumn(0), startFrame->GetColumn(0)) >= kTurnUnlockAngle)
        ioGrab.turnUnlocked = true;
    // Giving the present frame the starting orientation cancels the rotation and leaves the shift.
    // A hand that has moved 0.2 to the right then moves the room 0.2 to the left.
    if (!ioGrab.turnUnlocked)
        frame->SetMatrix(startFrame->GetMatrix());

    // The room undoes the hand's motion, and so the hand stays where it was in the scene.
    ioGrab.sceneFromGrabPoint.TargetPose(ioGrab.sceneFromRoom * *startFrame * frame->Inverse() *
                                         ioGrab.RoomFromGrabPoint());
}

void QoSUIAirGrabBehaviour::State_GRAB1_Leave() {
    m_GRAB1_pointerId = QoPointerId::None;
    m_GRAB1_grab.reset();
}

void QoSUIAirGrabBehaviour::State_GRAB2_Enter() {
    const bool checkTransition = m_left.Begins() || m_right.Begins();
    // With scaling switched off no start is stored, and State_GRAB2_Step returns to rest.
    if (!m_scalingEnabled || !QO_CHECK(checkTransition))
        return;
    m_device->Mode(QoAirGrabModeId::BothHands);

    const QoOpt<KryMathTransformation> pointerPos1 = m_device->leftDrag->Context();
    const QoOpt<KryMathTransformation> pointerPos2 = m_device->rightDrag->Context();
    const QoOpt<QoTicks> pointerTS2 = m_device->rightDrag->Timestamp();
    if (!QO_CHECK(pointerPos1) || !QO_CHECK(pointerPos2) || !QO_CHECK(pointerTS2))
        return;
    m_GRAB2_start = QoAirGrab::Hands{pointerPos1->GetOrigin(), pointerPos2->GetOrigin()};
    SetTooltips(QoAirGrabModeId::BothHands);
}

QoSUIAirGrabBehaviour::QoState QoSUIAirGrabBehaviour::State_GRAB2_Step() {
    if (!m_scalingEnabled || !m_GRAB2_start || (m_left.Ends() && m_right.Ends()))
        return QoState::INIT;
    if (IsTapped())
        return QoState::RESETSCALE;
    if (m_left.Ends() || m_right.Ends()) {
        // The hand that still holds on takes over: if the left one ends, the right one becomes the
        // grabbing hand.
        m_GRAB1_pointerId = m_left.Ends() ? QoPointerId::Right : QoPointerId::Left;
        return QoState::GRAB1;
    }
    const QoOpt<KryMathTransformation> pointer1Pose = m_device->leftDrag->Context();
    const QoOpt<KryMathTransformation> pointer2Pose = m_device->rightDrag->Context();
    if (!QO_CHECK(pointer1Pose) || !QO_CHECK(pointer2Pose))
        return QoState::INIT;

    const QoAirGrab::Hands hands{pointer1Pose->GetOrigin(), pointer2Pose->GetOrigin()};
    if (const auto motion =
            QoAirGrab::TwoHandMotion(*m_GRAB2_start, hands, m_configuration.rotation, m_configuration.zoom))
        ScaleScene(ScaleOf(*motion));
    return QoState::GRAB2;
}

void QoSUIAirGrabBehaviour::ScaleScene(double iShrinkage) {
    m_device->Scale(iShrinkage / ScaleOf(m_modelPoses.atActivation));
    m_device->Scale(iShrinkage / ScaleOf(m_ambiancePoses.atActivation));

    // The motion describes the room, so the scene gets the inverse: a shrinkage of 0.5 doubles it.
    // The growth applies to the pose from activation, not to the present one, so a second step
    // with 0.5 still gives twice the size and not four times.
    const KryMathTransformation growth = KryMathTransformation::Scaling(1.0 / iShrinkage);
    ForEachScaledRep(
        [&growth](Kry3DBagRep& ioRep, const RepPoses& iPoses) { ioRep.SetMatrix(growth * iPoses.atActivation); });
}

// Leaves m_GRAB1_pointerId alone, since State_GRAB2_Step may just have set it for
// State_GRAB1_Enter.
void QoSUIAirGrabBehaviour::State_GRAB2_Leave() {
    m_GRAB2_start.reset();
}

void QoSUIAirGrabBehaviour::State_RESETSCALE_Enter() {
    if (!m_scalingEnabled)
        return;
    ForEachScaledRep([](Kry3DBagRep& ioRep, const RepPoses& iPoses) {
        // A representation whose reference was never recorded gets the identity.
        ioRep.SetMatrix(iPoses.reference.value_or(KryMathTransformation()));
    });
}

// The reset is done on entry, so this state ends with its first step.
QoSUIAirGrabBehaviour::QoState QoSUIAirGrabBehaviour::State_RESETSCALE_Step() {
    return QoState::INIT;
}
