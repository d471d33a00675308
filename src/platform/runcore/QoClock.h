#pragma once

#include <cstdint>

/// A time or a duration on the clock, in milliseconds.
using QoTicks = std::uint64_t;

inline constexpr QoTicks kTicksPerSecond = 1000;

/// The one clock of the scheduler, the devices and the gestures. It never reads 0, which callers keep for "not yet".
///
/// It follows real time until a test or a host first sets it; from then on it moves only when told. Thread-safe.
class QoClock {
public:
    QoClock() = delete;

    static QoTicks Now();
    static void Set(QoTicks iTicks);
    static void Advance(QoTicks iDuration);
};

/// The time that stamps an event.
inline QoTicks QoGetSystemTime() {
    return QoClock::Now();
}
