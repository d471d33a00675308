/*
 * Parses sources with libxml2 into trees, optionally validates them, and wraps the accepted ones
 * as DOM documents. ReadTree serves documents and schemas alike: it replaces some SAX callbacks,
 * which reach their shared Reading through the parser's private pointer. Faults gather in a
 * FirstFault, which becomes the last error when a pass fails. A schema preloaded through the tie
 * stays in the builder and applies to later parses until it is replaced or cleared.
 */
#include "platform/objkit/KryModeler.h"
#include "platform/xmlbase/KryIXMLDOMDocumentBuilder.h"
#include "platform/xmlbase/KryXMLError.h"
#include "platform/xmlbase/KryXMLTree.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

// Summed over one pass: an entity of 1,048,576 bytes can be looked up 16 times, which reaches the
// limit exactly, and the 17th lookup fails.
constexpr std::size_t kMaxExpandedBytes = std::size_t{16} << 20;

/// The first error of one pass over a source. Those after it mostly follow from it.
class FirstFault {
public:
    void Note(int iLine, const KryUnicodeString& iReason) {
        if (!m_reason.IsEmpty())
            return;
        m_line = iLine;
        // libxml2 ends its messages with a line break, which would otherwise show up in the error
        // text.
        m_reason = iReason.Strip(KryUnicodeString::StripMode::Both);
    }

    void Note(const xmlError& iError) {
        // Warnings are passed over, so they cannot take the place of the error that made the pass
        // fail.
        if (iError.level >= XML_ERR_ERROR)
            Note(LineOf(iError), iError.message);
    }

    /// An error callback whose context is a FirstFault. The error's constness differs between versions of libxml2.
    static xmlStructuredErrorFunc Callback() {
        return [](void* iFault, auto iError) { static_cast<FirstFault*>(iFault)->Note(*iError); };
    }

    // The details go out as path, line and reason. If nothing was noted, the line is 1 and the
    // reason is empty.
    HRESULT Fail(const char* iKey, const KryISAXInputSource& iSource) const {
        return KryXMLError::Fail(iKey, iSource.GetName(),
                                 {iSource.GetPath(), KryUnicodeString::BuildFromNum(m_line), m_reason});
    }

private:
    /// The validator names the line of its node as libxml2 keeps it, which the reader may have kept better.
    static int LineOf(const xmlError& iError) {
        // The error may point at an attribute or a text, so this climbs to the enclosing element,
        // where a line may be kept. Without such an element or line, the error's own line serves.
        const auto* node = static_cast<const xmlNode*>(iError.node);
        while (node && node->type != XML_ELEMENT_NODE)
            node = node->parent;
        const int line = node ? KryXMLLineOf(*node) : 0;
        return line > 0 ? line : iError.line;
    }

    int m_line = 1;
    KryUnicodeString m_reason;
};

/// What the parser's callbacks share during one pass.
struct Reading {
    FirstFault fault;
    std::size_t expandedBytes = 0;

    static Reading& Of(void* iParser) { return *static_cast<Reading*>(static_cast<xmlParserCtxt*>(iParser)->_private); }
};

/// libxml2 limits what entities add to each value, but not to all the values together.
xmlEntity* ExpandWithinLimit(void* iParser, const xmlChar* iName) {
    xmlEntity* const entity = xmlSAX2GetEntity(iParser, iName);
    Reading& reading = Reading::Of(iParser);
    reading.expandedBytes += entity ? static_cast<std::size_t>(entity->length) : 0;
    if (reading.expandedBytes <= kMaxExpandedBytes)
        return entity;
    // Noted before null is returned, so that the parser's follow-up complaint about a missing
    // entity is not the first fault.
    reading.fault.Note(xmlSAX2GetLineNumber(iParser), "The entities expand too far");
    // Marks the document as broken, which makes xmlCtxtReadMemory drop the tree and return null.
    static_cast<xmlParserCtxt*>(iParser)->wellFormed = 0;
    return nullptr;
}

