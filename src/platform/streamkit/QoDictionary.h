#pragma once

#include "platform/mathcore/KryMathVector.h"
#include "platform/objkit/QoOpt.h"
#include "platform/streamkit/KryBexProperties.h"
#include "platform/streamkit/QoBoxer.h"

KRY_DECLARE_BOXING(KryMathVector);

/// Settings by key, each of a boxable type. No type stands in for another: 1 is an int, and only 1.0 is a double.
class QoDictionary : public KryBexProperties {
public:
    /// Adds or replaces.
    template <KryBoxable T>
    void Set(const KryUnicodeString& iKey, const T& iValue) {
        SetProperty(iKey, QoBoxer<T>::Box(iValue));
    }

    void Set(const KryUnicodeString& iKey, const char* iText) { Set(iKey, KryUnicodeString(iText)); }
    void Set(const KryUnicodeString& iKey, const KryBaseUnknown_var& iBoxedValue) { SetProperty(iKey, iBoxedValue); }

    bool Has(const KryUnicodeString& iKey) const { return GetProperty(iKey) != NULL_var; }

    /// Empty when the key is absent or holds another type.
    template <KryBoxable T>
    QoOpt<T> Find(const KryUnicodeString& iKey) const {
        const T* const value = QoBoxer<T>::Peek(GetProperty(iKey));
        return value ? QoOpt<T>(*value) : QoOpt<T>();
    }

    /// An absent key, or one that holds another type, is a fatal assertion.
    template <KryBoxable T>
    T Get(const KryUnicodeString& iKey) const {
        return *Find<T>(iKey);
    }
};
