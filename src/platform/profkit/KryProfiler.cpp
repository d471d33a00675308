#include "platform/profkit/KryProfiler.h"

#include <map>
#include <mutex>
#include <string>

KryProfilerCounter& KryProfilerCounter::Register(std::string_view iName) {
    // Never destroyed: scopes may still open while the process exits.
    static auto& counters = *new std::map<std::string, KryProfilerCounter>;
    static std::mutex mutex;

    const std::scoped_lock lock(mutex);
    return counters[std::string(iName)];
}
