/*
 * Watches a value and sends it once per press of a button. Each state change of the device
 * compares the button with its last known state, and only a change from up to down reads the value
 * and dispatches it.
 */
#pragma once

#include "platform/devcore/gestures/QoGestureWatch.h"

template <class Value>
struct QoGestureTapEvt {
    QoTicks timestamp;
    Value value;
};

/// Sends the watched value at the moment a button goes down, if there is one.
template <class Value>
class QoGestureTap final : public QoGestureWatch<Value> {
public:
    using Event = QoGestureTapEvt<Value>;

    // A button already down at construction counts as pressed, so it must be released before it
    // can tap.
    QoGestureTap(const QoUnknownPtr<QoDeviceHandle>& iDevice, typename QoGestureWatch<Value>::Reader iReader,
                 QoAtomicID iButton)
        : QoGestureWatch<Value>(iDevice, std::move(iReader)), m_button(iButton), m_pressed(iDevice->Button(iButton)),
          m_subscription(iDevice->StateChanged().Subscribe(this, &QoGestureTap::OnStateChanged)) {}

    QoEventDispatcher<Event>& Events() { return m_events; }

private:
    void OnStateChanged(const QoTicks& iTime) {
        const std::scoped_lock lock(m_mutex);
        const bool wasPressed = std::exchange(m_pressed, this->Device().Button(m_button));
        if (wasPressed || !m_pressed)
            return;
        // Without a value the press is spent: m_pressed is already true, so a value that returns
        // during the hold sends nothing.
        if (const QoOpt<Value> value = this->Context())
            m_events.Dispatch({iTime, *value});
    }

    const QoAtomicID m_button;
    KryMutex m_mutex;
    bool m_pressed;
    QoEventDispatcher<Event> m_events;
    // Declared last, so that the other members exist before the subscription is made and outlast
    // it on destruction.
    QoUnknownPtr<QoEventSubscription> m_subscription;
};
