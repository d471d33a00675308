#pragma once

#include "platform/uitools/KryCallbackSource.h"

/// Base of the objects whose job is to listen to callback sources. Their callbacks end with them.
class KryEventSubscriber : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryEventSubscriber, KryBaseUnknown)

public:
    KryCallbackId AddCallback(KryCallbackSource* iSource, KryCallbackEvent iEvent, KryCallback iCallback) {
        return ::AddCallback(this, iSource, iEvent, std::move(iCallback));
    }

    static void RemoveCallback(KryCallbackSource* iSource, KryCallbackId iId) { ::RemoveCallback(iSource, iId); }
};
