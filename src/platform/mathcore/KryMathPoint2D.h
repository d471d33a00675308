#pragma once

#include <cmath>

/// A place on a flat surface, such as a touch pad or a window.
struct KryMathPoint2D {
    double x = 0.0;
    double y = 0.0;

    constexpr KryMathPoint2D() = default;
    constexpr KryMathPoint2D(double iX, double iY) : x(iX), y(iY) {}

    double DistanceTo(const KryMathPoint2D& iOther) const { return std::hypot(iOther.x - x, iOther.y - y); }

    constexpr bool operator==(const KryMathPoint2D&) const = default;
};
