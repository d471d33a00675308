#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/streamkit/KryIBexIntrospectable.h"
#include "platform/streamkit/QoBoxer.h"

/// The name of a property together with the type of its values, which saves boxing them by hand.
template <class T>
struct KryBexPropertyKey {
    using Value = T;

    const char* name;

    /// Empty for a null object, and for one without such a property.
    QoOpt<T> Read(const KryIBexIntrospectable_var& iObject) const {
        T value{};
        if (!iObject || FAILED(QoBoxer<T>::Unbox(iObject->GetProperty(name), value)))
            return {};
        return value;
    }

    HRESULT Write(const KryIBexIntrospectable_var& iObject, const T& iValue) const {
        return iObject ? iObject->SetProperty(name, QoBoxer<T>::Box(iValue)) : E_INVALIDARG;
    }
};
