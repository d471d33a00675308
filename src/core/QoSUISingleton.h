#pragma once

#include "platform/runcore/QoSingletonGarbageCollector.h"

#include <atomic>
#include <memory>
#include <mutex>

/// The order in which the library's singletons are destroyed.
enum class QoSUISingletonRank { Manager = 4, ErrorHandler = 8, ConfigurationRegister = 10 };

/// The life of a process-wide T: created on first use, and owned by the platform's singleton collector.
///
/// T befriends this class, and calls it from its own source file only, so that the library holds the one instance.
/// Any thread may ask for it, and the first to ask makes it.
template <class T>
class QoSUISingleton {
public:
    /// Null once the collector is dying.
    static T* GetInstance(QoSUISingletonRank iRank) {
        if (QoSingletonGarbageCollector::IsDying())
            return nullptr;
        if (T* const instance = _spSingleton.load(std::memory_order_acquire))
            return instance;
        const std::scoped_lock lock(_sCreation);
        if (!_spSingleton.load(std::memory_order_relaxed)) {
            T* const instance = new T;
            QoSingletonGarbageCollector::Register(
                std::make_unique<QoSingletonHolder<T>>(instance, static_cast<int>(iRank)));
            _spSingleton.store(instance, std::memory_order_release);
        }
        return _spSingleton.load(std::memory_order_relaxed);
    }

    /// The last act of T's destructor, whoever deletes it.
    static void Forget() {
        QoSingletonGarbageCollector::Unregister(_spSingleton.load(std::memory_order_relaxed));
        _spSingleton.store(nullptr, std::memory_order_release);
    }

private:
    static inline std::atomic<T*> _spSingleton = nullptr;
    static inline std::mutex _sCreation;
};
