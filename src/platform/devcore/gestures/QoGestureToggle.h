/*
 * Pairs a watched value with an on/off condition. Each state change of the device evaluates the
 * condition again, and an event goes out only when the answer differs from the stored one; a
 * change of the value alone sends nothing.
 */
#pragma once

#include "platform/devcore/gestures/QoGestureWatch.h"

enum class QoToggleState { On = 0, Off = 1 };

template <class Value>
struct QoGestureToggleEvt {
    QoToggleState state;
    QoTicks timestamp;
    Value value;
};

/// A watch that is also on or off, and sends an event at each change. One that starts on sends no event for that.
template <class Value>
class QoGestureToggle final : public QoGestureWatch<Value> {
public:
    using Event = QoGestureToggleEvt<Value>;
    using Condition = std::function<bool(const QoDeviceHandle&)>;

    // m_on takes its first state from m_isOn, which works because m_isOn is declared, and so
    // initialised, before it.
    QoGestureToggle(const QoUnknownPtr<QoDeviceHandle>& iDevice, typename QoGestureWatch<Value>::Reader iReader,
                    Condition iIsOn)
        : QoGestureWatch<Value>(iDevice, std::move(iReader)), m_isOn(std::move(iIsOn)), m_on(m_isOn(*iDevice)),
          m_subscription(iDevice->StateChanged().Subscribe(this, &QoGestureToggle::OnStateChanged)) {}

    QoEventDispatcher<Event>& Events() { return m_events; }

private:
    void OnStateChanged(const QoTicks& iTime) {
        const std::scoped_lock lock(m_mutex);
        const bool on = m_isOn(this->Device());
        // The state counts even when the value is lost: the event then carries a default Value, so
        // listeners still learn of each switch.
        if (std::exchange(m_on, on) != on)
            m_events.Dispatch({on ? QoToggleState::On : QoToggleState::Off, iTime, this->Context().value_or(Value())});
    }

    const Condition m_isOn;
    KryMutex m_mutex;
    bool m_on;
    QoEventDispatcher<Event> m_events;
    QoUnknownPtr<QoEventSubscription> m_subscription;
};
