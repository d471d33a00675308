#pragma once

#include "platform/runcore/QoSingleton.h"

#include <memory>

/// Destroys the process-wide singletons when the process ends. Any thread may register and unregister one; the host's
/// thread collects them, once the other threads have stopped using them.
class QoSingletonGarbageCollector {
public:
    QoSingletonGarbageCollector() = delete;

    static void Register(std::unique_ptr<QoSingleton> iHolder);
    /// Drops the holder of an object that is being destroyed, if there still is one.
    static void Unregister(const void* iObject);

    /// True from the moment Collect() begins: no singleton may be created or handed out any more.
    static bool IsDying();

    /// Destroys every singleton. It runs at exit by itself; a host calls it sooner to end them while its own objects
    /// live.
    static void Collect();
    /// Destroys every singleton and lets new ones be created, as in a new process.
    static void Reset();
};
