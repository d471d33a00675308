#pragma once

#include "navmodel/QoSUINavigationConstraint.h"
#include "platform/mathcore/KryMathVector.h"

/// Keeps the angle between an axis of the room and an axis of the scene within a range of radians, by turning the room
/// about its origin.
class PELORN_EXPORT QoSUIAlignWithConstraint : public QoSUINavigationConstraint {
    QO_DECLARE_CLASS(QoSUIAlignWithConstraint, QoSUINavigationConstraint)

public:
    using QoSUINavigationConstraint::QoSUINavigationConstraint;

    void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;

    double GetMinAngle() const { return m_minAngle; }
    void SetMinAngle(double iAngle) { m_minAngle = iAngle; }

    double GetMaxAngle() const { return m_maxAngle; }
    void SetMaxAngle(double iAngle) { m_maxAngle = iAngle; }

    /// In the room's frame.
    KryMathVector GetAxis() const { return m_axis; }
    void SetAxis(const KryMathVector& iAxis) { m_axis = iAxis.Normalized(); }

    /// In the scene's frame.
    KryMathVector GetReferenceAxis() const { return m_referenceAxis; }
    void SetReferenceAxis(const KryMathVector& iAxis) { m_referenceAxis = iAxis.Normalized(); }

private:
    double m_minAngle = 0.0;
    double m_maxAngle = 0.0;
    KryMathVector m_axis;
    KryMathVector m_referenceAxis;
};
