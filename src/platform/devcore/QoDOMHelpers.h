#pragma once

#include "platform/xmlbase/KryIDOMDocument.h"

#include <vector>

/// Short forms of the searches that readers of configuration files make. A null element has no content.
namespace QoDOMHelpers {

/// The element at the root of a section: the first of that name below the document's own root. E_FAIL without one.
HRESULT GetRootElement(const KryUnicodeString& iTagName, const KryIDOMDocument_var& iDocument,
                       KryIDOMElement_var& oElement);

/// Null without a document.
KryIDOMElement_var GetDocumentElement(const KryIDOMDocument_var& iDocument);

/// Every descendant of that name, in document order.
std::vector<KryIDOMElement_var> GetElements(const KryIDOMElement_var& iParent, const KryUnicodeString& iTagName);

/// Empty when the attribute is absent.
KryUnicodeString GetAttribute(const KryIDOMElement_var& iElement, const KryUnicodeString& iName);

} // namespace QoDOMHelpers
