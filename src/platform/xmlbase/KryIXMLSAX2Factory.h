#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

#include <string_view>

/// The bytes of a document or a schema, and where they come from.
class KryISAXInputSource : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryISAXInputSource, KryBaseUnknown)

public:
    virtual std::string_view GetContent() const = 0;
    virtual const KryUnicodeString& GetPath() const = 0;
    /// What the caller calls it, for messages.
    virtual const KryUnicodeString& GetName() const = 0;
};

using KryISAXInputSource_var = KryVar<KryISAXInputSource>;

class KryIXMLSAX2Factory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIXMLSAX2Factory, KryBaseUnknown)

public:
    /// Reads the file at once. When it cannot: E_FAIL, a null source and a last error.
    virtual HRESULT CreateInputSourceFromFile(const KryUnicodeString& iPath, const KryUnicodeString& iName,
                                              KryISAXInputSource_var& oSource) const = 0;
};

using KryIXMLSAX2Factory_var = KryVar<KryIXMLSAX2Factory>;

inline constexpr GUID CLSID_XML4C_SAX = GUID::FromName("CLSID_XML4C_SAX");

/// E_INVALIDARG for any class id but CLSID_XML4C_SAX.
HRESULT CreateKryIXMLSAX2Factory(KryIXMLSAX2Factory_var& oFactory, const GUID& iClassId);
