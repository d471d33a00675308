#pragma once

#include "widgets/controls/QoUIControlState.h"
#include "widgets/manipulators/QoManipulator.h"

class QoUIControlStyleTable;

/// Base of the widgets that the user acts on: adds a control state, its events, and a style for each state.
///
/// Activating or preactivating focuses it, sleeping takes focus and highlight away, and deactivating disables it until
/// somebody sets its state outright. It starts asleep, in the normal state.
class PELORN_EXPORT QoUIControl : public QoManipulator {
    QO_DECLARE_CLASS(QoUIControl, QoManipulator)

public:
    QoUIControl(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode);

    /// @name Control state
    /// A change raises its events while `ioNotify` is true; a hook may clear it. E_FAIL when nothing changes.
    /// @{
    QoUIControlState ControlState() const { return m_controlState; }
    HRESULT SetControlState(QoUIControlState iState, bool& ioNotify);
    /// Swaps "normal" and "selected".
    HRESULT SetSelected(bool iSelected, bool& ioNotify);
    HRESULT SetHighlighted(bool iHighlighted, bool& ioNotify);

    static KryBexEvent* ControlSelectedEvent();
    static KryBexEvent* ControlSelectedFocusEvent();
    static KryBexEvent* ControlNormalFocusedEvent();
    static KryBexEvent* ControlDisabledEvent();
    static KryBexEvent* ControlNormalHighlightedEvent();
    /// @}

    /// @name Style
    /// These only store and read: a subclass applies the style. A state without a value of its own reads that of its
    /// fallback; with none along the way, a getter answers E_FAIL and leaves its values alone.
    /// @{
    HRESULT SetColor(const KryUnicodeString& iComponent, QoUIControlState iState, int iRed, int iGreen, int iBlue,
                     int iAlpha);
    HRESULT GetColor(const KryUnicodeString& iComponent, QoUIControlState iState, int& oRed, int& oGreen, int& oBlue,
                     int& oAlpha);
    HRESULT SetSize(const KryUnicodeString& iComponent, QoUIControlState iState, int iWidth, int iHeight, int iDepth);
    HRESULT GetSize(const KryUnicodeString& iComponent, QoUIControlState iState, int& oWidth, int& oHeight,
                    int& oDepth);
    HRESULT SetVisibility(const KryUnicodeString& iComponent, QoUIControlState iState, bool iVisible);
    HRESULT GetVisibility(const KryUnicodeString& iComponent, QoUIControlState iState, bool& oVisible);

    /// Created on first use.
    QoUIControlStyleTable* StyleTable();

    /// The next simpler state: highlighted becomes focused, focused is dropped, selected becomes normal. After that
    /// there is none, so a disabled control never borrows the style of an enabled one.
    static QoUIControlState FallbackControlState(QoUIControlState iState);
    /// @}

protected:
    /// @{
    /// Each runs its hook, then raises its event; ControlNormal() has none.
    virtual HRESULT ControlSelected(bool& ioNotify);
    virtual HRESULT ControlSelectedFocus(bool& ioNotify);
    virtual HRESULT ControlNormal(bool& ioNotify);
    virtual HRESULT ControlNormalFocused(bool& ioNotify);
    virtual HRESULT ControlDisabled(bool& ioNotify);
    virtual HRESULT ControlNormalHighlighted(bool& ioNotify);
    /// @}

    /// Runs before any of the above, with the new state already stored.
    virtual HRESULT ControlStateChangedInternal(QoUIControlState /*iOld*/, QoUIControlState /*iNew*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT ControlSelectedInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }
    virtual HRESULT ControlSelectedFocusInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }
    virtual HRESULT ControlNormalInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }
    virtual HRESULT ControlNormalFocusedInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }
    virtual HRESULT ControlDisabledInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }
    virtual HRESULT ControlNormalHighlightedInternal(bool& /*ioNotify*/) { return E_NOTIMPL; }

    HRESULT PreactivateInternal(double iValue, bool& ioNotify) override;
    HRESULT ActivateInternal(int iMode, bool& ioNotify) override;
    HRESULT DesactivateInternal(int iMode, bool& ioNotify) override;
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;

    /// Where the style table keeps a property for one state.
    static KryUnicodeString StyleKey(const KryUnicodeString& iProperty, QoUIControlState iState);

    /// Calls `iRead` with the property's key for the state, then for its fallbacks, until it succeeds.
    template <class Read>
    static HRESULT ReadStyle(const KryUnicodeString& iProperty, QoUIControlState iState, const Read& iRead) {
        for (QoUIControlState state = iState; state != kNoControlState; state = FallbackControlState(state)) {
            if (SUCCEEDED(iRead(StyleKey(iProperty, state))))
                return S_OK;
        }
        return E_FAIL;
    }

private:
    HRESULT RunStateHandler(QoUIControlState iOld, QoUIControlState iNew, bool& ioNotify);
    void RunFocusHandler(QoUIControlState iNew, bool& ioNotify);
    HRESULT RaiseIf(bool iNotify, KryBexEvent* iEvent);

    QoUIControlState m_controlState = kControlNormal;
    QoUnknownPtr<QoUIControlStyleTable> m_styleTable;
};
