#pragma once

#include "platform/ifacekit/stylus/QoIStylusDeviceEditor.h"

class QoAnalogEvtArgs;
class QoButtonEvtArgs;
class QoSUIEntityEvtArgs;
class QoTrackerEvtArgs;

/// Follows the stylus events for one gesture of an editor.
///
/// For each event the stylus device calls BeginEvent, the handler of the event's kind, the editors' actions, and then
/// EndEvent.
class QoGestureRecognizer : public KryBaseUnknown {
    KRY_DECLARE_CLASS(QoGestureRecognizer, KryBaseUnknown)

public:
    /// Only an active recognizer is told of events.
    bool IsActive() const { return m_active; }
    void Activate() { m_active = true; }
    void Deactivate() { m_active = false; }

    virtual void BeginEvent() { m_state = QoGestureRecognizerState::Possible; }
    virtual void OnButtonEvent(KryBaseUnknown* /*iSender*/, const QoButtonEvtArgs& /*iArgs*/) {}
    virtual void OnAnalogEvent(KryBaseUnknown* /*iSender*/, const QoAnalogEvtArgs& /*iArgs*/) {}
    virtual void OnTrackerEvent(KryBaseUnknown* /*iSender*/, const QoTrackerEvtArgs& /*iArgs*/) {}
    virtual void OnSUIEntityEvent(KryBaseUnknown* /*iSender*/, const QoSUIEntityEvtArgs& /*iArgs*/) {}
    virtual void EndEvent() { m_state = QoGestureRecognizerState::Possible; }

    /// Possible between events.
    QoGestureRecognizerState RecognizerState() const { return m_state; }
    /// Whether the event being dispatched is part of the gesture.
    bool IsTriggered() const { return m_state != QoGestureRecognizerState::Possible; }
    /// Whether the gesture has begun and not ended.
    bool IsInProgress() const { return m_inProgress; }

    /// What the editor offers for this kind of gesture in its present state.
    virtual QoEditorAction ActionOf(QoIStylusDeviceEditor& ioEditor) const = 0;

protected:
    /// Begins or ends the gesture; nothing when it already is as asked.
    void SetInProgress(bool iInProgress) {
        if (std::exchange(m_inProgress, iInProgress) != iInProgress)
            m_state = iInProgress ? QoGestureRecognizerState::Began : QoGestureRecognizerState::Ended;
    }
    void SetChanged() { m_state = QoGestureRecognizerState::Changed; }

private:
    bool m_active = false;
    bool m_inProgress = false;
    QoGestureRecognizerState m_state = QoGestureRecognizerState::Possible;
};
