#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// Hears from a QoSUITrackingBehaviour, at its step, which elements the trackers have moved.
class QoSUITrackingListener : public QoRefCounted {
public:
    /// Called once for each tracker event since the previous step, in their order.
    virtual void OnTargetUpdated(KryBaseUnknown* const& iTarget) = 0;
};
