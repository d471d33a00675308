#pragma once

#include "platform/scenekit/Kry3DBoundingSphere.h"

#include <limits>

/// A box along the axes of its frame; empty until something is added.
class KryBoundingBox {
public:
    bool IsEmpty() const { return m_min.x > m_max.x; }

    /// @{
    /// An empty box answers the origin, and no size.
    KryMathPoint GetMin() const { return IsEmpty() ? KryMathPoint() : m_min; }
    KryMathPoint GetMax() const { return IsEmpty() ? KryMathPoint() : m_max; }
    KryMathPoint GetCenter() const { return KryMidpoint(GetMin(), GetMax()); }
    KryMathVector GetSize() const { return GetMax() - GetMin(); }
    /// @}

    KryBoundingBox& operator+=(const KryMathPoint& iPoint);
    KryBoundingBox& operator+=(const KryBoundingBox& iOther);

    /// The box around the eight transformed corners.
    [[nodiscard]] KryBoundingBox Transformed(const KryMathTransformation& iTransformation) const;
    Kry3DBoundingSphere GetEnclosingSphere() const;

    /// Whether origin + t * direction touches the box for some t from iNear to iFar.
    bool IsCrossedBy(const KryMathPoint& iOrigin, const KryMathVector& iDirection, double iNear, double iFar) const;

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    KryMathPoint m_min{kInfinity, kInfinity, kInfinity};
    KryMathPoint m_max{-kInfinity, -kInfinity, -kInfinity};
};
