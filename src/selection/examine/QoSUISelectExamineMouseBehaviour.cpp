/*
 * Turns mouse notifications into drags of the model or the turntable, and into a reset on a double
 * click. OnMouseNotification merely records the position and the kind of notification, and Step
 * acts on that record later: StateStep moves things and names the next state, and ChangeState
 * records the anchors of a new drag. The pointer event and the exchange with other sites follow,
 * so they carry the poses of the same frame. Each drag computes its pose from those anchors and
 * not from the previous frame.
 */
#include "selection/examine/QoSUISelectExamineMouseBehaviour.h"

#include "core/QoSUIBehaviourEvents.h"
#include "core/input/QoMouseListener.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/input/KryMouseDevice.h"
#include "selection/examine/QoModelTurntableStream.h"

using Qo3DRepHelpers::qoPose;

namespace {

// The comparison is strict: a hover that starts at tick 5000 brings the text from tick 7001 on.
constexpr QoTicks kHelpDelay = 2000;
constexpr const char* kHelpText =
    "Click on the model or the turntable to manipulate it. Double click on the turntable to put the model back.";

} // namespace

QoSUISelectExamineMouseBehaviour::QoSUISelectExamineMouseBehaviour(KryVuzViewer* ipVuzViewer,
                                                                   const KryMathVector& iGroundAxis,
                                                                   KryRepWeakRef iAmbianceRep,
                                                                   KryRepWeakRef iTurntableRep, KryRepWeakRef iModelRep,
                                                                   double iTurntableHeight)
    : m_pVuzViewer(ipVuzViewer), m_turntableHeight(iTurntableHeight), m_groundAxis(iGroundAxis),
      m_ambianceRep(std::move(iAmbianceRep)), m_turntableRep(std::move(iTurntableRep)),
      m_modelRep(std::move(iModelRep)) {
    QO_ASSERT_AS(ipVuzViewer, "ipVuzViewer != NULL");
}

QoSUISelectExamineMouseBehaviour::~QoSUISelectExamineMouseBehaviour() {
    QoSUISelectExamineMouseBehaviour::Deactivate();
}

HRESULT QoSUISelectExamineMouseBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    if (!QO_CHECK(m_ambianceRep.Get()) || !QO_CHECK(m_turntableRep.Get()) || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    const QoTurntableStage stage = Stage();
    // Both poses are taken at the same moment, so the inverse times the model's pose gives its
    // place relative to the turntable, which a double click restores.
    m_turntableInverse = qoPose(stage.turntable).Inverse();
    m_modelStartPose = qoPose(stage.model);
    m_overlay.emplace(*m_pVuzViewer.Get(), *this);
    m_activated = true;
    return S_OK;
}

HRESULT QoSUISelectExamineMouseBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    ChangeState(State::IDLE);
    // This is the pose in the scene, without regard to the turntable. After a turn it differs from
    // what a double click restores.
    qoPose(Stage().model, m_modelStartPose);
    // The overlay made the text, so the text goes first.
    HideHelpText();
    m_overlay.reset();
    // A press left in these would start a drag at the next activation, its release having gone unheard.
    m_mouseCode = MouseCode::MOUSE_NONE;
    m_prevMouseCode = MouseCode::MOUSE_NONE;
    m_activated = false;
    return S_OK;
}

void QoSUISelectExamineMouseBehaviour::Step(double /*iDeltaTime*/) {
    // The viewer is held weakly and may go during an activation. The ray, pick and pointer methods
    // use it without a test of their own, and rely on this one.
    if (!m_activated || !m_pVuzViewer)
        return;
    KRY_PROFILE_SCOPE("QoSUISelectExamineMouseBehaviour::Step");
    ChangeState(StateStep());
    DispatchPointer();
    QoModelTurntableStream(ClassName(), Stage()).PublishOrFollow();
}

int QoSUISelectExamineMouseBehaviour::OnMouseNotification(KryNotification* iNotification) {
    QO_ASSERT(iNotification);
    // Shifts the codes by one notification. A press followed by a motion gives the pair NONE,
    // PRESS and then PRESS, NONE, and it is the second that starts a drag, when the motion has
    // already updated the position.
    m_prevMouseCode = m_mouseCode;
    if (const auto* const press = qoCast<KryPressEvent>(iNotification)) {
        if (press->GetButton() == KryMouseButton::Left)
            m_mouseCode = MouseCode::MOUSE_PRESS;
    } else if (qoCast<KryReleaseEvent>(iNotification)) {
        m_mouseCode = MouseCode::MOUSE_RELEASE;
    } else if (qoCast<KryDoubleClick>(iNotification)) {
        m_mouseCode = MouseCode::MOUSE_DOUBLE_CLICK;
    } else {
        // Only a motion carries the position over, so a press or release counts at the place of
        // the last motion.
        if (const auto* const motion = qoCast<KryMotionEvent>(iNotification))
            m_mousePosition = motion->GetPosition();
        m_mouseCode = MouseCode::MOUSE_NONE;
    }
    return QoMouseListener::kHandled;
}

QoTurntableStage QoSUISelectExamineMouseBehaviour::Stage() const {
    return {.turntable = m_turntableRep.As<Kry3DBagRep>(),
            .model = m_modelRep.As<Kry3DBagRep>(),
            .groundAxis = m_groundAxis,
            .height = m_turntableHeight};
}

// States

QoSUISelectExamineMouseBehaviour::State QoSUISelectExamineMouseBehaviour::StateStep() {
    if (m_state == State::IDLE)
        return StepIdle();
    if (m_state == State::DRAG_MODEL)
        DragModel();
    else
        Stage().Turn(m_turntableGrab, PickTurntablePlane());
    // Tested after the drag has been applied, so the frame that sees the release still moves
    // things.
    return m_prevMouseCode == MouseCode::MOUSE_RELEASE ? State::IDLE : m_state;
}

