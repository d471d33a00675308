#pragma once

#include <atomic>
#include <thread>

/// Guards a copy of a few bytes that a render thread must not sleep for. Hold it with `std::scoped_lock`.
class KrySpinLock {
public:
    void lock() noexcept {
        while (m_held.exchange(true, std::memory_order_acquire))
            std::this_thread::yield();
    }

    void unlock() noexcept { m_held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_held{false};
};
