/*
 * Answers interface requests for a component in two stages: first by its own class and bases, then
 * by the bindings registered under their names. A request made through an adapter is first led
 * back to the component, so every part gives the same answers. Adapters are made on demand and
 * kept in a list that the component owns.
 */
#include "platform/objkit/KryBaseUnknown.h"

#include "platform/objkit/KryClassEntry.h"

struct KryBaseUnknown::Adapter {
    const KryBinding* binding;
    std::unique_ptr<KryBaseUnknown> object;
    std::unique_ptr<Adapter> next;
};

KryBaseUnknown::KryBaseUnknown() = default;

// The adapters are not copied; the new object makes its own when asked.
KryBaseUnknown::KryBaseUnknown(const KryBaseUnknown& iOther) : QoRefCounted(iOther) {}

// Defined here because destroying m_adapters needs the complete Adapter.
KryBaseUnknown::~KryBaseUnknown() = default;

const KryMetaClass& KryBaseUnknown::MetaObject() {
    static const KryMetaClass& meta = KryMetaClass::Declare("KryBaseUnknown", kIID, nullptr, "Kry");
    return meta;
}

const KryMetaClass& KryBaseUnknown::GetMetaObject() const {
    return MetaObject();
}

bool KryBaseUnknown::Supports(const GUID& iIID) const {
    return GetImpl()->GetMetaObject().IsAKindOf(iIID) || FindBinding(iIID);
}

KryBaseUnknown* KryBaseUnknown::FindInterface(const GUID& iIID) const {
    KryBaseUnknown* const component = GetImpl();
    if (component->GetMetaObject().IsAKindOf(iIID))
        return component;
    const KryBinding* const binding = FindBinding(iIID);
    return binding ? component->AdapterFor(*binding) : nullptr;
}

HRESULT KryBaseUnknown::QueryInterface(const GUID& iIID, void** oInterface) const {
    if (!oInterface)
        return E_INVALIDARG;
    *oInterface = qoRetain(FindInterface(iIID)).Detach();
    return *oInterface ? S_OK : E_NOINTERFACE;
}

const KryBinding* KryBaseUnknown::FindBinding(const GUID& iIID) const {
    // Walking from the exact class to the root lets a derived class's binding win over its base's;
    // within one class the earliest wins.
    for (const KryMetaClass* meta = &GetImpl()->GetMetaObject(); meta; meta = meta->GetBase()) {
        for (const KryBinding& binding : meta->m_entry->bindings) {
            if (binding.interface->IsAKindOf(iIID))
                return &binding;
        }
    }
    return nullptr;
}

KryBaseUnknown* KryBaseUnknown::AdapterFor(const KryBinding& iBinding) {
    // Comparing bindings rather than ids lets one adapter serve an interface and its bases.
    for (const Adapter* adapter = m_adapters.get(); adapter; adapter = adapter->next.get()) {
        if (adapter->binding == &iBinding)
            return adapter->object.get();
    }
    KryBaseUnknown* const made = iBinding.factory(this);
    // A factory may answer the component itself, which must not be stored, as it would then own
    // itself.
    if (made != this) {
        made->m_whole = this;
        m_adapters.reset(new Adapter{&iBinding, std::unique_ptr<KryBaseUnknown>(made), std::move(m_adapters)});
    }
    return made;
}
