/*
 * Keeps the tracking event in a function-local static, so even concurrent first calls create it
 * just once.
 */
#include "platform/ifacekit/scenarios/QoSUIProtectedScenarioEvents.h"

#include "platform/uitools/KryBexEventArgs.h"
#include "platform/uitools/KryBexEventFactory.h"

KryBexEvent* QoSUIProtectedScenarioEvents::QoSUITrackingStarted() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<KryBexEventArgs, QoSUIProtectedScenarioEvents>("QoSUITrackingStarted");
    return event;
}
