#pragma once

#include "platform/devcore/QoAtomicType.h"

struct QoZSpaceTrackerID {
    enum : QoAtomicID { Head = 0, Stylus = 1 };
};

/// The buttons of the stylus.
struct QoZSpaceButtonID {
    enum : QoAtomicID { Left = 0, Middle = 1, Right = 2 };
};
