#pragma once

#include <atomic>
#include <memory>

class QoRefCounted;

/// What the weak references to one object share: whether it still lives.
class KrySysWeakRef {
public:
    bool IsAlive() const { return m_alive.load(std::memory_order_acquire); }

private:
    friend class KryWeakTarget;
    template <class T>
    friend class QoWeakPtr;

    /// Keeps the object from dying between the test of its life and the taking of a reference.
    void Pin();
    void Unpin() { m_pinned.clear(std::memory_order_release); }

    std::atomic<bool> m_alive{true};
    std::atomic_flag m_pinned;
};

/// Base of everything that a QoWeakPtr can point to.
class KryWeakTarget {
public:
    std::shared_ptr<KrySysWeakRef> WRef() const;

protected:
    KryWeakTarget() = default;
    /// A copy is another object: it shares no weak reference.
    KryWeakTarget(const KryWeakTarget&) {}
    KryWeakTarget& operator=(const KryWeakTarget&) { return *this; }
    ~KryWeakTarget() { ExpireWeakRefs(); }

    /// From now on every weak reference to this object reads null, also one made later.
    void ExpireWeakRefs() const;

private:
    mutable std::shared_ptr<KrySysWeakRef> m_weakRef;
    mutable bool m_expired = false;
};

/// Base of reference-counted objects. An object starts with one reference; counting is thread-safe. Its weak references
/// read null before its destructor starts, and the destructor may take and drop references to it freely.
class QoRefCounted : public KryWeakTarget {
public:
    void AddRef() const { m_whole->m_count.fetch_add(1, std::memory_order_relaxed); }

    void Release() const {
        if (m_whole->m_count.fetch_sub(1, std::memory_order_acq_rel) == 1)
            m_whole->Die();
    }

    std::shared_ptr<KrySysWeakRef> WRef() const { return m_whole->KryWeakTarget::WRef(); }

    virtual ~QoRefCounted() = default;

protected:
    QoRefCounted() = default;
    /// A copy is another object, with one reference.
    QoRefCounted(const QoRefCounted& iOther) : KryWeakTarget(iOther) {}
    QoRefCounted& operator=(const QoRefCounted&) { return *this; }

private:
    friend class KryBaseUnknown;
    template <class T>
    friend class QoWeakPtr;

    bool AddRefUnlessDying() const;
    void Die() const;

    mutable std::atomic<int> m_count{1};
    /// The object whose life this one shares: itself, or for an adapter the component that it stands for.
    QoRefCounted* m_whole = this;
};
