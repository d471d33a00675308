#pragma once

#include "platform/runcore/QoClock.h"

namespace QoTimeHelpers {

/// Now, on the clock that stamps the gestures.
inline QoTicks qoGetTicks() {
    return QoClock::Now();
}

} // namespace QoTimeHelpers
