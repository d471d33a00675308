#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

// The part of the W3C document object model that configuration files need. Names are qualified names, with the prefix
// that the document wrote. A node keeps its document alive.

class KryIDOMNode;
using KryIDOMNode_var = KryVar<KryIDOMNode>;

class KryIDOMNode : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIDOMNode, KryBaseUnknown)

public:
    /// Moves a node behind the last child. E_INVALIDARG for one of another document, this node or an ancestor of it.
    virtual HRESULT AppendChild(const KryIDOMNode_var& iChild) = 0;
    /// E_INVALIDARG unless it is a direct child. The node stays usable.
    virtual HRESULT RemoveChild(const KryIDOMNode_var& iChild) = 0;
};

/// The nodes that a search found. Later changes of the tree do not show in it.
class KryIDOMNodeList : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIDOMNodeList, KryBaseUnknown)

public:
    virtual HRESULT GetLength(unsigned int& oLength) const = 0;
    /// @param iIndex counts from 0; beyond the end the node is null
    virtual HRESULT Item(unsigned int iIndex, KryIDOMNode_var& oNode) const = 0;
};

using KryIDOMNodeList_var = KryVar<KryIDOMNodeList>;

class KryIDOMElement : public KryIDOMNode {
    QO_DECLARE_INTERFACE(KryIDOMElement, KryIDOMNode)

public:
    /// Every descendant of that name, in document order.
    virtual HRESULT GetElementsByTagName(const KryUnicodeString& iName, KryIDOMNodeList_var& oElements) const = 0;

    /// The value is empty when the attribute is absent.
    virtual HRESULT GetAttribute(const KryUnicodeString& iName, KryUnicodeString& oValue) const = 0;
    virtual HRESULT SetAttribute(const KryUnicodeString& iName, const KryUnicodeString& iValue) = 0;
    virtual HRESULT RemoveAttribute(const KryUnicodeString& iName) = 0;

    /// The line of its file on which its start tag ends, counted from 1, as parsers report it; 0 for an element that
    /// no file holds.
    virtual HRESULT GetLineNumber(unsigned int& oLine) const = 0;
};

using KryIDOMElement_var = KryVar<KryIDOMElement>;

/// A parsed document. Changing it never touches its file.
class KryIDOMDocument : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(KryIDOMDocument, KryBaseUnknown)

public:
    virtual HRESULT GetDocumentElement(KryIDOMElement_var& oRoot) = 0;
    /// A new element that is not yet in the tree. E_INVALIDARG for a text that is no XML name.
    virtual HRESULT CreateElement(const KryUnicodeString& iName, KryIDOMElement_var& oElement) = 0;
};

using KryIDOMDocument_var = KryVar<KryIDOMDocument>;
