#pragma once

#include "platform/xmlbase/KryIDOMDocument.h"
#include "platform/xmlbase/KryIXMLSAX2Factory.h"

// Neither has an implementation, so both are always null: no entity is ever fetched, and faults go to the last error.
class KryISAXEntityResolver;
class KryISAXErrorHandler;
using KryISAXEntityResolver_var = KryVar<KryISAXEntityResolver>;
using KryISAXErrorHandler_var = KryVar<KryISAXErrorHandler>;

/// The option of a parse that, with the value "true", also holds a document to the rules of XML namespaces.
inline constexpr const char* kEnableNameSpacesOption = "KryEnableNameSpaces";

/// Parses documents into trees. It also answers KryIXMLSchemaLoader.
///
/// Nothing that a document names is fetched: its schema location and its external DTD are ignored, and an external
/// entity counts as undeclared.
class KryIXMLDOMDocumentBuilder : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIXMLDOMDocumentBuilder, KryBaseUnknown)

public:
    /// E_FAIL, with a null document and a last error, for a text that is not well formed or breaks the preloaded
    /// schema.
    /// @param iOptionValues one for each name, at the same position
    virtual HRESULT Parse(const KryISAXInputSource_var& iSource, KryIDOMDocument_var& oDocument,
                          const KryListOfKryUnicodeString& iOptionNames, const KryListOfKryUnicodeString& iOptionValues,
                          const KryISAXEntityResolver_var& iResolver,
                          const KryISAXErrorHandler_var& iHandler) const = 0;
};

using KryIXMLDOMDocumentBuilder_var = KryVar<KryIXMLDOMDocumentBuilder>;

/// Chooses the one schema against which a builder validates.
class KryIXMLSchemaLoader : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIXMLSchemaLoader, KryBaseUnknown)

public:
    /// E_FAIL, with a last error and no change, for a source that is no schema.
    /// @param iNamespace must be empty
    virtual HRESULT PreloadSchema(const KryUnicodeString& iNamespace, const KryISAXInputSource_var& iSchema) = 0;
    /// Later parses do not validate.
    virtual HRESULT ClearSchemaCache() = 0;
};

using KryIXMLSchemaLoader_var = KryVar<KryIXMLSchemaLoader>;

inline constexpr GUID CLSID_XML4C_DOM = GUID::FromName("CLSID_XML4C_DOM");

/// E_INVALIDARG for any class id but CLSID_XML4C_DOM.
HRESULT CreateKryIXMLDOMDocumentBuilder(KryIXMLDOMDocumentBuilder_var& oBuilder, const GUID& iClassId);
