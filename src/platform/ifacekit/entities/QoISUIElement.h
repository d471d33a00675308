#pragma once

#include "platform/ifacekit/entities/QoISUIEntity.h"

class QoISUIElement;
using QoISUIElement_var = KryVar<QoISUIElement>;

/// A node of the model's tree. Children count from 0.
class QoISUIElement : public QoISUIEntity {
    QO_DECLARE_INTERFACE(QoISUIElement, QoISUIEntity)

public:
    virtual unsigned int GetChildCount() const = 0;
    virtual HRESULT GetChildCount(unsigned int& oCount) const = 0;
    virtual QoISUIElement_var GetChild(unsigned int iIndex) const = 0;
    virtual HRESULT GetChild(unsigned int iIndex, QoISUIElement*& oChild) const = 0;

    /// The first direct child of that name.
    virtual QoISUIElement_var FindChild(const KryUnicodeString& iName) const = 0;
    virtual HRESULT FindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const = 0;

    /// The first descendant of that name, depth first.
    virtual QoISUIElement_var RecursiveFindChild(const KryUnicodeString& iName) const = 0;
    virtual HRESULT RecursiveFindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const = 0;

    virtual QoISUIElement_var GetParent() const = 0;
    virtual HRESULT GetParent(QoISUIElement*& oParent) const = 0;
};
