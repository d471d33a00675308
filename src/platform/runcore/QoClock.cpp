/*
 * Answers real milliseconds until the first Set or Advance stores a simulated time in the one
 * atomic, which Now then returns unchanged.
 */
#include "platform/runcore/QoClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr QoTicks kFirstTick = 1;
constexpr QoTicks kFollowsRealTime = 0;

std::atomic<QoTicks> gSimulatedTicks{kFollowsRealTime};

QoTicks RealTicks() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return kFirstTick + static_cast<QoTicks>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

} // namespace

QoTicks QoClock::Now() {
    const QoTicks ticks = gSimulatedTicks;
    return ticks == kFollowsRealTime ? RealTicks() : ticks;
}

// Lifts 0 to 1, since a stored 0 would put the clock back on real time.
void QoClock::Set(QoTicks iTicks) {
    gSimulatedTicks = std::max(iTicks, kFirstTick);
}

void QoClock::Advance(QoTicks iDuration) {
    QoTicks expected = kFollowsRealTime;
    // Succeeds only while real time is followed: at 5000 real ticks, Advance(16) first pins 5000,
    // then moves to 5016.
    gSimulatedTicks.compare_exchange_strong(expected, RealTicks());
    gSimulatedTicks += iDuration;
}
