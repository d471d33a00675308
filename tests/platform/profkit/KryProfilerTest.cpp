/*
 * Checks that scopes of one name add to one counter, in number and in time.
 */
#include "platform/profkit/KryProfiler.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Profiler, AddsUpTheScopesOfOneName) {
    constexpr std::chrono::milliseconds kNap(1);
    const KryProfilerCounter& counter = KryProfilerCounter::Register("Nap");
    // Compares with the count so far, as the counter may have been used before.
    const std::uint64_t countBefore = counter.GetCount();
    for (int round = 0; round < 2; ++round) {
        KRY_PROFILE_SCOPE("Nap");
        std::this_thread::sleep_for(kNap);
    }
    EXPECT_EQ(counter.GetCount() - countBefore, 2U);
    EXPECT_GE(counter.GetDuration(), 2 * kNap);
}
