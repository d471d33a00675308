#include "platform/runcore/QoClock.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/syskit/KryError.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "support/TestMain.h"

#include <algorithm>

namespace {

/// Long enough after tick 0, which stands for "never", that no time-out mistakes it for a moment ago.
constexpr QoTicks kEarliestTestTime = 1000 * kTicksPerSecond;

/// The clock is not turned back, since the library keeps the ticks of the last frame from one scenario to the next.
QoTicks HoldTheClock() {
    QoClock::Set(std::max(QoClock::Now(), kEarliestTestTime));
    return QoClock::Now();
}

[[maybe_unused]] const QoTicks kFirstTestTime = HoldTheClock();

const AfterEachTest kEndSingletons(AfterEachTest::Library, &QoSingletonGarbageCollector::Reset);

const AfterEachTest kResetSystem(AfterEachTest::Platform, [] {
    // Once more, for the singletons that the library's other resets called into being.
    QoSingletonGarbageCollector::Reset();
    QoLauncher::GetInstance()->StopScheduler();
    KrySysPreferenceRepository::ReloadAll();
    KryError::KryCleanLastError();
    HoldTheClock();
});

} // namespace
