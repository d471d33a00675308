#pragma once

#include "platform/visbase/input/KryVisuEventListener2Adapter.h"

class KryVuzViewer;

/// Receives the keyboard and device events of a viewer, through a QoVisuEventDispatcher.
class QoIVisuEventListener : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIVisuEventListener, KryBaseUnknown)

public:
    virtual int KeyboardAction(KryKeybdEvent* iEvent) = 0;
    virtual int DeviceAction(KryNotification* iEvent) = 0;
};

using QoIVisuEventListener_var = KryVar<QoIVisuEventListener>;

/// A viewer's event listener that holds a QoIVisuEventListener and hands the events to it. Its creator adds it to the
/// viewer; releasing it removes it again.
class QoVisuEventDispatcher final : public KryVisuEventListener2Adapter {
    KRY_DECLARE_CLASS(QoVisuEventDispatcher, KryVisuEventListener2Adapter)

public:
    /// Neither may be null.
    QoVisuEventDispatcher(KryVuzViewer* iVuzViewer, QoIVisuEventListener_var iListener);
    ~QoVisuEventDispatcher() override;

    int KeyboardAction(KryKeybdEvent* iEvent) override { return m_listener->KeyboardAction(iEvent); }
    int DeviceAction(KryNotification* iEvent) override { return m_listener->DeviceAction(iEvent); }

private:
    QoWeakPtr<KryVuzViewer> m_viewer;
    QoIVisuEventListener_var m_listener;
};
