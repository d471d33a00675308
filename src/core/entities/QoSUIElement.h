#pragma once

#include "core/entities/QoSUIChildList.h"
#include "core/entities/QoSUIEntity.h"
#include "platform/ifacekit/entities/QoISUIElement.h"

/// The index of each member of a pair: hands, controllers, eyes, side screens, limbs.
struct QoSUISide {
    enum : unsigned char { Left = 0, Right = 1 };
};

/// A node of the model's tree. It holds its children, and knows its parent only while that lives.
///
/// A subclass keeps its parts in typed slots: slot i of a kind of part is the i-th child that answers the part's
/// `SlotInterface`. Parts are handed out in three forms: `Get...` with an out pointer, which must be null on entry and
/// receives an added reference; `Get...` as an interface handle; and, under the bare noun, as a class pointer. The last
/// two are null on any failure.
class PELORN_EXPORT QoSUIElement : public QoSUIEntity {
    QO_DECLARE_CLASS(QoSUIElement, QoSUIEntity)

public:
    QoSUIElement();
    ~QoSUIElement() override;

    /// S_FALSE when the child was linked here already. A former parent keeps it in its list.
    HRESULT AddChild(QoSUIElement* iChild);
    /// Clears the child's parent link, whichever element that names. S_FALSE when it had none.
    HRESULT RemoveChild(QoSUIElement* iChild);
    /// Sets the upward link alone. S_FALSE when it does not change.
    HRESULT SetParent(QoSUIElement* iParent);

    virtual unsigned int GetChildCount() const;
    virtual HRESULT GetChildCount(unsigned int& oCount) const;
    virtual QoISUIElement_var GetChild(unsigned int iIndex) const;
    virtual HRESULT GetChild(unsigned int iIndex, QoISUIElement*& oChild) const;
    HRESULT GetChild(unsigned int iIndex, QoSUIElement*& oChild) const;

    /// @{
    /// Among the children that answer an interface.
    HRESULT GetChildCount(const GUID& iIID, unsigned int& oCount) const;
    HRESULT GetChild(const GUID& iIID, unsigned int iIndex, QoSUIElement*& oChild) const;
    /// @}

    /// @{
    /// The first direct child of that name. An out pointer to the class may hold anything on entry.
    virtual QoISUIElement_var FindChild(const KryUnicodeString& iName) const;
    virtual HRESULT FindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const;
    HRESULT FindChild(const KryUnicodeString& iName, QoSUIElement*& oChild) const;
    /// @}

    /// @{
    /// The first descendant of that name, depth first. An out pointer to the class may hold anything on entry.
    virtual QoISUIElement_var RecursiveFindChild(const KryUnicodeString& iName) const;
    virtual HRESULT RecursiveFindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const;
    HRESULT RecursiveFindChild(const KryUnicodeString& iName, QoSUIElement*& oChild) const;
    QoUnknownPtr<QoSUIElement> Descendant(const KryUnicodeString& iName) const;
    /// @}

    virtual QoISUIElement_var GetParent() const;
    virtual HRESULT GetParent(QoISUIElement*& oParent) const;
    HRESULT GetParent(QoSUIElement*& oParent) const;
    QoUnknownPtr<QoSUIElement> Parent() const;

    /// Raises the entity-updated event on this element, then on its descendants, depth first.
    void RecursiveDispatchSUIEntityUpdated();

protected:
    /// Fills a slot, or appends the child when the slot is empty. A replaced child keeps its parent link.
    HRESULT SetChild(QoSUIElement* iChild, const GUID& iIID, unsigned int iIndex);
    /// E_UNEXPECTED when several children answer the interface.
    HRESULT SetSingleChild(QoSUIElement* iChild, const GUID& iIID);
    /// E_UNEXPECTED unless none or two of the children answer the interface.
    HRESULT SetPair(QoSUIElement* iLeft, QoSUIElement* iRight, const GUID& iIID);

    /// The topmost ancestor, or the element itself.
    HRESULT GetRootElement(QoSUIElement*& oRoot) const;

    template <class Part>
    unsigned int CountParts() const {
        unsigned int count = 0;
        GetChildCount(Part::SlotInterface::kIID, count);
        return count;
    }

    template <class Part>
    QoUnknownPtr<Part> PartAt(unsigned int iIndex) const {
        QoUnknownPtr<QoSUIElement> child;
        GetChild(Part::SlotInterface::kIID, iIndex, child.Out());
        return qoCast<Part>(child);
    }

    /// @param oPart a pointer to the part's class or to its interface
    template <class Part, class Out>
    HRESULT GetPart(unsigned int iIndex, Out*& oPart) const {
        return HandOut(PartAt<Part>(iIndex).Get(), oPart, E_FAIL);
    }

    /// As GetPart, but E_UNEXPECTED unless there are exactly two such parts.
    template <class Part, class Out>
    HRESULT GetPartOfPair(unsigned int iSide, Out*& oPart) const {
        if (oPart)
            return E_INVALIDARG;
        return CountParts<Part>() == kPairSize ? GetPart<Part>(iSide, oPart) : E_UNEXPECTED;
    }

private:
    static constexpr unsigned int kPairSize = 2;

    template <class Out>
    static HRESULT HandOut(const QoSUIElement* iElement, Out*& oElement, HRESULT iResultWhenMissing) {
        if (oElement)
            return E_INVALIDARG;
        return iElement ? iElement->QueryInterface(oElement) : iResultWhenMissing;
    }

    QoSUIElement* ChildNamed(const KryUnicodeString& iName) const;

    QoSUIChildList m_children;
    std::shared_ptr<KrySysWeakRef> m_parentRef; ///< tells whether m_parent still lives
    QoSUIElement* m_parent = nullptr;
};
