/*
 * Keeps the tree linked in both directions: the child list holds references downwards, while the
 * upward link is a plain pointer paired with a weak reference, so parent and child do not keep
 * each other alive. Changes go to the list first and to the child's parent link only if the list
 * accepted them. Lookups by index, interface or name all end in HandOut, which checks the out
 * pointer and adds the reference for the caller.
 */
#include "core/entities/QoSUIElement.h"

#include "core/entities/QoSUIElementTies.h"

QO_BIND_TIE(QoISUIElement, QoSUIElement);

QoSUIElement::QoSUIElement() = default;

QoSUIElement::~QoSUIElement() = default;

// If the list refuses the child, its parent link stays as it was. Otherwise the result is that of
// SetParent, which is where S_FALSE comes from.
HRESULT QoSUIElement::AddChild(QoSUIElement* iChild) {
    if (!QO_CHECK(iChild) || iChild == this)
        return E_INVALIDARG;
    const HRESULT added = m_children.Add(*iChild);
    return FAILED(added) ? added : iChild->SetParent(this);
}

HRESULT QoSUIElement::RemoveChild(QoSUIElement* iChild) {
    if (!QO_CHECK(iChild))
        return E_INVALIDARG;
    // The list may hold the last reference.
    const auto child = qoRetain(iChild);
    const HRESULT removed = m_children.Remove(*child);
    return FAILED(removed) ? removed : child->SetParent(nullptr);
}

HRESULT QoSUIElement::SetParent(QoSUIElement* iParent) {
    if (iParent == this)
        return E_INVALIDARG;
    // A new parent may stand at the address of one that has died.
    if (iParent == m_parent && Parent() == iParent)
        return S_FALSE;
    // Both fields must change together, since Parent() judges m_parent by m_parentRef alone.
    m_parentRef = iParent ? iParent->WRef() : nullptr;
    m_parent = iParent;
    return S_OK;
}

HRESULT QoSUIElement::SetChild(QoSUIElement* iChild, const GUID& iIID, unsigned int iIndex) {
    if (!iChild || iChild == this)
        return E_INVALIDARG;
    // The child is needed again after the list has changed, so a reference is held across both
    // calls.
    const auto child = qoRetain(iChild);
    const HRESULT set = m_children.Set(*child, iIID, iIndex);
    return FAILED(set) ? set : child->SetParent(this);
}

// With no such child it is appended, with one that one is replaced, and with two or more nothing
// changes.
HRESULT QoSUIElement::SetSingleChild(QoSUIElement* iChild, const GUID& iIID) {
    if (!iChild)
        return E_INVALIDARG;
    return m_children.Count(iIID) > 1 ? E_UNEXPECTED : SetChild(iChild, iIID, 0);
}

HRESULT QoSUIElement::SetPair(QoSUIElement* iLeft, QoSUIElement* iRight, const GUID& iIID) {
    if (!iLeft || !iRight)
        return E_INVALIDARG;
    const unsigned int count = m_children.Count(iIID);
    if (count != 0 && count != kPairSize)
        return E_UNEXPECTED;
    // When a pair is swapped, filling the left slot drops the list's reference on the new right one.
    const auto right = qoRetain(iRight);
    // Left goes first because an empty slot is filled by appending: starting from none, the left
    // becomes number 0 and the right number 1, as QoSUISide expects.
    const HRESULT leftSet = SetChild(iLeft, iIID, QoSUISide::Left);
    return FAILED(leftSet) ? leftSet : SetChild(right.Get(), iIID, QoSUISide::Right);
}

unsigned int QoSUIElement::GetChildCount() const {
    return m_children.Count();
}

// The count must be 0 on entry, just as out pointers must be null. CountParts therefore starts its
// own count at 0.
HRESULT QoSUIElement::GetChildCount(unsigned int& oCount) const {
    if (oCount != 0)
        return E_INVALIDARG;
    oCount = GetChildCount();
    return S_OK;
}

QoISUIElement_var QoSUIElement::GetChild(unsigned int iIndex) const {
    return m_children.At(iIndex);
}

