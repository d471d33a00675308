/*
 * Keeps places apart from displacements: a point moves by a vector, and the difference of two
 * points is a vector. The arithmetic passes through AsVector, and the explicit constructor turns
 * its result back into a point, so a vector never becomes a point silently.
 */
#pragma once

#include "platform/mathcore/KryMathVector.h"

/// A place, in millimetres.
struct KryMathPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr KryMathPoint() = default;
    constexpr KryMathPoint(double iX, double iY, double iZ) : x(iX), y(iY), z(iZ) {}
    constexpr explicit KryMathPoint(const KryMathVector& iFromOrigin)
        : x(iFromOrigin.x), y(iFromOrigin.y), z(iFromOrigin.z) {}

    /// @param iIndex 0, 1 or 2
    constexpr double operator[](int iIndex) const { return iIndex == 0 ? x : iIndex == 1 ? y : z; }
    constexpr double& operator[](int iIndex) { return iIndex == 0 ? x : iIndex == 1 ? y : z; }

    /// The vector from the origin to this point.
    constexpr KryMathVector AsVector() const { return {x, y, z}; }

    // Spares the square root where distances are only ranked: (0, 0, 0) to (3, 4, 0) gives 25.
    constexpr double SquareDistanceTo(const KryMathPoint& iOther) const {
        return (iOther.AsVector() - AsVector()).SquareNorm();
    }
    double DistanceTo(const KryMathPoint& iOther) const { return std::sqrt(SquareDistanceTo(iOther)); }
    bool IsFinite() const { return AsVector().IsFinite(); }

    constexpr KryMathPoint& operator+=(const KryMathVector& iMove) { return *this = KryMathPoint(AsVector() + iMove); }
    constexpr KryMathPoint& operator-=(const KryMathVector& iMove) { return *this = KryMathPoint(AsVector() - iMove); }

    // Compares the coordinates exactly, without a tolerance; a NaN makes a point unequal even to
    // itself.
    constexpr bool operator==(const KryMathPoint&) const = default;
};

// iPoint is a copy, so the compound operator leaves the caller's point alone.
constexpr KryMathPoint operator+(KryMathPoint iPoint, const KryMathVector& iMove) {
    return iPoint += iMove;
}
constexpr KryMathPoint operator-(KryMathPoint iPoint, const KryMathVector& iMove) {
    return iPoint -= iMove;
}
constexpr KryMathVector operator-(const KryMathPoint& iTo, const KryMathPoint& iFrom) {
    return iTo.AsVector() - iFrom.AsVector();
}

constexpr KryMathPoint KryMidpoint(const KryMathPoint& iFirst, const KryMathPoint& iSecond) {
    return KryMathPoint((iFirst.AsVector() + iSecond.AsVector()) / 2.0);
}
