#pragma once

#include "platform/mathcore/KryMathPoint.h"

/// Where a laser or the mouse points, in the scene's frame. The default value stands for no pointer.
struct QoPointerRay {
    KryMathPoint origin{};
    KryMathPoint end{}; ///< the picked point, or the laser's far end
    bool shown = false;

    bool operator==(const QoPointerRay&) const = default;
};

using QoPointerInfo = QoPointerRay;
