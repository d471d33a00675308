#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

/// An object whose properties are read and written by name, as boxed values.
class KryIBexIntrospectable : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIBexIntrospectable, KryBaseUnknown)

public:
    /// Null for an unknown name.
    virtual KryBaseUnknown_var GetProperty(const KryUnicodeString& iName) const = 0;
    /// E_INVALIDARG for an unknown name or a value of another type; S_FALSE when the property has that value already.
    virtual HRESULT SetProperty(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) = 0;
};

using KryIBexIntrospectable_var = KryVar<KryIBexIntrospectable>;
