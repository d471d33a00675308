#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/input/QoMouseObserver.h"
#include "core/input/QoMouseOverlay.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoClock.h"
#include "selection/examine/QoTurntableStage.h"

/// Lets the user at the master desk examine the model with the mouse: dragging the model moves it, dragging the
/// turntable turns both, and a double click on the turntable puts the model back.
///
/// Every step raises QoPointerEvent, from the eye to the point under the mouse. In a collaboration only the leader
/// moves anything, and the other sites follow.
class QoSUISelectExamineMouseBehaviour final : public QoSUIBehaviour, public QoMouseObserver {
    QO_DECLARE_CLASS(QoSUISelectExamineMouseBehaviour, QoSUIBehaviour)

public:
    /// @param ipVuzViewer not null; held weakly
    /// @param iTurntableRep, iModelRep bags
    QoSUISelectExamineMouseBehaviour(KryVuzViewer* ipVuzViewer, const KryMathVector& iGroundAxis,
                                     KryRepWeakRef iAmbianceRep, KryRepWeakRef iTurntableRep, KryRepWeakRef iModelRep,
                                     double iTurntableHeight);
    ~QoSUISelectExamineMouseBehaviour() override;

    /// E_FAIL without the ambiance, the turntable or the viewer.
    HRESULT Activate() override;
    /// Returns the model, but not the turntable, to where it was at the activation.
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "SelectExamineMouse"; }

    int OnMouseNotification(KryNotification* iNotification) override;

private:
    enum class State { IDLE = 0, DRAG_MODEL = 1, DRAG_TURNTABLE = 2 };
    enum class MouseCode { MOUSE_NONE = 0, MOUSE_DOUBLE_CLICK = 1, MOUSE_PRESS = 2, MOUSE_RELEASE = 3 };

    struct MouseRay {
        KryMathPoint origin;
        KryMathVector direction; ///< of unit length
    };

    QoTurntableStage Stage() const;

    /// @{
    /// Each does a state's work for one frame, and answers the next state.
    State StateStep();
    State StepIdle();
    /// @}
    void DragModel() const;
    void ChangeState(State iNextState);
    void BeginModelDrag();

    MouseRay ComputeMouseRay() const;
    /// The origin when nothing is under the mouse.
    KryMathPoint PointUnderMouse() const;
    QoSelectExamineHit PickUnderMouse() const;
    QoSelectExamineHit PickTurntablePlane() const;

    void ShowHelpText();
    void HideHelpText() { m_helpText.Reset(); }
    void DispatchPointer();

    const QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    const double m_turntableHeight;
    const KryMathVector m_groundAxis;
    const KryRepWeakRef m_ambianceRep;
    const KryRepWeakRef m_turntableRep;
    const KryRepWeakRef m_modelRep;
    State m_state = State::IDLE;

    KryMathTransformation m_modelStartPose;   ///< at the activation
    KryMathTransformation m_turntableInverse; ///< of the turntable's pose then

    double m_dragDistance = 0.0;               ///< from the ray's origin to the grabbed point
    KryMathTransformation m_grabOffsetInverse; ///< takes that point to the scene's origin
    KryMathTransformation m_grabModelPose;     ///< when the drag started
    QoTurntableGrab m_turntableGrab;

    QoOpt<QoMouseOverlay> m_overlay; ///< while active
    QoMouseOverlay::Text m_helpText;
    QoTicks m_hoverTicks = 0; ///< when the mouse came over the model or the turntable; 0 while it is over neither

    KryMathPoint2D m_mousePosition; ///< pixels
    MouseCode m_mouseCode = MouseCode::MOUSE_NONE;
    MouseCode m_prevMouseCode =
        MouseCode::MOUSE_NONE; ///< of the notification before the latest, which the states act on
};
