#pragma once

#include "platform/objkit/Check.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/threadkit/KryMutex.h"

#include <functional>
#include <memory>
#include <vector>

/// A listener hears a QoEventDispatcher for as long as this lives.
class QoEventSubscription : public QoRefCounted {};

/// Hands events of one type to listeners, none of which it keeps alive. Any thread may subscribe or dispatch; listeners
/// are called outside the lock, in the order of subscription.
template <class Event>
class QoEventDispatcher {
public:
    template <class Listener>
    [[nodiscard]] QoUnknownPtr<QoEventSubscription> Subscribe(Listener* iL, void (Listener::*iFn)(const Event&)) {
        QO_ASSERT(iL);
        QO_ASSERT(iFn);
        const auto subscription = qoMake<MethodSubscription<Listener>>(iL, iFn);
        Append(subscription.Get());
        return subscription;
    }

    void Dispatch(const Event& iEvent) const {
        const std::shared_ptr<const List> subscriptions = Snapshot();
        if (!subscriptions)
            return;
        for (const QoWeakPtr<Subscription>& entry : *subscriptions) {
            if (const auto subscription = entry.Lock())
                subscription->Call(iEvent);
        }
    }

private:
    class Subscription : public QoEventSubscription {
    public:
        virtual void Call(const Event& iEvent) const = 0;
    };

    template <class Listener>
    class MethodSubscription final : public Subscription {
    public:
        using Method = void (Listener::*)(const Event&);

        MethodSubscription(Listener* iListener, Method iMethod) : m_listener(iListener), m_method(iMethod) {}

        void Call(const Event& iEvent) const override {
            if (const auto listener = m_listener.Lock())
                std::invoke(m_method, listener.Get(), iEvent);
        }

    private:
        QoWeakPtr<Listener> m_listener;
        Method m_method;
    };

    using List = std::vector<QoWeakPtr<Subscription>>;

    void Append(Subscription* iSubscription) {
        const std::scoped_lock lock(m_mutex);
        List subscriptions = m_subscriptions ? *m_subscriptions : List();
        std::erase_if(subscriptions, [](const QoWeakPtr<Subscription>& iEntry) { return !iEntry; });
        subscriptions.emplace_back(iSubscription);
        m_subscriptions = std::make_shared<const List>(std::move(subscriptions));
    }

    std::shared_ptr<const List> Snapshot() const {
        const std::scoped_lock lock(m_mutex);
        return m_subscriptions;
    }

    mutable KryMutex m_mutex;
    /// Replaced, never changed, so that a dispatch need not copy it.
    std::shared_ptr<const List> m_subscriptions;
};
