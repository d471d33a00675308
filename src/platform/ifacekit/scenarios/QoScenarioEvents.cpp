/*
 * Ties the event to QoScenarioEvtArgs when first asked for it, then returns the stored pointer.
 */
#include "platform/ifacekit/scenarios/QoScenarioEvents.h"

#include "platform/uitools/KryBexEventFactory.h"

KryBexEvent* QoScenarioEvents::QoScenarioChanged() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoScenarioEvtArgs, QoScenarioEvents>("QoScenarioChanged");
    return event;
}
