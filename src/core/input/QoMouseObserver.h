#pragma once

class KryNotification;

/// A behaviour that the viewer's mouse drives, through a QoMouseListener.
class QoMouseObserver {
public:
    /// @param iNotification a KryMouseEvent
    /// @return the listener's answer to the viewer
    virtual int OnMouseNotification(KryNotification* iNotification) = 0;

protected:
    ~QoMouseObserver() = default;
};
