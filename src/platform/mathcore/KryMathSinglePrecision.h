#pragma once

#include "platform/mathcore/KryMathPoint.h"

// The forms in which the scene graph and the viewer store geometry. They widen silently, so all arithmetic is done in
// double precision; narrowing has to be asked for.

struct KryMathPointf {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr KryMathPointf() = default;
    constexpr KryMathPointf(float iX, float iY, float iZ) : x(iX), y(iY), z(iZ) {}
    constexpr explicit KryMathPointf(const KryMathPoint& iPoint)
        : x(static_cast<float>(iPoint.x)), y(static_cast<float>(iPoint.y)), z(static_cast<float>(iPoint.z)) {}

    constexpr operator KryMathPoint() const { return {x, y, z}; }
    constexpr bool operator==(const KryMathPointf&) const = default;
};

struct KryMathVectorf {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr KryMathVectorf() = default;
    constexpr KryMathVectorf(float iX, float iY, float iZ) : x(iX), y(iY), z(iZ) {}
    constexpr explicit KryMathVectorf(const KryMathVector& iVector)
        : x(static_cast<float>(iVector.x)), y(static_cast<float>(iVector.y)), z(static_cast<float>(iVector.z)) {}

    constexpr operator KryMathVector() const { return {x, y, z}; }
    constexpr bool operator==(const KryMathVectorf&) const = default;
};

/// Normalised when it is made; (1, 0, 0) by default.
struct KryMathDirectionf : KryMathVectorf {
    constexpr KryMathDirectionf() : KryMathVectorf(kAxisX) {}
    explicit KryMathDirectionf(const KryMathVector& iVector) : KryMathVectorf(iVector.Normalized()) {}
    KryMathDirectionf(float iX, float iY, float iZ) : KryMathDirectionf(KryMathVector(iX, iY, iZ)) {}
};
