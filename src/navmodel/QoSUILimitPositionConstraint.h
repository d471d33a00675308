#pragma once

#include "navmodel/QoSUILimitRange.h"
#include "navmodel/QoSUINavigationConstraint.h"

/// Keeps one scene coordinate of the room's origin within a range.
class PELORN_EXPORT QoSUILimitPositionConstraint : public QoSUINavigationConstraint, public QoSUILimitRange {
    QO_DECLARE_CLASS(QoSUILimitPositionConstraint, QoSUINavigationConstraint)

public:
    /// An axis of the scene.
    enum class Coordinate { X = 0, Y = 1, Z = 2 };

    using QoSUINavigationConstraint::QoSUINavigationConstraint;

    void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;

    Coordinate GetCoordinate() const { return m_coordinate; }
    void SetCoordinate(Coordinate iCoordinate) { m_coordinate = iCoordinate; }

private:
    Coordinate m_coordinate = Coordinate::X;
};
