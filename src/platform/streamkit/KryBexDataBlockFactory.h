#pragma once

#include "platform/streamkit/KryBexDataBlock.h"

/// Collects the properties of a settings block, then makes it.
class KryBexDataBlockFactory {
public:
    /// The arguments are the fields of a KryBexPropertyDescription.
    /// E_INVALIDARG for a name that is taken, or a default that is not of the named type.
    HRESULT AddProperty(const KryUnicodeString& iName, const KryUnicodeString& iType, int iAccess,
                        const KryUnicodeString& iLabel, const KryBaseUnknown_var& iDefaultValue, int iIsVisible,
                        int iIsAdvanced, const KryUnicodeString& iHelp);

    /// A new block with every property at its default.
    QoUnknownPtr<KryBexDataBlock> CreateDataBlock() const;

private:
    std::vector<KryBexPropertyDescription> m_descriptions;
};