QoSUISelectExamineMouseBehaviour::State QoSUISelectExamineMouseBehaviour::StepIdle() {
    const QoSelectExamineHit hit = PickUnderMouse();
    const bool isOnTurntable = hit.kind == QoSelectExamineHit::Kind::Turntable;
    const QoTicks now = QoScheduler::GetInstance()->GetTicks();
    // The time is kept while the mouse passes directly from the model to the turntable, so the
    // delay covers both as one target.
    if (!hit)
        m_hoverTicks = 0;
    else if (m_hoverTicks == 0)
        m_hoverTicks = now;

    if (m_prevMouseCode == MouseCode::MOUSE_PRESS) {
        HideHelpText();
        // On a following site a press hides the help text and does nothing else.
        if (hit && !QoModelTurntableStream::SiteFollows())
            return isOnTurntable ? State::DRAG_TURNTABLE : State::DRAG_MODEL;
    } else if (m_prevMouseCode == MouseCode::MOUSE_DOUBLE_CLICK) {
        HideHelpText();
        if (isOnTurntable && !QoModelTurntableStream::SiteFollows())
            Stage().PutModelBack(m_turntableInverse * m_modelStartPose);
    } else if (QoModelTurntableStream::SiteLeads()) {
        // Reached on a leading site only, so without a collaboration the help text does not
        // appear.
        if (!hit)
            HideHelpText();
        else if (now - m_hoverTicks > kHelpDelay)
            ShowHelpText();
    }
    return State::IDLE;
}

void QoSUISelectExamineMouseBehaviour::ChangeState(State iNextState) {
    // The exchange has already stored the new state, so the tests below are about the state being
    // entered. Going to IDLE needs no work.
    if (std::exchange(m_state, iNextState) == iNextState)
        return;
    if (m_state == State::DRAG_MODEL)
        BeginModelDrag();
    else if (m_state == State::DRAG_TURNTABLE)
        m_turntableGrab = Stage().Grab(PickTurntablePlane());
}

void QoSUISelectExamineMouseBehaviour::BeginModelDrag() {
    const KryMathPoint grabPoint = PointUnderMouse();
    // Keeps the grabbed point this far along the ray for the whole drag. With a point 5 units
    // away, turning the ray puts it 5 units along the new direction.
    m_dragDistance = ComputeMouseRay().origin.DistanceTo(grabPoint);
    m_grabOffsetInverse = KryMathTransformation::Translation(-grabPoint.AsVector());
    m_grabModelPose = qoPose(Stage().model);
}

void QoSUISelectExamineMouseBehaviour::DragModel() const {
    // In a parallel projection it is the ray's origin that follows the mouse, and not its direction.
    const MouseRay ray = ComputeMouseRay();
    const KryMathPoint grabPoint = ray.origin + ray.direction * m_dragDistance;
    // Amounts to a pure translation by the grabbed point's movement. If that point goes from (1,
    // 0, 0) to (1, 2, 0), the model shifts by (0, 2, 0) and keeps its orientation.
    qoPose(Stage().model,
           KryMathTransformation::Translation(grabPoint.AsVector()) * m_grabOffsetInverse * m_grabModelPose);
}

// The pointer

QoSUISelectExamineMouseBehaviour::MouseRay QoSUISelectExamineMouseBehaviour::ComputeMouseRay() const {
    const KryVuzViewer& viewer = *m_pVuzViewer.Get();
    const auto [origin, through] =
        viewer.GetMain3DViewpoint()->ComputeModelFromPixel(m_mousePosition, viewer.GetViewport());
    // The unit length matters, because DragModel multiplies the direction by a distance.
    return {origin, (through - origin).Normalized()};
}

KryMathPoint QoSUISelectExamineMouseBehaviour::PointUnderMouse() const {
    const KryViewerEvent* const event = m_pVuzViewer.Get()->GetMouseDevice()->GetViewerEvent();
    return event ? event->GetPointUnder().value_or(KryMathPoint()) : KryMathPoint();
}

QoSelectExamineHit QoSUISelectExamineMouseBehaviour::PickUnderMouse() const {
    const KryViewerEvent* const event = m_pVuzViewer.Get()->GetMouseDevice()->GetViewerEvent();
    if (!event)
        return {};
    const KryPickPath& path = *event->GetPickPathUnder();
    const QoTurntableStage stage = Stage();
    // The turntable is asked first, so a path that contains both counts as the turntable. The
    // headset's behaviour asks in the opposite order.
    const QoSelectExamineHit turntableHit = stage.HitOnTurntable(path);
    return turntableHit ? turntableHit : stage.HitOnModel(path);
}

QoSelectExamineHit QoSUISelectExamineMouseBehaviour::PickTurntablePlane() const {
    const MouseRay ray = ComputeMouseRay();
    return Stage().PickTurntablePlane(ray.origin, ray.direction);
}

void QoSUISelectExamineMouseBehaviour::ShowHelpText() {
    // Called on every idle frame once the delay is over, so the text is added anew at the current
    // mouse position and replaces the previous one.
    m_helpText = m_overlay->AddText(kHelpText, m_mousePosition, QoMouseOverlay::Anchor::BottomLeft);
}

void QoSUISelectExamineMouseBehaviour::DispatchPointer() {
    // Starts at the eye even in a parallel projection, where the mouse ray starts elsewhere.
    const QoPointerInfo pointer{.origin = m_pVuzViewer.Get()->GetMain3DViewpoint()->GetEyePosition(),
                                .end = PointUnderMouse(),
                                .shown = m_state != State::IDLE};
    DispatchEvent(qoMake<QoPointerEvtArgs>(pointer).Get());
}
