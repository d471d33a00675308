#pragma once

#include "navmodel/QoSUINavigationTransform.h"
#include "platform/mathcore/KryMathVector.h"

/// Moves the room along an axis. Its speed is in scene units per tick, not per second.
class PELORN_EXPORT QoSUINavigationTranslate : public QoSUINavigationTransform {
    QO_DECLARE_CLASS(QoSUINavigationTranslate, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) override;

    /// In the axis element's frame or, without one, in the scene's. A zero axis never moves.
    KryMathVector GetAxis() const { return m_axis; }
    void SetAxis(const KryMathVector& iAxis) { m_axis = iAxis.Normalized(); }

    QoSUIPositionedElement* GetAxisElement() const { return m_axisElement; }
    void SetAxisElement(QoSUIPositionedElement* iElement) { m_axisElement = iElement; }

private:
    KryMathVector m_axis;
    QoSUIPositionedElement* m_axisElement = nullptr;
};
