#pragma once

#include "navmodel/QoSUINavigationTransform.h"
#include "platform/mathcore/KryMathVector.h"

/// Tells the teleport behaviour how to aim; it moves nothing itself.
class PELORN_EXPORT QoSUINavigationTeleport : public QoSUINavigationTransform {
    QO_DECLARE_CLASS(QoSUINavigationTeleport, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& /*iIC*/, double /*iDeltaTime*/) override {}

    /// The direction of the laser, in the axis element's frame.
    KryMathVector GetAxis() const { return m_axis; }
    void SetAxis(const KryMathVector& iAxis) { m_axis = iAxis.Normalized(); }

    QoSUIPositionedElement* GetAxisElement() const { return m_axisElement; }
    void SetAxisElement(QoSUIPositionedElement* iElement) { m_axisElement = iElement; }

    /// The axis that decides which way the user faces after the jump, in its element's frame.
    KryMathVector GetOrientationAxis() const { return m_orientationAxis; }
    void SetOrientationAxis(const KryMathVector& iAxis) { m_orientationAxis = iAxis.Normalized(); }

    QoSUIPositionedElement* GetOrientationAxisElement() const { return m_orientationAxisElement; }
    void SetOrientationAxisElement(QoSUIPositionedElement* iElement) { m_orientationAxisElement = iElement; }

private:
    KryMathVector m_axis;
    KryMathVector m_orientationAxis;
    QoSUIPositionedElement* m_axisElement = nullptr;
    QoSUIPositionedElement* m_orientationAxisElement = nullptr;
};