/// Keeps the line of an element that libxml2 cannot: the line on which its start tag ends.
void StartElement(void* iParser, const xmlChar* iName, const xmlChar* iPrefix, const xmlChar* iNamespace,
                  int iNamespaceCount, const xmlChar** iNamespaces, int iAttributeCount, int iDefaultedCount,
                  const xmlChar** iAttributes) {
    // The default handler must run first: it creates the element and makes it the parser's current
    // node, to which the line is then attached.
    xmlSAX2StartElementNs(iParser, iName, iPrefix, iNamespace, iNamespaceCount, iNamespaces, iAttributeCount,
                          iDefaultedCount, iAttributes);
    const auto* const parser = static_cast<xmlParserCtxt*>(iParser);
    if (parser->node && parser->input)
        KryXMLKeepLine(*parser->node, parser->input->line);
}

/// An entity that is never declared is never loaded.
void DeclareInternalEntity(void* iParser, const xmlChar* iName, int iType, const xmlChar* iPublicId,
                           const xmlChar* iSystemId, xmlChar* iContent) {
    // Declarations of external entities are dropped here, so a later reference finds nothing to
    // load.
    if (iType == XML_INTERNAL_GENERAL_ENTITY || iType == XML_INTERNAL_PARAMETER_ENTITY)
        xmlSAX2EntityDecl(iParser, iName, iType, iPublicId, iSystemId, iContent);
}

HRESULT ReadTree(const KryISAXInputSource& iSource, bool iCheckNamespaces, KryXMLTree& oTree) {
    const KryXMLPtr<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    if (!parser)
        return E_OUTOFMEMORY;

    Reading reading;
    // Must be set before reading starts, since the callbacks dereference it unchecked.
    parser->_private = &reading;
    parser->sax->serror = [](void* iParser, auto iError) { Reading::Of(iParser).fault.Note(*iError); };
    parser->sax->getEntity = ExpandWithinLimit;
    parser->sax->entityDecl = DeclareInternalEntity;
    parser->sax->startElementNs = StartElement;
    parser->sax->externalSubset = nullptr;

    const std::string_view content = iSource.GetContent();
    // XML_PARSE_NOENT puts the text of entities into the tree in place of references to them, and
    // XML_PARSE_NONET forbids network access.
    oTree.reset(xmlCtxtReadMemory(parser.get(), content.data(), static_cast<int>(content.size()),
                                  iSource.GetPath().ConvertToChar(), nullptr,
                                  XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_BIG_LINES));
    // Namespace faults do not cost the tree by themselves. An undeclared prefix, as in <a:b/>,
    // therefore passes unless the caller asked for the check.
    if (!oTree || (iCheckNamespaces && !parser->nsWellFormed))
        return reading.fault.Fail(KryXMLError::kMalformed, iSource);
    return S_OK;
}

bool IsOptionOn(const char* iOption, const KryListOfKryUnicodeString& iNames,
                const KryListOfKryUnicodeString& iValues) {
    // Locate gives 0 for an absent name; any other position indexes the values directly, so both
    // lists must be equally long, which Parse checks beforehand.
    const int position = iNames.Locate(iOption);
    return position != 0 && iValues[position] == "true";
}

class KryXMLDocumentBuilder final : public KryIXMLDOMDocumentBuilder {
    KRY_DECLARE_CLASS(KryXMLDocumentBuilder, KryIXMLDOMDocumentBuilder)

public:
    // Sets up libxml2's global state before any parser of this builder exists; repeated calls do
    // no harm.
    KryXMLDocumentBuilder() { xmlInitParser(); }

