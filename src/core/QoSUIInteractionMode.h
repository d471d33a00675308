#pragma once

#include "platform/ifacekit/QoISUIInteraction.h"

class QoSUIPositionedElement;

/// One configured interaction: its kind, where it aims from, and the action that enters each of its states. The
/// configuration fills it; behaviours only read it. It answers QoISUIInteraction.
class QoSUIInteractionMode final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIInteractionMode, KryBaseUnknown)

public:
    explicit QoSUIInteractionMode(const KryUnicodeString& iName = {}) : m_name(iName) {}

    KryUnicodeString GetName() const { return m_name; }
    void SetName(const KryUnicodeString& iName) { m_name = iName; }

    /// Where a file has it, such as "room.xml, line 12"; empty for one made in code.
    const KryUnicodeString& GetPlace() const { return m_place; }
    void SetPlace(const KryUnicodeString& iPlace) { m_place = iPlace; }

    /// The kind of interaction, such as "SelectExamine" or "Teleport".
    KryUnicodeString GetType() const { return m_type; }
    void SetType(const KryUnicodeString& iType) { m_type = iType; }

    /// The element that gives the axis, or null.
    const QoUnknownPtr<QoSUIPositionedElement>& GetAxisElement() const { return m_axisElement; }
    /// Stores an added reference, or null (a success too) when there is none.
    HRESULT GetAxisElement(QoISUIPositionedElement*& oElement) const;
    void SetAxisElement(const QoUnknownPtr<QoSUIPositionedElement>& iElement) { m_axisElement = iElement; }

    KryMathVector GetAxis() const { return m_axis; }
    void SetAxis(const KryMathVector& iAxis) { m_axis = iAxis; }

    /// The element that gives the centre, or null.
    const QoUnknownPtr<QoSUIPositionedElement>& GetCenterElement() const { return m_centerElement; }
    /// Stores an added reference, or null (a success too) when there is none.
    HRESULT GetCenterElement(QoISUIPositionedElement*& oElement) const;
    void SetCenterElement(const QoUnknownPtr<QoSUIPositionedElement>& iElement) { m_centerElement = iElement; }

    KryMathVector GetCenter() const { return m_center; }
    void SetCenter(const KryMathVector& iCenter) { m_center = iCenter; }

    /// @param iState the state that the action enters, such as "Preactivate" or "Activate"
    void AddInteractionAction(const KryUnicodeString& iAction, const KryUnicodeString& iState);
    /// Replaces both lists. An action and its state stand at the same position.
    void GetInteractionActions(KryListValKryUnicodeString& oActions, KryListValKryUnicodeString& oStates) const;

private:
    KryUnicodeString m_name;
    KryUnicodeString m_type;
    QoUnknownPtr<QoSUIPositionedElement> m_axisElement;
    KryMathVector m_axis;
    QoUnknownPtr<QoSUIPositionedElement> m_centerElement;
    KryMathVector m_center;
    KryListValKryUnicodeString m_actions;
    KryListValKryUnicodeString m_states;
    KryUnicodeString m_place;
};
