#pragma once

#include <cstddef>

/// How often the calling thread has allocated so far, in the program and in its libraries. A build with a sanitizer
/// counts every heap allocation; any other counts those made with `new`.
std::size_t AllocationsSoFar();

/// The sum of their sizes.
std::size_t AllocatedBytesSoFar();

/// How often the work allocates. Checking a result allocates too, so that belongs after the call.
template <class Work>
std::size_t CountAllocations(Work&& iWork) {
    const std::size_t before = AllocationsSoFar();
    iWork();
    return AllocationsSoFar() - before;
}
