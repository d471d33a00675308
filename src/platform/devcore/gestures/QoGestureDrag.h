#pragma once

#include "platform/devcore/gestures/QoGestureWatch.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

enum class QoDragState {
    Begin = 1,
    End = 2,    ///< the button was released
    Cancel = 3, ///< the value was lost
};

template <class Value>
struct QoGestureDragEvt {
    QoDragState state;
    QoTicks timestamp;
    Value value; ///< when it was lost, the last one

    bool Begins() const { return state == QoDragState::Begin; }
    bool Ends() const { return !Begins(); }
};

/// Begins when a button goes down while the watch has a value, and ends with either.
///
/// Context answers between drags too: a step that finds a whole drag in its queue still has a value to start from.
template <class Value>
class QoGestureDrag final : public QoGestureWatch<Value> {
public:
    using Event = QoGestureDragEvt<Value>;

    QoGestureDrag(const QoUnknownPtr<QoDeviceHandle>& iDevice, typename QoGestureWatch<Value>::Reader iReader,
                  QoAtomicID iButton)
        : QoGestureWatch<Value>(iDevice, std::move(iReader)), m_button(iButton), m_pressed(iDevice->Button(iButton)),
          m_subscription(iDevice->StateChanged().Subscribe(this, &QoGestureDrag::OnStateChanged)) {}

    /// The time of the update that Context stems from.
    QoOpt<QoTicks> Timestamp() const {
        if (!this->Context())
            return {};
        return this->Device().Hardware().LastUpdateTime();
    }

    QoEventDispatcher<Event>& Events() { return m_events; }

private:
    void OnStateChanged(const QoTicks& iTime) {
        const std::scoped_lock lock(m_mutex);
        const bool wasPressed = std::exchange(m_pressed, this->Device().Button(m_button));
        const QoOpt<Value> value = this->Context();
        if (value)
            m_lastValue = *value;

        const bool dragging = m_pressed && value && (m_dragging || !wasPressed);
        if (std::exchange(m_dragging, dragging) == dragging)
            return;
        const QoDragState ending = m_pressed ? QoDragState::Cancel : QoDragState::End;
        m_events.Dispatch({dragging ? QoDragState::Begin : ending, iTime, m_lastValue});
    }

    const QoAtomicID m_button;
    KryMutex m_mutex;
    bool m_pressed;
    bool m_dragging = false;
    Value m_lastValue;
    QoEventDispatcher<Event> m_events;
    QoUnknownPtr<QoEventSubscription> m_subscription;
};