// A missing child is E_INVALIDARG here, as the index is at fault; lookups by interface or name
// answer E_FAIL instead.
HRESULT QoSUIElement::GetChild(unsigned int iIndex, QoISUIElement*& oChild) const {
    return HandOut(m_children.At(iIndex), oChild, E_INVALIDARG);
}

HRESULT QoSUIElement::GetChild(unsigned int iIndex, QoSUIElement*& oChild) const {
    return HandOut(m_children.At(iIndex), oChild, E_INVALIDARG);
}

HRESULT QoSUIElement::GetChildCount(const GUID& iIID, unsigned int& oCount) const {
    if (oCount != 0)
        return E_INVALIDARG;
    oCount = m_children.Count(iIID);
    return S_OK;
}

HRESULT QoSUIElement::GetChild(const GUID& iIID, unsigned int iIndex, QoSUIElement*& oChild) const {
    return HandOut(m_children.Find(iIID, iIndex), oChild, E_FAIL);
}

QoISUIElement_var QoSUIElement::FindChild(const KryUnicodeString& iName) const {
    return ChildNamed(iName);
}

HRESULT QoSUIElement::FindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const {
    return HandOut(ChildNamed(iName), oChild, E_FAIL);
}

HRESULT QoSUIElement::FindChild(const KryUnicodeString& iName, QoSUIElement*& oChild) const {
    // HandOut refuses a pointer that is not null, so it is cleared first. The old value is
    // overwritten without being released.
    oChild = nullptr;
    return HandOut(ChildNamed(iName), oChild, E_FAIL);
}

// Returns a borrowed pointer; the callers add the reference when they wrap it or hand it out.
QoSUIElement* QoSUIElement::ChildNamed(const KryUnicodeString& iName) const {
    for (const auto& child : m_children) {
        if (child->GetName() == iName)
            return child.Get();
    }
    return nullptr;
}

QoISUIElement_var QoSUIElement::RecursiveFindChild(const KryUnicodeString& iName) const {
    return Descendant(iName);
}

HRESULT QoSUIElement::RecursiveFindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const {
    // The temporary handle lives until the end of the statement, so the element stays referenced
    // while HandOut queries it.
    return HandOut(Descendant(iName).Get(), oChild, E_FAIL);
}

HRESULT QoSUIElement::RecursiveFindChild(const KryUnicodeString& iName, QoSUIElement*& oChild) const {
    oChild = nullptr;
    return HandOut(Descendant(iName).Get(), oChild, E_FAIL);
}

// A child's whole subtree is searched before its next sibling. With children A and X, where A has
// a child also named X, this finds the one under A, while FindChild finds the direct child. The
// element's own name is not tested.
QoUnknownPtr<QoSUIElement> QoSUIElement::Descendant(const KryUnicodeString& iName) const {
    for (const auto& child : m_children) {
        if (child->GetName() == iName)
            return child;
        if (auto descendant = child->Descendant(iName))
            return descendant;
    }
    return {};
}

QoISUIElement_var QoSUIElement::GetParent() const {
    return Parent();
}

HRESULT QoSUIElement::GetParent(QoISUIElement*& oParent) const {
    return HandOut(Parent().Get(), oParent, E_FAIL);
}

HRESULT QoSUIElement::GetParent(QoSUIElement*& oParent) const {
    return HandOut(Parent().Get(), oParent, E_FAIL);
}

// The raw pointer may dangle once the parent has died, so it is used only after the weak reference
// confirms that it lives.
QoUnknownPtr<QoSUIElement> QoSUIElement::Parent() const {
    return qoRetain(m_parentRef && m_parentRef->IsAlive() ? m_parent : nullptr);
}

// Climbs one parent at a time, holding each on the way. An element whose parent has died counts as
// a root.
HRESULT QoSUIElement::GetRootElement(QoSUIElement*& oRoot) const {
    const auto parent = Parent();
    return parent ? parent->GetRootElement(oRoot) : HandOut(this, oRoot, E_FAIL);
}

void QoSUIElement::RecursiveDispatchSUIEntityUpdated() {
    DispatchSUIEntityUpdated();
    // A handler may add or remove children, so the list is read anew for each.
    for (unsigned int index = 0; index < m_children.Count(); ++index)
        qoRetain(m_children.At(index))->RecursiveDispatchSUIEntityUpdated();
}
