/*
 * Stores the settings of one interaction and shows them to clients as QoISUIInteraction. The mode
 * does not derive from that interface: a tie forwards each call to it. Elements are kept by class
 * pointer and queried for their interface only when a client asks.
 */
#include "core/QoSUIInteractionMode.h"

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"
#include "platform/objkit/KryModeler.h"

namespace {

template <class Impl>
class QoISUIInteractionTie : public KryTie<Impl, QoISUIInteraction> {
    KryUnicodeString GetName() const override { return this->Target().GetName(); }
    KryUnicodeString GetType() const override { return this->Target().GetType(); }

    // The target has two overloads of this name; passing the out pointer picks the one that
    // returns an HRESULT.
    HRESULT GetAxisElement(QoISUIPositionedElement*& oElement) const override {
        return this->Target().GetAxisElement(oElement);
    }

    KryMathVector GetAxis() const override { return this->Target().GetAxis(); }

    HRESULT GetCenterElement(QoISUIPositionedElement*& oElement) const override {
        return this->Target().GetCenterElement(oElement);
    }

    KryMathVector GetCenter() const override { return this->Target().GetCenter(); }

    void GetInteractionActions(KryListValKryUnicodeString& oActions,
                               KryListValKryUnicodeString& oStates) const override {
        this->Target().GetInteractionActions(oActions, oStates);
    }
};

// Overwrites the out pointer without releasing what it held, so pass one that owns nothing. No
// element is a success too, so a caller must test the pointer as well as the HRESULT.
HRESULT QueryOptional(const QoSUIPositionedElement* iElement, QoISUIPositionedElement*& oElement) {
    oElement = nullptr;
    return iElement ? iElement->QueryInterface(oElement) : S_OK;
}

} // namespace

QO_BIND_TIE(QoISUIInteraction, QoSUIInteractionMode);

HRESULT QoSUIInteractionMode::GetAxisElement(QoISUIPositionedElement*& oElement) const {
    return QueryOptional(m_axisElement.Get(), oElement);
}

HRESULT QoSUIInteractionMode::GetCenterElement(QoISUIPositionedElement*& oElement) const {
    return QueryOptional(m_centerElement.Get(), oElement);
}

// Appending to both lists in one place keeps the positions matched. Adding ("Point",
// "Preactivate") and then ("Click", "Activate") gives the actions Point, Click and the states
// Preactivate, Activate. Repeats are kept.
void QoSUIInteractionMode::AddInteractionAction(const KryUnicodeString& iAction, const KryUnicodeString& iState) {
    m_actions.Append(iAction);
    m_states.Append(iState);
}

void QoSUIInteractionMode::GetInteractionActions(KryListValKryUnicodeString& oActions,
                                                 KryListValKryUnicodeString& oStates) const {
    oActions = m_actions;
    oStates = m_states;
}
