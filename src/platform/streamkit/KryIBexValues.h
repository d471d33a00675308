#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// A boxed value: a constant of any type that can be passed as a component.
class KryIBexValues : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIBexValues, KryBaseUnknown)

public:
    /// Non-zero when the other is a box of the same type with an equal value.
    virtual int Equals(const KryBaseUnknown_var& iOther) const = 0;
    /// The name of the value's type.
    virtual const char* GetType() const = 0;
};

using KryIBexValues_var = KryVar<KryIBexValues>;
