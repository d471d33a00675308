/*
 * Buffers toggle events under one mutex, so that OnEvt can append on the raising thread while
 * another thread polls.
 */
#include "navigation/devices/QoEventQueue.h"

QoUnknownPtr<QoEventQueue<QoGestureToggleEvt<bool>>> QoEventQueue<QoGestureToggleEvt<bool>>::Create() {
    return qoAdopt(new QoEventQueue);
}

QoUnknownPtr<QoEventQueue<QoGestureToggleEvt<bool>>>
QoEventQueue<QoGestureToggleEvt<bool>>::Create(const QoUnknownPtr<QoGestureToggle<bool>>& iObservable) {
    QoUnknownPtr<QoEventQueue> queue = Create();
    queue->Observe(iObservable);
    return queue;
}

void QoEventQueue<QoGestureToggleEvt<bool>>::Observe(const QoUnknownPtr<QoGestureToggle<bool>>& iObservable) {
    if (!QO_CHECK(iObservable))
        return;
    const std::scoped_lock lock(m_mutex);
    // Tested under the lock, so that of two concurrent calls only one subscribes; a later call
    // leaves the first subscription in place.
    if (!QO_CHECK(!m_cb))
        return;
    m_cb = iObservable->Events().Subscribe(this, &QoEventQueue::OnEvt);
    QO_CHECK(m_cb);
}

QoOpt<QoGestureToggleEvt<bool>> QoEventQueue<QoGestureToggleEvt<bool>>::PollNextEvent() {
    const std::scoped_lock lock(m_mutex);
    // Doesn't wait: an empty result means that no event is queued.
    if (m_events.empty())
        return {};
    // Copied before the pop, which destroys the element.
    const Event event = m_events.front();
    m_events.pop_front();
    return event;
}

void QoEventQueue<QoGestureToggleEvt<bool>>::OnEvt(const Event& iEvent) {
    const std::scoped_lock lock(m_mutex);
    m_events.push_back(iEvent);
}
