/*
 * Registers callbacks by event name and calls them while their subscribers live. Subscribers are
 * held weakly, so the entry of a dead one stays in the list, passed over by dispatch and count,
 * until AddCallback next sweeps that source.
 */
#include "platform/uitools/KryCallbackSource.h"

#include <atomic>

void KryCallbackSource::DispatchCallbacks(KryCallbackEvent iEvent, KryNotification* iNotification) {
    m_callbacks.ForEach([iEvent](const Entry& iEntry) { return iEntry.event == iEvent; },
                        [iNotification](const Entry& iEntry) {
                            // The lock keeps the subscriber alive through its callback, even if
                            // that releases the last other reference.
                            if (const QoUnknownPtr<KryBaseUnknown> subscriber = iEntry.subscriber.Lock())
                                (*iEntry.callback)(iNotification);
                        });
}

int KryCallbackSource::GetCallbackCount(KryCallbackEvent iEvent) const {
    return static_cast<int>(std::ranges::count_if(
        m_callbacks.Entries(), [iEvent](const Entry& iEntry) { return iEntry.event == iEvent && iEntry.subscriber; }));
}

KryCallbackId AddCallback(KryBaseUnknown* iSubscriber, KryCallbackSource* iSource, KryCallbackEvent iEvent,
                          KryCallback iCallback) {
    // One counter serves all sources, so an id handed to another source does not match a
    // registration there.
    static std::atomic<KryCallbackId> lastId{kNoCallback};
    if (!iSubscriber || !iSource || !iCallback)
        return kNoCallback;

    // Clearing out after the dead here keeps the list from growing with subscribers that come and go.
    while (iSource->m_callbacks.RemoveFirst([](const auto& iEntry) { return !iEntry.subscriber; })) {
    }
    const KryCallbackId id = ++lastId;
    // ForEach copies each entry that it visits; sharing the function spares copying its captures.
    iSource->m_callbacks.Append({id, iEvent, iSubscriber, std::make_shared<const KryCallback>(std::move(iCallback))});
    return id;
}

void RemoveCallback(KryCallbackSource* iSource, KryCallbackId iId) {
    if (iSource)
        iSource->m_callbacks.RemoveFirst([iId](const auto& iEntry) { return iEntry.id == iId; });
}
