/*
 * Ties a handler's registration to the lifetime of a movable object. Construction picks, at
 * compile time, the add operation that the source offers, and on success stores a closure that
 * undoes it. An empty closure means that there is nothing to undo. Reset, the destructor and
 * assignment run a stored closure once at most, and it does nothing when the source has died
 * before.
 */
#pragma once

#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <functional>

/// Keeps a handler on a source's event for as long as it lives itself. It holds the source weakly.
///
/// A source is any counted object with AddHandler, AddEventHandler, AddDeviceEventHandler or AddScenarioEventHandler
/// and the matching Remove operation.
class KryBexSubscription {
public:
    KryBexSubscription() = default;

    /// Stays empty when the source is null or refuses the handler.
    template <class Source>
    KryBexSubscription(Source* iSource, KryBexEvent* iEvent, const QoUnknownPtr<KryBexEventHandler>& iHandler,
                       int iOption = kDefaultHandlerOption) {
        // A refused handler leaves m_remove empty, so that nothing is removed later that was not
        // added here.
        if (!iSource || !Add(*iSource, iEvent, iHandler.Get(), iOption))
            return;
        // The closure holds a reference to the handler, but the event only as a bare pointer.
        m_remove = [weakSource = QoWeakPtr<Source>(iSource), iEvent, iHandler] {
            if (Source* const source = weakSource.Get())
                Remove(*source, iEvent, iHandler.Get());
        };
    }

    template <class Source>
    KryBexSubscription(const QoUnknownPtr<Source>& iSource, KryBexEvent* iEvent,
                       const QoUnknownPtr<KryBexEventHandler>& iHandler, int iOption = kDefaultHandlerOption)
        : KryBexSubscription(iSource.Get(), iEvent, iHandler, iOption) {}

    // A moved-from std::function may still hold its target; the exchange empties it, so that only
    // one of the two removes the handler.
    KryBexSubscription(KryBexSubscription&& iOther) noexcept : m_remove(std::exchange(iOther.m_remove, nullptr)) {}

    // The parameter leaves with the old closure and removes the old handler as it dies, after the
    // new one has been taken over.
    KryBexSubscription& operator=(KryBexSubscription iOther) noexcept {
        m_remove.swap(iOther.m_remove);
        return *this;
    }

    ~KryBexSubscription() { Reset(); }

    explicit operator bool() const { return m_remove != nullptr; }

    /// Removes the handler now.
    void Reset() {
        // The member is emptied before the call, so a Reset from within the removal finds nothing
        // to run again.
        if (const std::function<void()> remove = std::exchange(m_remove, nullptr))
            remove();
    }

private:
    template <class Source>
    static bool Add(Source& iSource, KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) {
        // The first operation that compiles wins, so a source with both AddDeviceEventHandler and
        // AddHandler gets the former. The two-argument forms drop the option.
        if constexpr (requires { iSource.AddDeviceEventHandler(iEvent, iHandler, iOption); })
            return iSource.AddDeviceEventHandler(iEvent, iHandler, iOption);
        else if constexpr (requires { iSource.AddScenarioEventHandler(iEvent, iHandler, iOption); })
            return iSource.AddScenarioEventHandler(iEvent, iHandler, iOption);
        else if constexpr (requires { iSource.AddScenarioEventHandler(iEvent, iHandler); })
            return iSource.AddScenarioEventHandler(iEvent, iHandler);
        else if constexpr (requires { iSource.AddEventHandler(iEvent, iHandler); })
            return iSource.AddEventHandler(iEvent, iHandler);
        else
            return iSource.AddHandler(iEvent, iHandler, iOption);
    }

    template <class Source>
    static void Remove(Source& iSource, KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
        // The order matches that of Add, so that the removal reaches the same registry as the
        // registration.
        if constexpr (requires { iSource.RemoveDeviceEventHandler(iEvent, iHandler); })
            iSource.RemoveDeviceEventHandler(iEvent, iHandler);
        else if constexpr (requires { iSource.RemoveScenarioEventHandler(iEvent, iHandler); })
            iSource.RemoveScenarioEventHandler(iEvent, iHandler);
        else if constexpr (requires { iSource.RemoveEventHandler(iEvent, iHandler); })
            iSource.RemoveEventHandler(iEvent, iHandler);
        else
            iSource.RemoveHandler(iEvent, iHandler);
    }

    std::function<void()> m_remove;
};
