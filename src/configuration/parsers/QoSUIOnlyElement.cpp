#include "configuration/parsers/QoSUIOnlyElement.h"

KryIDOMElement_var qoOnlyElement(const KryIDOMElement_var& iParent, const KryUnicodeString& iTagName) {
    KryIDOMNodeList_var found;
    unsigned int count = 0;
    if (!iParent || FAILED(iParent->GetElementsByTagName(iTagName, found)) || !found ||
        FAILED(found->GetLength(count)) || count != 1)
        return nullptr;
    KryIDOMNode_var node;
    if (FAILED(found->Item(0, node)))
        return nullptr;
    return KryIDOMElement_var(node);
}
