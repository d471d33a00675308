#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// The room that a rep takes up, as far as the viewer is concerned: near and far planes are fitted to it.
class Kry3DBoundingSphere {
public:
    enum class Status {
        Empty = 0,
        Bounded = 1,
        Unbounded = 2, ///< drawn wherever it is, and left out of its parents' bounds
    };

    /// Empty.
    constexpr Kry3DBoundingSphere() = default;
    constexpr Kry3DBoundingSphere(const KryMathPoint& iCenter, double iRadius)
        : m_center(iCenter), m_radius(iRadius), m_status(Status::Bounded) {}

    static constexpr Kry3DBoundingSphere Unbounded() {
        Kry3DBoundingSphere sphere;
        sphere.m_status = Status::Unbounded;
        return sphere;
    }

    /// The origin unless the sphere is bounded.
    constexpr const KryMathPoint& GetCenter() const { return m_center; }
    /// 0 unless the sphere is bounded.
    constexpr double GetRadius() const { return m_radius; }
    constexpr bool IsBounded() const { return m_status == Status::Bounded; }
    constexpr bool IsUnbounded() const { return m_status == Status::Unbounded; }

    /// Grows into the smallest sphere that holds both; a sphere that is not bounded adds nothing.
    Kry3DBoundingSphere& operator+=(const Kry3DBoundingSphere& iOther);
    [[nodiscard]] Kry3DBoundingSphere Transformed(const KryMathTransformation& iTransformation) const;

private:
    KryMathPoint m_center;
    double m_radius = 0.0;
    Status m_status = Status::Empty;
};
