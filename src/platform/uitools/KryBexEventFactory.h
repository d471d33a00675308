#pragma once

#include "platform/uitools/KryBexEvent.h"

/// Makes events. They outlive their factory, until the process ends, so that objects dying at exit can still raise
/// them.
class KryBexEventFactory {
public:
    /// Thread-safe.
    KryBexEvent* NewEvent(const char* iName, KryBexPropagation iPropagation, const KryMetaClass& iArgsClass,
                          const KryMetaClass& iOwnerClass) const;

    /// A direct event, for its accessor to keep:
    ///
    ///     static KryBexEvent* const event = KryBexEventFactory().NewEvent<QoFooEvtArgs, QoFoo>("QoFooChanged");
    template <class Args, class Owner>
    KryBexEvent* NewEvent(const char* iName) const {
        return NewEvent(iName, KryBexPropagation::Direct, Args::MetaObject(), Owner::MetaObject());
    }
};
