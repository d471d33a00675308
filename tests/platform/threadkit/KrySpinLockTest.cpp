/*
 * Two threads raise a plain int under the lock, where lost updates would leave the total below
 * 100000.
 */
#include "platform/threadkit/KrySpinLock.h"

#include <gtest/gtest.h>

#include <mutex>

TEST(SpinLockThreads, AdmitsOneThreadAtATime) {
    constexpr int kRounds = 50000;
    KrySpinLock lock;
    int count = 0;
    const auto work = [&] {
        for (int round = 0; round < kRounds; ++round) {
            const std::scoped_lock guard(lock);
            ++count;
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(count, 2 * kRounds);
}
