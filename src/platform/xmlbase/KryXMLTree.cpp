/*
 * Implements the DOM interfaces over a libxml2 tree. A Document owns the tree, and Element handles
 * pair a node with a counted reference to that Document. Nodes outside the tree hang below a
 * hidden holder element, so removing or creating one does not free it or leave it unowned. Line
 * numbers too large for libxml2's field are kept in the element's psvi pointer.
 */
#include "platform/xmlbase/KryXMLTree.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

/// What libxml2 writes for any line from this one on.
constexpr int kLargestShortLine = std::numeric_limits<unsigned short>::max();

const xmlChar* ToXML(const KryUnicodeString& iText) {
    return reinterpret_cast<const xmlChar*>(iText.ConvertToChar());
}

// The 0 argument allows no blanks around the name, and a result of 0 means valid: "a:b" passes,
// while "1a" and " a" do not.
bool IsXMLName(const KryUnicodeString& iText) {
    return xmlValidateQName(ToXML(iText), 0) == 0;
}

/// @param iNode an element or an attribute
bool HasName(const auto* iNode, const KryUnicodeString& iName) {
    // Compares without joining strings: prefix "a" and name "b" match "a:b". A node without a
    // namespace is compared by its whole name.
    return xmlStrQEqual(iNode->ns ? iNode->ns->prefix : nullptr, iNode->name, ToXML(iName));
}

class Document final : public KryIDOMDocument {
public:
    explicit Document(KryXMLTree iTree)
        : m_tree(std::move(iTree)), m_detached(xmlNewDocNode(m_tree.get(), nullptr, ToXML("detached"), nullptr)) {}

    HRESULT GetDocumentElement(KryIDOMElement_var& oRoot) override;
    HRESULT CreateElement(const KryUnicodeString& iName, KryIDOMElement_var& oElement) override;

    /// Takes a node out of the tree. It lives on until the document dies, since handles may still point to it.
    void Detach(xmlNode* iNode) {
        xmlUnlinkNode(iNode);
        xmlAddChild(m_detached.get(), iNode);
    }

private:
    // Declared before the holder, which is created from it. Destruction runs in reverse, so the
    // detached nodes go while their document still exists.
    KryXMLTree m_tree;
    KryXMLPtr<xmlNode, xmlFreeNode> m_detached; ///< parent of the nodes outside the tree; freed before the tree
};

// Holds finished handles, each of which keeps the document alive, so a list can outlast the
// caller's document handle.
class NodeList final : public KryIDOMNodeList {
public:
    explicit NodeList(std::vector<KryIDOMNode_var> iNodes) : m_nodes(std::move(iNodes)) {}

    HRESULT GetLength(unsigned int& oLength) const override {
        oLength = static_cast<unsigned int>(m_nodes.size());
        return S_OK;
    }

    HRESULT Item(unsigned int iIndex, KryIDOMNode_var& oNode) const override {
        oNode = iIndex < m_nodes.size() ? m_nodes[iIndex] : nullptr;
        return S_OK;
    }

private:
    std::vector<KryIDOMNode_var> m_nodes;
};

// Lookups make a new handle each time, so several may stand for one node. Compare nodes, not
// handles, to tell whether two are the same.
class Element final : public KryIDOMElement {
public:
    Element(Document* iDocument, xmlNode* iNode) : m_document(iDocument), m_node(iNode) {}

    HRESULT AppendChild(const KryIDOMNode_var& iChild) override {
        xmlNode* const child = NodeOf(iChild);
        // IsWithin also holds for the element itself. Without this check the tree could become a
        // cycle, and every climb through the parents would be endless.
        if (!child || IsWithin(child))
            return E_INVALIDARG;
        // The child may come from elsewhere in the tree or from the holder of detached nodes;
        // either way it leaves its old parent first.
        xmlUnlinkNode(child);
        xmlAddChild(m_node, child);
        return S_OK;
    }

    HRESULT RemoveChild(const KryIDOMNode_var& iChild) override {
        xmlNode* const child = NodeOf(iChild);
        // A node that was already removed has the holder as its parent, so a second removal is
        // refused.
        if (!child || child->parent != m_node)
            return E_INVALIDARG;
        m_document->Detach(child);
        return S_OK;
    }

    HRESULT GetElementsByTagName(const KryUnicodeString& iName, KryIDOMNodeList_var& oElements) const override {
        std::vector<KryIDOMNode_var> found;
        Collect(m_node, iName, found);
        oElements = qoMake<NodeList>(std::move(found));
        return S_OK;
    }

