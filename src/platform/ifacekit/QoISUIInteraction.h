#pragma once

#include "platform/mathcore/KryMathVector.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryList.h"
#include "platform/syskit/KryUnicodeString.h"

class QoISUIPositionedElement;

/// A configured way of acting on the scene, such as a selection, with the action that enters each of its states.
class QoISUIInteraction : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIInteraction, KryBaseUnknown)

public:
    virtual KryUnicodeString GetName() const = 0;
    virtual KryUnicodeString GetType() const = 0;
    /// Stores an added reference, or null (a success too) when no element gives the axis.
    virtual HRESULT GetAxisElement(QoISUIPositionedElement*& oElement) const = 0;
    virtual KryMathVector GetAxis() const = 0;
    /// Stores an added reference, or null (a success too) when no element gives the centre.
    virtual HRESULT GetCenterElement(QoISUIPositionedElement*& oElement) const = 0;
    virtual KryMathVector GetCenter() const = 0;
    /// Replaces both lists. An action and its state stand at the same position.
    virtual void GetInteractionActions(KryListValKryUnicodeString& oActions,
                                       KryListValKryUnicodeString& oStates) const = 0;
};

using QoISUIInteraction_var = KryVar<QoISUIInteraction>;
using KryListPtrQoISUIInteraction = KryListPtr<QoISUIInteraction>;
