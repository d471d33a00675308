/*
 * Ends an object's life without racing its weak pointers: death clears a shared flag under the
 * same spin lock that QoWeakPtr::Lock holds while it tests the flag and takes its reference.
 */
#include "platform/objkit/QoRefCounted.h"

#include <limits>
#include <mutex>
#include <thread>

namespace {

/// The count during destruction: so far from 0 that references taken and dropped meanwhile cannot kill again.
constexpr int kDyingCount = std::numeric_limits<int>::min() / 2;

constinit std::mutex gWeakRefCreation;

} // namespace

void KrySysWeakRef::Pin() {
    while (m_pinned.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
}

std::shared_ptr<KrySysWeakRef> KryWeakTarget::WRef() const {
    const std::lock_guard lock(gWeakRefCreation);
    if (!m_weakRef && !m_expired)
        m_weakRef = std::make_shared<KrySysWeakRef>();
    return m_weakRef;
}

void KryWeakTarget::ExpireWeakRefs() const {
    m_expired = true;
    if (!m_weakRef)
        return;
    m_weakRef->Pin();
    m_weakRef->m_alive.store(false, std::memory_order_release);
    m_weakRef->Unpin();
    m_weakRef.reset();
}

bool QoRefCounted::AddRefUnlessDying() const {
    int count = m_whole->m_count.load(std::memory_order_relaxed);
    // A count of 0 means the last Release has run, though Die may not have cleared the flag yet;
    // raising it again would hand out an object about to be deleted.
    while (count > 0) {
        if (m_whole->m_count.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
            return true;
    }
    return false;
}

void QoRefCounted::Die() const {
    m_count.store(kDyingCount, std::memory_order_relaxed);
    ExpireWeakRefs();
    delete this;
}
