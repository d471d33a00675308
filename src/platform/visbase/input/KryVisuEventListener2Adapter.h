#pragma once

#include "platform/objkit/KryBaseUnknown.h"

class KryKeybdEvent;
class KryNotification;

/// Base of a viewer's event listeners; it ignores every event. An answer says whether the listener dealt with the
/// event, and never keeps it from the other listeners.
class KryVisuEventListener2Adapter : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryVisuEventListener2Adapter, KryBaseUnknown)

public:
    static constexpr int kIgnored = 0;
    static constexpr int kHandled = 1;

    /// The notification is a KryMouseEvent.
    virtual int OnMouseEvent(KryNotification* /*iEvent*/) { return kIgnored; }
    virtual int KeyboardAction(KryKeybdEvent* /*iEvent*/) { return kIgnored; }
    virtual int DeviceAction(KryNotification* /*iEvent*/) { return kIgnored; }
    virtual int IMEKeyboardAction(KryNotification* /*iEvent*/) { return kIgnored; }
    virtual int TouchAction(KryNotification* /*iEvent*/) { return kIgnored; }
};
