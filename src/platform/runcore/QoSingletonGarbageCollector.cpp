#include "platform/runcore/QoSingletonGarbageCollector.h"

#include "platform/cmdkit/KryCommand.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

using Holders = std::vector<std::unique_ptr<QoSingleton>>;

std::atomic<bool> gIsDying = false;

/// Guards the holders, which a singleton made on another thread joins. Never destroyed, as the holders are not.
std::mutex& HoldersMutex() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}

Holders& RegisteredHolders() {
    // Never destroyed, and emptied by the exit handler instead, so that a dying singleton may still unregister.
    static Holders& holders = *[] {
        std::atexit(&QoSingletonGarbageCollector::Collect);
        return new Holders;
    }();
    return holders;
}

/// The list is consistent again before the caller destroys the holder, whose object may call back.
std::unique_ptr<QoSingleton> Extract(Holders::iterator iPosition) {
    std::unique_ptr<QoSingleton> holder = std::move(*iPosition);
    RegisteredHolders().erase(iPosition);
    return holder;
}

/// Null once there is none left.
std::unique_ptr<QoSingleton> ExtractTheLowestRank() {
    const std::scoped_lock lock(HoldersMutex());
    Holders& holders = RegisteredHolders();
    if (holders.empty())
        return nullptr;
    return Extract(std::ranges::min_element(holders, {}, &QoSingleton::GetRank));
}

} // namespace

void QoSingletonGarbageCollector::Register(std::unique_ptr<QoSingleton> iHolder) {
    if (!iHolder)
        return;
    const std::scoped_lock lock(HoldersMutex());
    RegisteredHolders().push_back(std::move(iHolder));
}

void QoSingletonGarbageCollector::Unregister(const void* iObject) {
    const std::scoped_lock lock(HoldersMutex());
    Holders& holders = RegisteredHolders();
    const auto position = std::ranges::find(holders, iObject, &QoSingleton::GetObject);
    if (position != holders.end())
        Extract(position)->ForgetObject();
}

bool QoSingletonGarbageCollector::IsDying() {
    return gIsDying;
}

void QoSingletonGarbageCollector::Collect() {
    gIsDying = true;
    // Each holder dies outside the lock, since its object unregisters itself as it dies.
    while (const std::unique_ptr<QoSingleton> holder = ExtractTheLowestRank()) {
    }
    KryCommand::RunDelayedDestructions();
}

void QoSingletonGarbageCollector::Reset() {
    Collect();
    gIsDying = false;
}
