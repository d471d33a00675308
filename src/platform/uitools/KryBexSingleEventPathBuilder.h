#pragma once

#include "platform/uitools/KryBexEventHandlersSupport.h"

/// Carries an event to the handlers of one store: synchronously, re-entrantly and without allocating.
///
/// A handler added during a dispatch waits for the next one; one that is removed is not called any more. The dispatch
/// ends when the store is destroyed.
class KryBexSingleEventPathBuilder {
public:
    explicit KryBexSingleEventPathBuilder(KryBexEventHandlersSupport& iStore) : m_store(&iStore) {}
    /// A null store is one without handlers.
    explicit KryBexSingleEventPathBuilder(KryBexEventHandlersSupport* iStore) : m_store(iStore) {}

    /// Answers 1, also without handlers; 0 for null arguments or arguments without an event.
    int Dispatch(KryBaseUnknown* iSender, KryBexEventArgs* iArgs) const;

private:
    KryBexEventHandlersSupport* m_store;
};
