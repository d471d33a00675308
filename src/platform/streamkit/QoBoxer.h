#pragma once

#include "platform/streamkit/KryIBexValues.h"
#include "platform/syskit/KryUnicodeString.h"

/// The name under which a type is boxed; see KRY_DECLARE_BOXING.
template <class T>
inline constexpr const char* kBoxedTypeName = nullptr;

template <class T>
concept KryBoxable = kBoxedTypeName<T>
!= nullptr;

/// The box of a T.
template <class T>
class QoBoxer final : public KryIBexValues {
    static_assert(KryBoxable<T>, "The type needs a KRY_DECLARE_BOXING line.");

public:
    static KryBaseUnknown_var Box(const T& iValue) { return qoAdopt(new QoBoxer(iValue)); }

    /// E_FAIL, with the value left alone, for anything but a box of exactly this type.
    static HRESULT Unbox(const KryBaseUnknown_var& iBox, T& oValue) {
        const T* const value = Peek(iBox);
        if (!value)
            return E_FAIL;
        oValue = *value;
        return S_OK;
    }

    /// The value inside a box of exactly this type, or null.
    static const T* Peek(const KryBaseUnknown_var& iBox) {
        const QoBoxer* const box = qoCast<QoBoxer>(iBox.Get());
        return box ? &box->m_value : nullptr;
    }

    int Equals(const KryBaseUnknown_var& iOther) const override {
        const T* const other = Peek(iOther);
        if constexpr (std::equality_comparable<T>)
            return other && *other == m_value;
        else
            return other == &m_value;
    }

    const char* GetType() const override { return kBoxedTypeName<T>; }

private:
    explicit QoBoxer(const T& iValue) : m_value(iValue) {}

    T m_value;
};

/// Makes a copyable type boxable, as `KryBoxingOf<Type>`.
#define KRY_DECLARE_BOXING(Type)                                                                                       \
    template <>                                                                                                        \
    inline constexpr const char* kBoxedTypeName<Type> = #Type;                                                         \
    using KryBoxingOf##Type = QoBoxer<Type>

KRY_DECLARE_BOXING(int);
KRY_DECLARE_BOXING(double);
KRY_DECLARE_BOXING(KryUnicodeString);
KRY_DECLARE_BOXING(KryListOfKryUnicodeString);
