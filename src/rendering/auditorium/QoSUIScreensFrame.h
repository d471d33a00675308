#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class QoSUIHead;
class QoSUIPhysicalEnvironment;

/// The one rectangle that stands for a room's main screens, or for its first screen when none is main.
struct QoSUIScreensFrame {
    /// The identity and no height when there is no screen.
    static QoSUIScreensFrame Of(const QoSUIHead& iHead, const QoSUIPhysicalEnvironment& iEnvironment);

    /// Centred on the rectangle, and turned like the first of its screens.
    KryMathTransformation roomFromScreens;
    double height = 0.0;
};
