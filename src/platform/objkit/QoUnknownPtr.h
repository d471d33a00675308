#pragma once

#include "platform/objkit/QoRefCounted.h"

#include <concepts>
#include <cstddef>
#include <utility>

/// Holds one reference on an object. It can be held, copied and destroyed while T is incomplete. T may also be a plain
/// interface of a counted class.
template <class T>
class QoUnknownPtr {
public:
    QoUnknownPtr() = default;
    QoUnknownPtr(std::nullptr_t) {}

    /// Adds a reference. To take over the reference of a new object, use qoAdopt.
    template <class U>
        requires std::convertible_to<U*, T*>
    explicit QoUnknownPtr(U* iObject) : m_object(iObject), m_counter(&CounterOf<U>) { Retain(); }

    QoUnknownPtr(const QoUnknownPtr& iOther) : m_object(iOther.m_object), m_counter(iOther.m_counter) { Retain(); }

    QoUnknownPtr(QoUnknownPtr&& iOther) noexcept
        : m_object(std::exchange(iOther.m_object, nullptr)), m_counter(iOther.m_counter) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    QoUnknownPtr(const QoUnknownPtr<U>& iOther) : QoUnknownPtr(iOther.Get()) {}

    ~QoUnknownPtr() { Reset(); }

    QoUnknownPtr& operator=(QoUnknownPtr iOther) noexcept {
        std::swap(m_object, iOther.m_object);
        std::swap(m_counter, iOther.m_counter);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void Reset() {
        if (T* const object = std::exchange(m_object, nullptr))
            m_counter(object)->Release();
    }

    /// Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }

    /// Empties the pointer and lends it as the out argument of an operation that stores an added reference.
    T*& Out() {
        Reset();
        m_counter = &CounterOf<T>;
        return m_object;
    }

    template <class U>
    bool operator==(const QoUnknownPtr<U>& iOther) const {
        return m_object == iOther.Get();
    }

    bool operator==(const T* iObject) const { return m_object == iObject; }

private:
    template <class U>
    friend class QoWeakPtr;

    /// Finds an object's count. It is chosen where the class is known, so that nothing else needs the class.
    using Counter = const QoRefCounted* (*)(T*);

    template <class U>
    static const QoRefCounted* CounterOf(T* iObject) {
        if constexpr (std::derived_from<T, QoRefCounted>)
            return iObject;
        else
            return static_cast<const U*>(iObject);
    }

    void Retain() const {
        if (m_object)
            m_counter(m_object)->AddRef();
    }

    T* m_object = nullptr;
    Counter m_counter = nullptr;
};

/// Takes over the caller's reference. Dropping the result releases the object at once.
template <class T>
[[nodiscard]] QoUnknownPtr<T> qoAdopt(T* iObject) {
    QoUnknownPtr<T> pointer;
    pointer.Out() = iObject;
    return pointer;
}

/// Adds a reference of its own.
template <class T>
QoUnknownPtr<T> qoRetain(T* iObject) {
    return QoUnknownPtr<T>(iObject);
}

/// Creates an object through a public constructor.
template <class T, class... Arguments>
QoUnknownPtr<T> qoMake(Arguments&&... iArguments) {
    return qoAdopt(new T(std::forward<Arguments>(iArguments)...));
}
