/*
 * Creates each event of a device handle at the first call of its function and returns that same
 * event from then on. The button, analog and tracker arguments call these functions when
 * constructed, so their event exists by then.
 */
#include "platform/devcore/QoDeviceHandleEvents.h"

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/uitools/KryBexEventFactory.h"

KryBexEvent* QoDeviceHandleEvents::QoDeviceButtonUpdated() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoButtonEvtArgs, QoDeviceHandle>("QoDeviceButtonUpdated");
    return event;
}

KryBexEvent* QoDeviceHandleEvents::QoDeviceAnalogUpdated() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoAnalogEvtArgs, QoDeviceHandle>("QoDeviceAnalogUpdated");
    return event;
}

KryBexEvent* QoDeviceHandleEvents::QoDeviceTrackerUpdated() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoTrackerEvtArgs, QoDeviceHandle>("QoDeviceTrackerUpdated");
    return event;
}

// Its arguments are of the base class, whose change tells an unplugging from an update.
KryBexEvent* QoDeviceHandleEvents::QoDeviceChanged() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoDeviceHandleEvtArgs, QoDeviceHandle>("QoDeviceChanged");
    return event;
}
