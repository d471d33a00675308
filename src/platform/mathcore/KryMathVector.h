#pragma once

#include <cmath>

/// A displacement or a direction of any length. Transformations turn and scale it, but never move it.
struct KryMathVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr KryMathVector() = default;
    constexpr KryMathVector(double iX, double iY, double iZ) : x(iX), y(iY), z(iZ) {}

    /// @param iIndex 0, 1 or 2
    constexpr double operator[](int iIndex) const { return iIndex == 0 ? x : iIndex == 1 ? y : z; }
    constexpr double& operator[](int iIndex) { return iIndex == 0 ? x : iIndex == 1 ? y : z; }

    constexpr double Dot(const KryMathVector& iOther) const { return x * iOther.x + y * iOther.y + z * iOther.z; }
    constexpr KryMathVector Cross(const KryMathVector& iOther) const {
        return {y * iOther.z - z * iOther.y, z * iOther.x - x * iOther.z, x * iOther.y - y * iOther.x};
    }

    constexpr double SquareNorm() const { return Dot(*this); }
    double Norm() const { return std::sqrt(SquareNorm()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// The zero vector stays zero.
    [[nodiscard]] KryMathVector Normalized() const {
        const double norm = Norm();
        return norm > 0.0 ? KryMathVector(x / norm, y / norm, z / norm) : KryMathVector();
    }
    void Normalize() { *this = Normalized(); }

    /// Radians, from 0 to pi; 0 when either vector is zero.
    double GetAngleTo(const KryMathVector& iOther) const;
    double AngleTo(const KryMathVector& iOther) const { return GetAngleTo(iOther); }
    /// The same angle, negative when the turn is clockwise seen from the tip of iReference.
    double GetAngleTo(const KryMathVector& iOther, const KryMathVector& iReference) const;

    /// Opposite vectors are parallel, and the zero vector is parallel to every vector.
    bool IsParallel(const KryMathVector& iOther) const;

    /// Splits this vector into its parts along and across iAxis, which need not be of unit length.
    void OrthoComponents(const KryMathVector& iAxis, KryMathVector& oAlong, KryMathVector& oAcross) const;
    /// The second result of OrthoComponents.
    [[nodiscard]] KryMathVector Across(const KryMathVector& iAxis) const;
    /// Some unit vector at right angles to this one; zero for the zero vector.
    [[nodiscard]] KryMathVector AnyPerpendicular() const;

    constexpr KryMathVector& operator+=(const KryMathVector& iOther) {
        return *this = {x + iOther.x, y + iOther.y, z + iOther.z};
    }
    constexpr KryMathVector& operator-=(const KryMathVector& iOther) {
        return *this = {x - iOther.x, y - iOther.y, z - iOther.z};
    }
    constexpr KryMathVector& operator*=(double iFactor) { return *this = {x * iFactor, y * iFactor, z * iFactor}; }
    constexpr KryMathVector& operator/=(double iDivisor) { return *this = {x / iDivisor, y / iDivisor, z / iDivisor}; }

    constexpr bool operator==(const KryMathVector&) const = default;
};

inline constexpr KryMathVector kAxisX{1.0, 0.0, 0.0};
inline constexpr KryMathVector kAxisY{0.0, 1.0, 0.0};
inline constexpr KryMathVector kAxisZ{0.0, 0.0, 1.0};

constexpr KryMathVector operator-(const KryMathVector& iVector) {
    return {-iVector.x, -iVector.y, -iVector.z};
}
constexpr KryMathVector operator+(KryMathVector iLeft, const KryMathVector& iRight) {
    return iLeft += iRight;
}
constexpr KryMathVector operator-(KryMathVector iLeft, const KryMathVector& iRight) {
    return iLeft -= iRight;
}
constexpr KryMathVector operator*(KryMathVector iVector, double iFactor) {
    return iVector *= iFactor;
}
constexpr KryMathVector operator*(double iFactor, KryMathVector iVector) {
    return iVector *= iFactor;
}
constexpr KryMathVector operator/(KryMathVector iVector, double iDivisor) {
    return iVector /= iDivisor;
}

/// A vector that is normalised when it is made; (1, 0, 0) by default.
struct KryMathDirection : KryMathVector {
    constexpr KryMathDirection() : KryMathVector(kAxisX) {}
    KryMathDirection(const KryMathVector& iVector) : KryMathVector(iVector.Normalized()) {}
    KryMathDirection(double iX, double iY, double iZ) : KryMathDirection(KryMathVector(iX, iY, iZ)) {}
};
