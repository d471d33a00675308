#include "platform/runcore/QoSingletonGarbageCollector.h"

#include "platform/cmdkit/KryCommand.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Holders = std::vector<std::unique_ptr<QoSingleton>>;

bool gIsDying = false;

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

} // namespace

void QoSingletonGarbageCollector::Register(std::unique_ptr<QoSingleton> iHolder) {
    if (iHolder)
        RegisteredHolders().push_back(std::move(iHolder));
}

void QoSingletonGarbageCollector::Unregister(const void* iObject) {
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
    Holders& holders = RegisteredHolders();
    while (!holders.empty())
        Extract(std::ranges::min_element(holders, {}, &QoSingleton::GetRank));
    KryCommand::RunDelayedDestructions();
}

void QoSingletonGarbageCollector::Reset() {
    Collect();
    gIsDying = false;
}
