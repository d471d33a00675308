#pragma once

#include "platform/runcore/QoSingletonGarbageCollector.h"

#include <memory>

/// The order in which the library's singletons are destroyed.
enum class QoSUISingletonRank { Manager = 4, ErrorHandler = 8, ConfigurationRegister = 10 };

/// The life of a process-wide T: created on first use, and owned by the platform's singleton collector.
///
/// T befriends this class, and calls it from its own source file only, so that the library holds the one instance.
template <class T>
class QoSUISingleton {
public:
    /// Null once the collector is dying.
    static T* GetInstance(QoSUISingletonRank iRank) {
        if (QoSingletonGarbageCollector::IsDying())
            return nullptr;
        if (!_spSingleton) {
            _spSingleton = new T;
            QoSingletonGarbageCollector::Register(
                std::make_unique<QoSingletonHolder<T>>(_spSingleton, static_cast<int>(iRank)));
        }
        return _spSingleton;
    }

    /// The last act of T's destructor, whoever deletes it.
    static void Forget() {
        QoSingletonGarbageCollector::Unregister(_spSingleton);
        _spSingleton = nullptr;
    }

private:
    static inline T* _spSingleton = nullptr;
};
