#pragma once

#include "platform/devcore/QoEventDispatcher.h"
#include "platform/objkit/QoOpt.h"

#include <deque>
#include <type_traits>

template <class Value>
struct QoGestureToggleEvt;

/// Collects the events of one gesture, on whichever thread they happen, until a step polls them. Releasing the queue
/// ends its subscription.
///
/// The device layer gives the queues of drags, taps and valued toggles. The queue of on/off toggles is not among them:
/// whoever uses one declares it.
template <class Event>
class QoEventQueue final : public QoRefCounted {
    static_assert(!std::is_same_v<Event, QoGestureToggleEvt<bool>>, "the queue of on/off toggles is not given here");

public:
    static QoUnknownPtr<QoEventQueue> Create() { return qoAdopt(new QoEventQueue); }

    template <class Gesture>
    static QoUnknownPtr<QoEventQueue> Create(const QoUnknownPtr<Gesture>& iObservable) {
        auto queue = Create();
        queue->Observe(iObservable);
        return queue;
    }

    /// A queue observes one gesture at most.
    template <class Gesture>
    void Observe(const QoUnknownPtr<Gesture>& iObservable) {
        if (!QO_CHECK(iObservable))
            return;
        const std::scoped_lock lock(m_mutex);
        if (!QO_CHECK(!m_cb))
            return;
        m_cb = iObservable->Events().Subscribe(this, &QoEventQueue::OnEvt);
        QO_CHECK(m_cb);
    }

    /// Takes the oldest event.
    QoOpt<Event> PollNextEvent() {
        const std::scoped_lock lock(m_mutex);
        if (m_events.empty())
            return {};
        const Event event = m_events.front();
        m_events.pop_front();
        return event;
    }

private:
    QoEventQueue() = default;

    void OnEvt(const Event& iEvent) {
        const std::scoped_lock lock(m_mutex);
        m_events.push_back(iEvent);
    }

    KryMutex m_mutex;
    std::deque<Event> m_events;
    QoUnknownPtr<QoEventSubscription> m_cb;
};
