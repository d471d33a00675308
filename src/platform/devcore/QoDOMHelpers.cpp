/*
 * Wraps the out-parameter calls of the DOM in functions that turn null input and failed searches
 * into null or empty results. Calls can therefore be chained without checks between them: in
 * GetRootElement, a null document gives a null root, then an empty list, then E_FAIL.
 */
#include "platform/devcore/QoDOMHelpers.h"

namespace QoDOMHelpers {

HRESULT GetRootElement(const KryUnicodeString& iTagName, const KryIDOMDocument_var& iDocument,
                       KryIDOMElement_var& oElement) {
    const auto elements = GetElements(GetDocumentElement(iDocument), iTagName);
    // The output is overwritten on failure too, with null.
    oElement = elements.empty() ? nullptr : elements.front();
    return oElement ? S_OK : E_FAIL;
}

KryIDOMElement_var GetDocumentElement(const KryIDOMDocument_var& iDocument) {
    KryIDOMElement_var root;
    if (iDocument)
        iDocument->GetDocumentElement(root);
    return root;
}

std::vector<KryIDOMElement_var> GetElements(const KryIDOMElement_var& iParent, const KryUnicodeString& iTagName) {
    KryIDOMNodeList_var nodes;
    unsigned int count = 0;
    // The order matters: the length is asked of the list only once the search that fills it has
    // succeeded.
    if (!iParent || FAILED(iParent->GetElementsByTagName(iTagName, nodes)) || FAILED(nodes->GetLength(count)))
        return {};

    std::vector<KryIDOMElement_var> elements;
    for (unsigned int index = 0; index < count; ++index) {
        KryIDOMNode_var node;
        nodes->Item(index, node);
        elements.emplace_back(node);
    }
    return elements;
}

KryUnicodeString GetAttribute(const KryIDOMElement_var& iElement, const KryUnicodeString& iName) {
    KryUnicodeString value;
    if (iElement)
        iElement->GetAttribute(iName, value);
    return value;
}

} // namespace QoDOMHelpers
