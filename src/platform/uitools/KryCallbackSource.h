#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/uitools/KryReentrantList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class KryNotification;

/// The name of something that a source announces. It must be a literal.
using KryCallbackEvent = std::string_view;

/// The cookie of one registration. No two are alike.
using KryCallbackId = std::uint32_t;
inline constexpr KryCallbackId kNoCallback = 0;

/// The notification is null for an event that has nothing to tell.
using KryCallback = std::function<void(KryNotification* iNotification)>;

/// Base of the objects that announce named events to callbacks: viewers, windows, viewpoints.
class KryCallbackSource : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryCallbackSource, KryBaseUnknown)

public:
    KryCallbackSource() = default;
    /// A copy has no subscribers.
    KryCallbackSource(const KryCallbackSource& iOther) : KryBaseUnknown(iOther) {}
    KryCallbackSource& operator=(const KryCallbackSource&) { return *this; }

    /// Calls the event's callbacks in the order of adding. They may add and remove callbacks, and release this object.
    void DispatchCallbacks(KryCallbackEvent iEvent, KryNotification* iNotification = nullptr);

    int GetCallbackCount(KryCallbackEvent iEvent) const;

private:
    friend KryCallbackId AddCallback(KryBaseUnknown*, KryCallbackSource*, KryCallbackEvent, KryCallback);
    friend void RemoveCallback(KryCallbackSource*, KryCallbackId);

    struct Entry {
        KryCallbackId id;
        KryCallbackEvent event;
        QoWeakPtr<KryBaseUnknown> subscriber;
        std::shared_ptr<const KryCallback> callback;
    };

    KryReentrantList<Entry> m_callbacks;
};

/// Has the callback called on each such event until it is removed or the subscriber dies, so it may capture the
/// subscriber by pointer. Answers kNoCallback for a null argument.
KryCallbackId AddCallback(KryBaseUnknown* iSubscriber, KryCallbackSource* iSource, KryCallbackEvent iEvent,
                          KryCallback iCallback);

/// Tolerates a null source and an unknown id.
void RemoveCallback(KryCallbackSource* iSource, KryCallbackId iId);
