#pragma once

#include "navmodel/QoSUILimitRange.h"
#include "navmodel/QoSUINavigationConstraint.h"

/// Keeps one Euler angle of the room within a range of radians.
class PELORN_EXPORT QoSUILimitOrientationConstraint : public QoSUINavigationConstraint, public QoSUILimitRange {
    QO_DECLARE_CLASS(QoSUILimitOrientationConstraint, QoSUINavigationConstraint)

public:
    /// They turn about Z, X and Y, in this order.
    enum class EulerAngle { First = 0, Second = 1, Third = 2 };

    using QoSUINavigationConstraint::QoSUINavigationConstraint;

    void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;

    EulerAngle GetEulerAngle() const { return m_eulerAngle; }
    void SetEulerAngle(EulerAngle iEulerAngle) { m_eulerAngle = iEulerAngle; }

private:
    EulerAngle m_eulerAngle = EulerAngle::First;
};
