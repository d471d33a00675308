#pragma once

#include "platform/objkit/QoUnknownPtr.h"

/// Points to an object without keeping it alive, and reads null once it has died. Like QoUnknownPtr, it can be held
/// while T is incomplete, and T may be a plain interface of the object's class.
template <class T>
class QoWeakPtr {
public:
    QoWeakPtr() = default;
    QoWeakPtr(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> QoWeakPtr(U* iObject)
            : m_object(iObject), m_life(iObject ? iObject->WRef() : nullptr) {
            if constexpr (std::derived_from<U, QoRefCounted>)
                m_counter = &QoUnknownPtr<T>::template CounterOf<U>;
        }

        QoWeakPtr(const QoUnknownPtr<T>& iObject)
            : m_object(iObject.Get()), m_counter(iObject.m_counter),
              m_life(m_object ? m_counter(m_object)->WRef() : nullptr) {}

        template <class U>
            requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        QoWeakPtr(const QoUnknownPtr<U>& iObject) : QoWeakPtr(iObject.Get()) {}

        /// The object, for use on the thread that owns it, until anything may have released it.
        T* Get() const {
            return m_life && m_life->IsAlive() ? m_object : nullptr;
        }

        /// A reference on the object, which must be a counted one. Safe on any thread.
        QoUnknownPtr<T> Lock() const {
            QoUnknownPtr<T> locked;
            if (!m_life)
                return locked;
            m_life->Pin();
            if (m_life->IsAlive() && m_counter(m_object)->AddRefUnlessDying()) {
                locked.m_object = m_object;
                locked.m_counter = m_counter;
            }
            m_life->Unpin();
            return locked;
        }

        explicit operator bool() const {
            return Get() != nullptr;
        }

        void Reset() {
            *this = QoWeakPtr();
        }

    private:
        T* m_object = nullptr;
        typename QoUnknownPtr<T>::Counter m_counter = nullptr;
        std::shared_ptr<KrySysWeakRef> m_life;
};
