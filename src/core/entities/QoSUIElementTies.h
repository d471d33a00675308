/*
 * Connects the abstract entity interfaces to the classes that implement them: each override passes
 * its arguments to the object behind Target() and returns its answer unchanged. The templates form
 * a chain from entity through element to positioned element. Each takes the final interface as a
 * parameter and hands it down to KryTie, so the tie of a concrete type derives from the closest
 * link and adds only the methods that its own interface brings.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"
#include "platform/objkit/KryModeler.h"

// The forwarding templates on which those of all entities stand.

template <class Impl, class Interface = QoISUIEntity>
class QoISUIEntityTie : public KryTie<Impl, Interface> {
    // The base class depends on the template parameters, so Target() has to be called through
    // this-> to be found.
    KryUnicodeString GetName() const override { return this->Target().GetName(); }
    HRESULT GetName(KryUnicodeString& oName) const override { return this->Target().GetName(oName); }
    int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) override {
        return this->Target().AddHandler(iEvent, iHandler, iOption);
    }
    int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) override {
        return this->Target().RemoveHandler(iEvent, iHandler);
    }
    // The target's result is kept: QoSUIEntity answers 0 for null arguments and 1 when it has no
    // handlers.
    int Dispatch(KryBexEventArgs* iArgs) override { return this->Target().Dispatch(iArgs); }
};

// Offers reading and searching of the tree only. Adding, removing and reparenting children are not
// forwarded, so they need the class itself.
template <class Impl, class Interface = QoISUIElement>
class QoISUIElementTie : public QoISUIEntityTie<Impl, Interface> {
    unsigned int GetChildCount() const override { return this->Target().GetChildCount(); }
    HRESULT GetChildCount(unsigned int& oCount) const override { return this->Target().GetChildCount(oCount); }
    QoISUIElement_var GetChild(unsigned int iIndex) const override { return this->Target().GetChild(iIndex); }
    HRESULT GetChild(unsigned int iIndex, QoISUIElement*& oChild) const override {
        // The type of the out pointer selects the target's interface overload, since a reference
        // to one pointer type does not bind to another. The target's rules for out pointers hold
        // here too.
        return this->Target().GetChild(iIndex, oChild);
    }
    QoISUIElement_var FindChild(const KryUnicodeString& iName) const override {
        return this->Target().FindChild(iName);
    }
    HRESULT FindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const override {
        return this->Target().FindChild(iName, oChild);
    }
    QoISUIElement_var RecursiveFindChild(const KryUnicodeString& iName) const override {
        return this->Target().RecursiveFindChild(iName);
    }
    HRESULT RecursiveFindChild(const KryUnicodeString& iName, QoISUIElement*& oChild) const override {
        return this->Target().RecursiveFindChild(iName, oChild);
    }
    QoISUIElement_var GetParent() const override { return this->Target().GetParent(); }
    HRESULT GetParent(QoISUIElement*& oParent) const override { return this->Target().GetParent(oParent); }
};

// Only the physical local matrix and the virtual mapping have setters; the global matrices and the
// global pose can be read but not set through the interface.
template <class Impl, class Interface = QoISUIPositionedElement>
class QoISUIPositionedElementTie : public QoISUIElementTie<Impl, Interface> {
    KryMathTransformation GetVirtualGlobalMatrix() const override { return this->Target().GetVirtualGlobalMatrix(); }
    KryMathPoint GetVirtualGlobalPose() const override { return this->Target().GetVirtualGlobalPose(); }
    KryMathTransformation GetPhysicalLocalMatrix() const override { return this->Target().GetPhysicalLocalMatrix(); }
    HRESULT SetPhysicalLocalMatrix(const KryMathTransformation& iMatrix) override {
        return this->Target().SetPhysicalLocalMatrix(iMatrix);
    }
    KryMathTransformation GetPhysicalGlobalMatrix() const override { return this->Target().GetPhysicalGlobalMatrix(); }
    KryMathTransformation GetVirtualMapping() const override { return this->Target().GetVirtualMapping(); }
    HRESULT SetVirtualMapping(const KryMathTransformation& iMatrix) override {
        return this->Target().SetVirtualMapping(iMatrix);
    }
};
