#pragma once

#include "platform/objkit/Check.h"
#include "platform/objkit/KryMetaClass.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/objkit/Result.h"

#include <memory>

struct KryBinding;

/// Root of all components and interfaces: counting, class tests by name, and look-up of interfaces.
class KryBaseUnknown : public QoRefCounted {
public:
    static constexpr GUID kIID = GUID::FromName("KryBaseUnknown");

    KryBaseUnknown();
    KryBaseUnknown(const KryBaseUnknown& iOther);
    KryBaseUnknown& operator=(const KryBaseUnknown&) { return *this; }
    ~KryBaseUnknown() override;

    static const KryMetaClass& MetaObject();
    virtual const KryMetaClass& GetMetaObject() const;

    /// The exact class name. An adapter answers the name of its interface.
    const char* IsA() const { return GetMetaObject().GetName(); }
    bool IsAKindOf(std::string_view iClassName) const { return GetMetaObject().IsAKindOf(iClassName); }

    /// The component itself, also when asked through one of its adapters or extensions.
    KryBaseUnknown* GetImpl() const { return static_cast<KryBaseUnknown*>(m_whole); }
    bool IsEqual(const KryBaseUnknown* iOther) const { return iOther && iOther->GetImpl() == GetImpl(); }

    /// Whether QueryInterface would succeed. It makes no adapter.
    bool Supports(const GUID& iIID) const;

    /// The interface without an added reference, or null. The first request makes its adapter, on the owner's thread.
    KryBaseUnknown* FindInterface(const GUID& iIID) const;

    /// Stores the interface with an added reference, or null and E_NOINTERFACE.
    HRESULT QueryInterface(const GUID& iIID, void** oInterface) const;

    template <class Interface>
    HRESULT QueryInterface(Interface*& oInterface) const {
        void* found = nullptr;
        const HRESULT result = QueryInterface(Interface::kIID, &found);
        oInterface = static_cast<Interface*>(static_cast<KryBaseUnknown*>(found));
        return result;
    }

private:
    struct Adapter;

    const KryBinding* FindBinding(const GUID& iIID) const;
    KryBaseUnknown* AdapterFor(const KryBinding& iBinding);

    std::unique_ptr<Adapter> m_adapters;
};

/// A handle on an interface. Made from any component or handle, it asks that object for the interface, and is null when
/// the object does not answer it.
template <class Interface>
class KryVar : public QoUnknownPtr<Interface> {
public:
    KryVar() = default;
    KryVar(std::nullptr_t) {}

    template <std::derived_from<KryBaseUnknown> U>
    KryVar(U* iObject) : QoUnknownPtr<Interface>(Narrow(iObject)) {}

    template <class U>
        requires std::derived_from<U, KryBaseUnknown> KryVar(const QoUnknownPtr<U>& iObject) : KryVar(iObject.Get()) {}

    private:
        template <class U>
        static Interface* Narrow(U* iObject) {
            if constexpr (std::convertible_to<U*, Interface*>)
                return iObject;
            else
                return iObject ? static_cast<Interface*>(iObject->FindInterface(Interface::kIID)) : nullptr;
        }
};

using KryBaseUnknown_var = KryVar<KryBaseUnknown>;

inline constexpr std::nullptr_t NULL_var = nullptr;

/// The component behind an object or interface, when it is a T; otherwise null.
template <class T>
T* qoCast(const KryBaseUnknown* iObject) {
    return iObject ? dynamic_cast<T*>(iObject->GetImpl()) : nullptr;
}

template <class T, class U>
QoUnknownPtr<T> qoCast(const QoUnknownPtr<U>& iObject) {
    if constexpr (std::derived_from<U, KryBaseUnknown>)
        return qoRetain(qoCast<T>(iObject.Get()));
    else
        return qoRetain(dynamic_cast<T*>(iObject.Get()));
}

#define KRY_DECLARE_META(Class, Base, framework, ...)                                                                  \
public:                                                                                                                \
    static constexpr GUID kIID = __VA_ARGS__;                                                                          \
    static constexpr const char* ClassName() {                                                                         \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    static constexpr const GUID& ClassId() {                                                                           \
        return kIID;                                                                                                   \
    }                                                                                                                  \
    static const KryMetaClass& MetaObject() {                                                                          \
        static const KryMetaClass& meta = KryMetaClass::Declare(#Class, kIID, &Base::MetaObject(), framework);         \
        return meta;                                                                                                   \
    }                                                                                                                  \
    const KryMetaClass& GetMetaObject() const override {                                                               \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:

/// First line of a class of the library: declares it to the object modeler.
#define QO_DECLARE_CLASS(Class, Base) KRY_DECLARE_META(Class, Base, "Pelorn", GUID::FromName(#Class))

/// First line of a class of the platform layer.
#define KRY_DECLARE_CLASS(Class, Base) KRY_DECLARE_META(Class, Base, "Kry", GUID::FromName(#Class))

/// First line of an interface, whose id is then `Interface::kIID`. By custom it is followed, after the class, by
/// `using Interface_var = KryVar<Interface>;`.
#define QO_DECLARE_INTERFACE(Interface, Base) KRY_DECLARE_CLASS(Interface, Base)

/// First line of an interface of the library that has a published id, given as its high and low 64 bits.
#define QO_DECLARE_INTERFACE_WITH_ID(Interface, Base, high, low)                                                       \
    KRY_DECLARE_META(Interface, Base, "Pelorn", GUID{high, low})
