#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// A ray, which picks along minus its axis, with the value of its trigger; or a hit, with its normal and the value 1.
struct QoMathPointer {
    KryMathPoint origin;
    KryMathVector axis;
    double value = 0.0;

    constexpr bool operator==(const QoMathPointer&) const = default;
};

/// A controller's pose with the value of its trigger.
struct QoMathPosePointer {
    KryMathTransformation pose;
    double value = 0.0;

    constexpr bool operator==(const QoMathPosePointer&) const = default;
};

/// The same pointer in another frame; the axis is not normalised again.
constexpr QoMathPointer operator*(const KryMathTransformation& iTransformation, const QoMathPointer& iPointer) {
    return {iTransformation * iPointer.origin, iTransformation * iPointer.axis, iPointer.value};
}
