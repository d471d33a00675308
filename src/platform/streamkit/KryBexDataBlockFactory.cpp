/*
 * Collects property descriptions, checking each as it is added, and creates settings blocks from
 * them.
 */
#include "platform/streamkit/KryBexDataBlockFactory.h"

#include "platform/streamkit/KryIBexValues.h"

HRESULT KryBexDataBlockFactory::AddProperty(const KryUnicodeString& iName, const KryUnicodeString& iType, int iAccess,
                                            const KryUnicodeString& iLabel, const KryBaseUnknown_var& iDefaultValue,
                                            int iIsVisible, int iIsAdvanced, const KryUnicodeString& iHelp) {
    const bool isTaken =
        std::ranges::find(m_descriptions, iName, &KryBexPropertyDescription::name) != m_descriptions.end();
    const KryIBexValues* const box = qoCast<KryIBexValues>(iDefaultValue.Get());
    // The test for a null box must precede the call on it; it also refuses a property without a
    // default. A refused property leaves the list unchanged.
    if (isTaken || !box || iType != box->GetType())
        return E_INVALIDARG;
    m_descriptions.push_back({iName, iType, iAccess, iLabel, iDefaultValue, iIsVisible, iIsAdvanced, iHelp});
    return S_OK;
}

QoUnknownPtr<KryBexDataBlock> KryBexDataBlockFactory::CreateDataBlock() const {
    // The block gets its own copy of the descriptions, so the factory can create several blocks,
    // and properties added later appear only in blocks created after that.
    return qoAdopt(new KryBexDataBlock(m_descriptions));
}
