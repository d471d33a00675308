/*
 * Stores typed property values and tells handlers about those that changed. A write of one
 * property is wrapped into a set and takes the same path as a write of many: Judge() checks each
 * value, the ones that differ are collected, and only if none was refused are they stored and
 * announced in a single event.
 */
#include "platform/streamkit/KryBexDataBlock.h"

#include "platform/objkit/KryModeler.h"
#include "platform/streamkit/KryIBexValues.h"
#include "platform/uitools/KryBexEventFactory.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

QO_BIND_BOA(KryIBexIntrospectable, KryBexDataBlock);

KryBexEvent* KryBexDataBlock::PropertiesChanged() {
    // The event is created on the first call and the same pointer is returned from then on, so
    // handlers and event arguments refer to one event.
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<KryBexPropertiesChangedEventArgs, KryBexDataBlock>("PropertiesChanged");
    return event;
}

KryBexDataBlock::KryBexDataBlock(std::vector<KryBexPropertyDescription> iDescriptions)
    : m_descriptions(std::move(iDescriptions)) {
    // Defaults are stored without Judge() or an event; the factory has already matched their
    // types.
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
    // Every value is judged before any is stored, so that the vetter hears of each one it refuses.
    HRESULT verdict = S_OK;
    KryBexProperties changes;
    for (const auto& [name, value] : iValues) {
        if (const HRESULT hr = Judge(name, value); FAILED(hr)) {
            // The first failure is the one answered; later ones do not replace it.
            if (SUCCEEDED(verdict))
                verdict = hr;
        } else if (!qoCast<KryIBexValues>(value)->Equals(GetProperty(name))) {
            changes.SetProperty(name, value);
        }
    }
    if (FAILED(verdict))
        return verdict;
    // S_FALSE counts as success, so a caller testing with SUCCEEDED() does not see that nothing
    // differed and no event was raised.
    if (changes.IsEmpty())
        return S_FALSE;

    // Storing comes before dispatch, so that a handler calling GetProperty() finds the new values,
    // and before the next statement, which moves the changes away.
    for (const auto& [name, value] : changes)
        m_values.SetProperty(name, value);
    const auto args = qoMake<KryBexPropertiesChangedEventArgs>(std::move(changes));
    KryBexSingleEventPathBuilder(m_handlers).Dispatch(this, args.Get());
    return S_OK;
}

HRESULT KryBexDataBlock::Judge(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) const {
    // An unknown name or a null value is refused here, before the vetter is asked.
    const auto description = std::ranges::find(m_descriptions, iName, &KryBexPropertyDescription::name);
    if (description == m_descriptions.end() || !iValue)
        return E_INVALIDARG;
    // A copy, since the vetter may replace itself.
    if (const Vetter vetter = m_vetter) {
        if (const HRESULT hr = vetter(*description, iValue); FAILED(hr))
            return hr;
    }
    // A value that is no KryIBexValues gives a null box and is refused. SetProperties() counts on
    // this when it calls Equals() on an accepted value without testing the cast.
    const KryIBexValues* const box = qoCast<KryIBexValues>(iValue.Get());
    return box && description->type == box->GetType() ? S_OK : E_INVALIDARG;
}
