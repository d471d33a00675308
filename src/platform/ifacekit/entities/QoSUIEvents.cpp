/*
 * Creates the entity event on the first call and hands out the same pointer from then on.
 */
#include "platform/ifacekit/entities/QoSUIEvents.h"

#include "platform/ifacekit/entities/QoISUIEntity.h"
#include "platform/uitools/KryBexEventFactory.h"

KryBexEvent* QoSUIEvents::SUIEntityUpdated() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<QoSUIEntityEvtArgs, QoISUIEntity>("SUIEntityUpdated");
    return event;
}
