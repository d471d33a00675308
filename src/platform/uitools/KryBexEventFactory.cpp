/*
 * Appends events to one list shared by all factories, with a mutex to order the callers.
 */
#include "platform/uitools/KryBexEventFactory.h"

#include <deque>
#include <mutex>

KryBexEvent* KryBexEventFactory::NewEvent(const char* iName, KryBexPropagation iPropagation,
                                          const KryMetaClass& iArgsClass, const KryMetaClass& iOwnerClass) const {
    // A deque leaves its elements in place as it grows at the end, so pointers returned earlier
    // stay valid.
    static auto& events = *new std::deque<KryBexEvent>;
    static std::mutex mutex;

    const std::scoped_lock lock(mutex);
    return &events.emplace_back(iName, iPropagation, iArgsClass, iOwnerClass);
}
