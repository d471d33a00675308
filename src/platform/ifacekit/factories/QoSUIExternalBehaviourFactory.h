#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// A host's source of one behaviour of its own, which a scenario factory asks each time it builds a scenario.
class QoSUIExternalBehaviourFactory : public KryBaseUnknown {
    KRY_DECLARE_CLASS(QoSUIExternalBehaviourFactory, KryBaseUnknown)

public:
    /// A new object that answers QoISUIBehaviour, with a reference for the caller; or null.
    virtual KryBaseUnknown* CreateBehaviour() = 0;
};
