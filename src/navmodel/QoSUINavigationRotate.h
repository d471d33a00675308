#pragma once

#include "navmodel/QoSUIMotionCenter.h"
#include "navmodel/QoSUINavigationTransform.h"

/// Turns the room about a line; its speed is in radians per second. An axis or a centre without an element is given in
/// the scene's frame.
class PELORN_EXPORT QoSUINavigationRotate : public QoSUINavigationTransform, public QoSUIMotionCenter {
    QO_DECLARE_CLASS(QoSUINavigationRotate, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) override;

    KryMathVector GetAxis() const { return m_axis; }
    /// Refuses an axis of about zero length, and answers whether it took the axis.
    bool SetAxis(const KryMathVector& iAxis);

    QoSUIPositionedElement* GetAxisElement() const { return m_axisElement; }
    void SetAxisElement(QoSUIPositionedElement* iElement) { m_axisElement = iElement; }

private:
    KryMathVector m_axis;
    QoSUIPositionedElement* m_axisElement = nullptr;
};
