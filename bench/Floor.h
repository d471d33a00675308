#pragma once

#include "platform/mathcore/KryMathPoint.h"

#include <array>

struct ScreenCorners {
    KryMathPoint lowerLeft;
    KryMathPoint lowerRight;
    KryMathPoint upperLeft;
};

/// Both column-major.
struct EyeMatrices {
    std::array<double, 16> projection;
    std::array<double, 16> view;
};

/// The textbook off-axis view of one eye through one screen: the yardstick for the other benchmarks.
EyeMatrices OffAxisMatrices(const ScreenCorners& iScreen, const KryMathPoint& iEye, double iNear, double iFar);