    HRESULT Parse(const KryISAXInputSource_var& iSource, KryIDOMDocument_var& oDocument,
                  const KryListOfKryUnicodeString& iOptionNames, const KryListOfKryUnicodeString& iOptionValues,
                  const KryISAXEntityResolver_var&, const KryISAXErrorHandler_var&) const override {
        oDocument.Reset();
        if (!iSource || iOptionNames.Size() != iOptionValues.Size())
            return E_INVALIDARG;
        KryXMLTree tree;
        HRESULT result = ReadTree(*iSource, IsOptionOn(kEnableNameSpacesOption, iOptionNames, iOptionValues), tree);
        if (SUCCEEDED(result) && m_schema)
            result = Validate(*tree, *iSource);
        // The tree changes hands only on success. In every other case it is freed on return and
        // the document stays null.
        if (SUCCEEDED(result))
            oDocument = KryWrapXMLTree(std::move(tree));
        return result;
    }

    // Builds the new schema in local variables and stores it only when complete, so a failure
    // leaves the previous one in force.
    HRESULT PreloadSchema(const KryUnicodeString& iNamespace, const KryISAXInputSource_var& iSchema) {
        if (!iSchema || !iNamespace.IsEmpty())
            return E_INVALIDARG;
        KryXMLTree tree;
        // Namespaces are checked whatever options documents use, since a schema's own vocabulary
        // is recognised by its namespace.
        if (const HRESULT result = ReadTree(*iSchema, true, tree); FAILED(result))
            return result;

        FirstFault fault;
        const KryXMLPtr<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewDocParserCtxt(tree.get()));
        xmlSchemaSetParserStructuredErrors(parser.get(), FirstFault::Callback(), &fault);
        Schema schema(xmlSchemaParse(parser.get()));
        if (!schema)
            return fault.Fail(KryXMLError::kBadSchema, *iSchema);
        // The order matters: this assignment frees the old schema while the old tree, into which
        // it points, is still alive. ClearSchemaCache keeps the same order.
        m_schema = std::move(schema);
        m_schemaTree = std::move(tree);
        return S_OK;
    }

    HRESULT ClearSchemaCache() {
        m_schema.reset();
        m_schemaTree.reset();
        return S_OK;
    }

private:
    using Schema = KryXMLPtr<xmlSchema, xmlSchemaFree>;

    HRESULT Validate(xmlDoc& iTree, const KryISAXInputSource& iSource) const {
        FirstFault fault;
        const KryXMLPtr<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(m_schema.get()));
        xmlSchemaSetValidStructuredErrors(validator.get(), FirstFault::Callback(), &fault);
        // Zero means valid; a positive result is a validation error and -1 an internal one, and
        // both end as kInvalid.
        return xmlSchemaValidateDoc(validator.get(), &iTree) == 0 ? S_OK : fault.Fail(KryXMLError::kInvalid, iSource);
    }

    KryXMLTree m_schemaTree; ///< outlives the schema, which points into it
    // Declared after the tree, so it is destroyed before it. Null means that Parse skips
    // validation.
    Schema m_schema;
};

// Forwards the loader interface to the builder it is tied to, so a preloaded schema lands in the
// very object that parses.
template <class Impl>
class KryIXMLSchemaLoaderTie final : public KryTie<Impl, KryIXMLSchemaLoader> {
    HRESULT PreloadSchema(const KryUnicodeString& iNamespace, const KryISAXInputSource_var& iSchema) override {
        return this->Target().PreloadSchema(iNamespace, iSchema);
    }
    HRESULT ClearSchemaCache() override { return this->Target().ClearSchemaCache(); }
};

} // namespace

QO_BIND_TIE(KryIXMLSchemaLoader, KryXMLDocumentBuilder);

HRESULT CreateKryIXMLDOMDocumentBuilder(KryIXMLDOMDocumentBuilder_var& oBuilder, const GUID& iClassId) {
    if (iClassId != CLSID_XML4C_DOM)
        return E_INVALIDARG;
    oBuilder = qoMake<KryXMLDocumentBuilder>();
    return S_OK;
}
