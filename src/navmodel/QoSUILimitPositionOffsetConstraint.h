#pragma once

#include "navmodel/QoSUILimitRange.h"
#include "navmodel/QoSUINavigationConstraint.h"
#include "platform/mathcore/KryMathTransformation.h"

/// Keeps the room within a range of scene distances, along one of its own axes, from where it was last calibrated.
class PELORN_EXPORT QoSUILimitPositionOffsetConstraint : public QoSUINavigationConstraint, public QoSUILimitRange {
    QO_DECLARE_CLASS(QoSUILimitPositionOffsetConstraint, QoSUINavigationConstraint)

public:
    /// An axis of the room as it stood at the calibration: Y is its vertical.
    enum class Coordinate { X = 0, Y = 1, Z = 2 };

    using QoSUINavigationConstraint::QoSUINavigationConstraint;

    void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;
    void Calibrate(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;

    Coordinate GetCoordinate() const { return m_coordinate; }
    void SetCoordinate(Coordinate iCoordinate) { m_coordinate = iCoordinate; }

private:
    Coordinate m_coordinate = Coordinate::X;
    KryMathTransformation m_reference;
};
