#pragma once

#include "platform/mathcore/KryMathPoint.h"

/// A frame, given by its origin and three directions; the canonical frame OIJK by default.
struct KryMathAxis {
    KryMathPoint origin;
    KryMathVector first = kAxisX;
    KryMathVector second = kAxisY;
    KryMathVector third = kAxisZ;
};
