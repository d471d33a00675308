#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryList.h"
#include "platform/syskit/KryUnicodeString.h"

/// One unit of a scenario's per-frame work.
class QoISUIBehaviour : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIBehaviour, KryBaseUnknown)

public:
    virtual KryUnicodeString GetName() const = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT Deactivate() = 0;
    virtual bool IsActivated() const = 0;
    /// @param iDeltaTime scheduler ticks since the previous frame
    virtual void Step(double iDeltaTime) = 0;
};

using QoISUIBehaviour_var = KryVar<QoISUIBehaviour>;
using KryListPtrQoISUIBehaviour = KryListPtr<QoISUIBehaviour>;
