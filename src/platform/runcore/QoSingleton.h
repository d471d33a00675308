#pragma once

#include <utility>

/// Owns one process-wide object on behalf of the QoSingletonGarbageCollector. Destroying the holder destroys the
/// object.
class QoSingleton {
public:
    virtual ~QoSingleton() = default;

    /// Holders of lower rank are destroyed first.
    virtual int GetRank() const = 0;
    virtual const void* GetObject() const = 0;
    /// Gives the object up without destroying it.
    virtual void ForgetObject() = 0;
};

/// The holder of an object that was made with `new`.
template <class T>
class QoSingletonHolder final : public QoSingleton {
public:
    QoSingletonHolder(T* iObject, int iRank) : m_object(iObject), m_rank(iRank) {}
    ~QoSingletonHolder() override { delete std::exchange(m_object, nullptr); }
    QoSingletonHolder(const QoSingletonHolder&) = delete;
    QoSingletonHolder& operator=(const QoSingletonHolder&) = delete;

    int GetRank() const override { return m_rank; }
    const void* GetObject() const override { return m_object; }
    void ForgetObject() override { m_object = nullptr; }

private:
    T* m_object;
    int m_rank;
};
