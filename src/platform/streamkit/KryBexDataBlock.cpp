#include "platform/streamkit/KryBexDataBlock.h"

#include "platform/objkit/KryModeler.h"
#include "platform/streamkit/KryIBexValues.h"
#include "platform/uitools/KryBexEventFactory.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

QO_BIND_BOA(KryIBexIntrospectable, KryBexDataBlock);

KryBexEvent* KryBexDataBlock::PropertiesChanged() {
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<KryBexPropertiesChangedEventArgs, KryBexDataBlock>("PropertiesChanged");
    return event;
}

KryBexDataBlock::KryBexDataBlock(std::vector<KryBexPropertyDescription> iDescriptions)
    : m_descriptions(std::move(iDescriptions)) {
    for (const KryBexPropertyDescription& description : m_descriptions)
        m_values.SetProperty(description.name, description.defaultValue);
}

KryBaseUnknown_var KryBexDataBlock::GetProperty(const KryUnicodeString& iName) const {
    return m_values.GetProperty(iName);
}

HRESULT KryBexDataBlock::SetProperty(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) {
    if (!iValue)
        return E_INVALIDARG;
    KryBexProperties values;
    values.SetProperty(iName, iValue);
    return SetProperties(values);
}

HRESULT KryBexDataBlock::SetProperties(const KryBexProperties& iValues) {
    KryBexProperties changes;
    for (const auto& [name, value] : iValues) {
        if (!Accepts(name, value))
            return E_INVALIDARG;
        if (!qoCast<KryIBexValues>(value)->Equals(GetProperty(name)))
            changes.SetProperty(name, value);
    }
    if (changes.IsEmpty())
        return S_FALSE;

    for (const auto& [name, value] : changes)
        m_values.SetProperty(name, value);
    const auto args = qoMake<KryBexPropertiesChangedEventArgs>(std::move(changes));
    KryBexSingleEventPathBuilder(m_handlers).Dispatch(this, args.Get());
    return S_OK;
}

bool KryBexDataBlock::Accepts(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) const {
    const auto description = std::ranges::find(m_descriptions, iName, &KryBexPropertyDescription::name);
    const KryIBexValues* const box = qoCast<KryIBexValues>(iValue.Get());
    return description != m_descriptions.end() && box && description->type == box->GetType();
}
