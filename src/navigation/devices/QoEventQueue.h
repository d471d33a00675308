#pragma once

#include "platform/devcore/gestures/QoEventQueue.h"
#include "platform/devcore/gestures/QoGestureToggle.h"

#include <deque>

/// Collects the events of one on/off toggle, on whichever thread the device layer raises them, until a navigation's
/// step polls them. Releasing the queue ends its subscription, since the toggle holds it only weakly.
template <>
class QoEventQueue<QoGestureToggleEvt<bool>> final : public QoRefCounted {
public:
    using Event = QoGestureToggleEvt<bool>;

    /// Not subscribed to anything.
    static QoUnknownPtr<QoEventQueue> Create();
    /// Subscribed to the toggle; a null one is reported and leaves the queue unsubscribed.
    static QoUnknownPtr<QoEventQueue> Create(const QoUnknownPtr<QoGestureToggle<bool>>& iObservable);

    /// A queue hears one toggle at most.
    void Observe(const QoUnknownPtr<QoGestureToggle<bool>>& iObservable);

    /// Takes the oldest event.
    QoOpt<Event> PollNextEvent();

private:
    QoEventQueue() = default;

    void OnEvt(const Event& iEvent);

    KryMutex m_mutex;
    std::deque<Event> m_events;
    QoUnknownPtr<QoEventSubscription> m_cb;
};