    HRESULT GetAttribute(const KryUnicodeString& iName, KryUnicodeString& oValue) const override {
        const xmlAttr* const attribute = FindAttribute(iName);
        // The 1 asks for entity references to be replaced by their text. The string returned
        // belongs to the caller, hence the xmlFree below.
        xmlChar* const value = attribute ? xmlNodeListGetString(m_node->doc, attribute->children, 1) : nullptr;
        oValue = reinterpret_cast<const char*>(value);
        xmlFree(value);
        return S_OK;
    }

    HRESULT SetAttribute(const KryUnicodeString& iName, const KryUnicodeString& iValue) override {
        if (!IsXMLName(iName))
            return E_INVALIDARG;
        return xmlSetProp(m_node, ToXML(iName), ToXML(iValue)) ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT RemoveAttribute(const KryUnicodeString& iName) override {
        // Removing an absent attribute counts as success.
        if (xmlAttr* const attribute = FindAttribute(iName))
            xmlRemoveProp(attribute);
        return S_OK;
    }

    HRESULT GetLineNumber(unsigned int& oLine) const override {
        oLine = static_cast<unsigned int>(KryXMLLineOf(*m_node));
        return S_OK;
    }

private:
    /// Null unless the handle is a node of this document.
    xmlNode* NodeOf(const KryIDOMNode_var& iNode) const {
        // Nodes of another document are refused because they belong to that document's tree and
        // would be freed with it.
        const Element* const element = qoCast<Element>(iNode.Get());
        return element && element->m_document == m_document ? element->m_node : nullptr;
    }

    bool IsWithin(const xmlNode* iAncestor) const {
        const xmlNode* node = m_node;
        while (node && node != iAncestor)
            node = node->parent;
        return node != nullptr;
    }

    xmlAttr* FindAttribute(const KryUnicodeString& iName) const {
        xmlAttr* attribute = m_node->properties;
        while (attribute && !HasName(attribute, iName))
            attribute = attribute->next;
        return attribute;
    }

    /// The parser's own limit on nesting bounds the recursion.
    void Collect(xmlNode* iParent, const KryUnicodeString& iName, std::vector<KryIDOMNode_var>& ioFound) const {
        // A match is added before its descendants are searched, which gives document order. For
        // <b><b/></b> below the start, the outer b comes first; the start element itself is not
        // tested.
        for (xmlNode* child = xmlFirstElementChild(iParent); child; child = xmlNextElementSibling(child)) {
            if (HasName(child, iName))
                ioFound.emplace_back(qoMake<Element>(m_document.Get(), child));
            Collect(child, iName, ioFound);
        }
    }

    // Keeps m_node valid: removed nodes move to the holder, so they last as long as the document.
    QoUnknownPtr<Document> m_document;
    xmlNode* m_node;
};

HRESULT Document::GetDocumentElement(KryIDOMElement_var& oRoot) {
    xmlNode* const root = xmlDocGetRootElement(m_tree.get());
    // The root can be missing, for instance after it was appended to a created element that is
    // outside the tree.
    oRoot = root ? qoMake<Element>(this, root) : nullptr;
    return S_OK;
}

HRESULT Document::CreateElement(const KryUnicodeString& iName, KryIDOMElement_var& oElement) {
    oElement.Reset();
    if (!IsXMLName(iName))
        return E_INVALIDARG;
    // Created below the holder, so an element that is never appended is still freed with the
    // document.
    xmlNode* const node = xmlNewChild(m_detached.get(), nullptr, ToXML(iName), nullptr);
    if (!node)
        return E_OUTOFMEMORY;
    oElement = qoMake<Element>(this, node);
    return S_OK;
}

} // namespace

// Reads the short field first and turns to psvi only when that field is at its maximum of 65535.
int KryXMLLineOf(const xmlNode& iElement) {
    // Created elements lie below the document's own holder of detached nodes, which no file holds.
    if (iElement.line == 0)
        return 0;
    if (iElement.line == kLargestShortLine && iElement.psvi)
        return static_cast<int>(reinterpret_cast<std::intptr_t>(iElement.psvi));
    return iElement.line;
}

void KryXMLKeepLine(xmlNode& ioElement, int iLine) {
    if (iLine >= kLargestShortLine && !ioElement.psvi)
        ioElement.psvi = reinterpret_cast<void*>(static_cast<std::intptr_t>(iLine));
}

KryIDOMDocument_var KryWrapXMLTree(KryXMLTree iTree) {
    return qoMake<Document>(std::move(iTree));
}
