#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

/// How often, and for how long, the scopes of one name were open. It lives as long as the process.
class KryProfilerCounter {
public:
    /// The counter of that name, made on first use. Thread-safe.
    static KryProfilerCounter& Register(std::string_view iName);

    void Add(std::chrono::nanoseconds iDuration) {
        m_count.fetch_add(1, std::memory_order_relaxed);
        m_nanoseconds.fetch_add(iDuration.count(), std::memory_order_relaxed);
    }

    std::uint64_t GetCount() const { return m_count.load(std::memory_order_relaxed); }
    std::chrono::nanoseconds GetDuration() const {
        return std::chrono::nanoseconds(m_nanoseconds.load(std::memory_order_relaxed));
    }

private:
    std::atomic<std::uint64_t> m_count{0};
    std::atomic<std::int64_t> m_nanoseconds{0};
};

/// Adds its own lifetime, in real time, to a counter.
class KryProfilerScope {
public:
    explicit KryProfilerScope(KryProfilerCounter& iCounter) : m_counter(iCounter) {}
    ~KryProfilerScope() { m_counter.Add(std::chrono::steady_clock::now() - m_start); }
    KryProfilerScope(const KryProfilerScope&) = delete;
    KryProfilerScope& operator=(const KryProfilerScope&) = delete;

private:
    KryProfilerCounter& m_counter;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Measures the rest of the enclosing block under a name, which is registered the first time only.
#define KRY_PROFILE_SCOPE(name)                                                                                        \
    static KryProfilerCounter& kryProfilerCounter = KryProfilerCounter::Register(name);                                \
    const KryProfilerScope kryProfilerScope(kryProfilerCounter)
