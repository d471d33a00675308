/*
 * Subscribes a counting handler to one event of an entity, so that a test can ask how often it has
 * been raised since.
 */
#pragma once

#include "core/entities/QoSUIEntity.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/uitools/KryBexSubscription.h"

/// Counts an entity's events of one kind, by default its updates.
class UpdateCounter {
public:
    explicit UpdateCounter(const QoUnknownPtr<QoSUIEntity>& iEntity,
                           KryBexEvent* iEvent = QoSUIEvents::SUIEntityUpdated())
        : m_subscription(iEntity, iEvent, qoFunctionHandler([this] { ++m_count; })) {}
    UpdateCounter(const UpdateCounter&) = delete;

    int Count() const { return m_count; }

private:
    // Declared before the subscription, so the count is set before the handler can run and is
    // still there when the subscription ends.
    int m_count = 0;
    KryBexSubscription m_subscription;
};
