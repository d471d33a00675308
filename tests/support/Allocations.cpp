#include "support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::size_t gAllocations = 0;
constinit thread_local std::size_t gAllocatedBytes = 0;

} // namespace

std::size_t AllocationsSoFar() {
    return gAllocations;
}

std::size_t AllocatedBytesSoFar() {
    return gAllocatedBytes;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer keeps its own `new`, with which it finds a mismatched `delete`, and tells of each allocation instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace {

// Not instrumented, since they also run while a thread starts and ends.
[[gnu::no_sanitize("address", "thread")]] void OnAllocation(const volatile void* /*iBlock*/, std::size_t iSize) {
    ++gAllocations;
    gAllocatedBytes += iSize;
}

[[gnu::no_sanitize("address", "thread")]] void OnRelease(const volatile void* /*iBlock*/) {}

[[maybe_unused]] const int kHooksInstalled = __sanitizer_install_malloc_and_free_hooks(&OnAllocation, &OnRelease);

} // namespace

#else

// The standard library's array and non-throwing forms call these.

void* operator new(std::size_t iSize, std::align_val_t iAlignment) {
    ++gAllocations;
    gAllocatedBytes += iSize;
    void* block = nullptr;
    const std::size_t alignment = std::max(static_cast<std::size_t>(iAlignment), alignof(std::max_align_t));
    if (posix_memalign(&block, alignment, std::max<std::size_t>(iSize, 1)) != 0)
        throw std::bad_alloc();
    return block;
}

void* operator new(std::size_t iSize) {
    return operator new (iSize, std::align_val_t{alignof(std::max_align_t)});
}

void operator delete(void* iBlock) noexcept {
    std::free(iBlock);
}

void operator delete(void* iBlock, std::size_t /*iSize*/) noexcept {
    std::free(iBlock);
}

void operator delete(void* iBlock, std::align_val_t /*iAlignment*/) noexcept {
    std::free(iBlock);
}

void operator delete(void* iBlock, std::size_t /*iSize*/, std::align_val_t /*iAlignment*/) noexcept {
    std::free(iBlock);
}

#endif
