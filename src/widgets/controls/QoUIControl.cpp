/*
 * Turns changes of a control's state bits into hooks and events, and looks up style values by
 * state. SetControlState() stores the new bits, runs ControlStateChangedInternal(), then at most
 * one state handler and at most one focus handler. They share one `ioNotify`, so a hook that
 * clears it also silences the events that follow, unless a later hook sets it again. The
 * activation and sleep overrides only set or clear bits. Style values lie in a table under keys
 * that end in the state, and the getters step through simpler states until one has a value.
 */
#include "widgets/controls/QoUIControl.h"

#include "widgets/controls/QoUIControlStyleTable.h"

#include <array>
#include <tuple>

namespace {

constexpr const char* kColorSuffix = "_COLOR";
constexpr const char* kSizeSuffix = "_SIZE";
constexpr const char* kVisibilitySuffix = "_VISIBILITY";

constexpr bool HasAll(QoUIControlState iState, QoUIControlState iBits) {
    return (iState & iBits) == iBits;
}

// The other bits stay, and `iSet` is set even if `iCleared` was not: swapping normal for selected
// turns 10 (normal, focused) into 12.
constexpr QoUIControlState SwapBit(QoUIControlState iState, QoUIControlState iCleared, QoUIControlState iSet) {
    return (iState & ~iCleared) | iSet;
}

/// Reads the elements of an array into separate variables.
template <class... Ints>
HRESULT ReadInts(const QoUIControlStyleTable& iTable, const KryUnicodeString& iKey, Ints&... oValues) {
    // Reading into a local array leaves the caller's variables alone on failure. If fewer values
    // are stored than asked for, the rest come out as 0.
    std::array<int, sizeof...(Ints)> values{};
    int count = 0;
    if (FAILED(iTable.GetIntArray(iKey, count, values)))
        return E_FAIL;
    std::tie(oValues...) = std::tuple_cat(values);
    return S_OK;
}

} // namespace

QoUIControl::QoUIControl(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode)
    : QoManipulator(iParent, iName, iMode) {
    // While this constructor runs, virtual calls end in this class, so no override of a subclass
    // takes part in this first sleep.
    Sleep(kPlainMode, false);
}

// Control state

HRESULT QoUIControl::SetControlState(QoUIControlState iState, bool& ioNotify) {
    if (iState == m_controlState)
        return E_FAIL;
    // A listener may let go of the control that it hears from.
    const QoUnknownPtr<QoUIControl> self = qoRetain(this);
    // Stored before anything runs, so hooks and listeners already read the new state from
    // ControlState(). The handlers work from `old` and `iState`, so a further change made by a
    // listener does not alter which of them run for this one.
    const QoUIControlState old = std::exchange(m_controlState, iState);
    ControlStateChangedInternal(old, iState);
    const HRESULT result = RunStateHandler(old, iState, ioNotify);
    // Comes second, so going from 10 to 12 raises the selected event before the selected-focus
    // one. The result is that of the state handler alone.
    RunFocusHandler(iState, ioNotify);
    return result;
}

HRESULT QoUIControl::SetSelected(bool iSelected, bool& ioNotify) {
    return SetControlState(iSelected ? SwapBit(m_controlState, kControlNormal, kControlSelected)
                                     : SwapBit(m_controlState, kControlSelected, kControlNormal),
                           ioNotify);
}

HRESULT QoUIControl::SetHighlighted(bool iHighlighted, bool& ioNotify) {
    return SetControlState(iHighlighted ? m_controlState | kControlHighlighted : m_controlState & ~kControlHighlighted,
                           ioNotify);
}

// Runs the first handler that fits, if any. From 10 to 26 that is ControlNormalHighlighted(). From
// 2 to 10 none fits and RunFocusHandler() does the work; highlighting a selected control, 4 to 20,
// runs neither.
HRESULT QoUIControl::RunStateHandler(QoUIControlState iOld, QoUIControlState iNew, bool& ioNotify) {
    // True when the focus bit is all that went, as from 10 to 2; the two states are known to
    // differ here. The normal or selected bit then counts as entered again, which gives its
    // handler the chance to undo the focused look.
    const bool onlyLostFocus = iOld == (iNew | kControlFocused);
    const auto enters = [&](QoUIControlState iBit) {
        return HasAll(iNew, iBit) && (!HasAll(iOld, iBit) || onlyLostFocus);
    };
    if (enters(kControlNormal))
        return ControlNormal(ioNotify);
    if (enters(kControlSelected))
        return ControlSelected(ioNotify);
    // Not limited to entering the state: a disabled control that gains focus, 3 to 11, comes here
    // again.
    if (HasAll(iNew, kControlDisabled))
        return ControlDisabled(ioNotify);
    if (HasAll(iNew, kControlNormal | kControlHighlighted))
        return ControlNormalHighlighted(ioNotify);
    return S_OK;
}

// Looks only at the new state, so it also runs when something other than focus changed: dropping
// the highlight, 26 to 10, runs ControlNormalFocused() once more.
void QoUIControl::RunFocusHandler(QoUIControlState iNew, bool& ioNotify) {
    if (HasAll(iNew, kControlNormal | kControlFocused))
        ControlNormalFocused(ioNotify);
    else if (HasAll(iNew, kControlSelected | kControlFocused))
        ControlSelectedFocus(ioNotify);
}

// The handlers call this after their hook, so the flag is read as the hook left it. What the hook
// itself returned is ignored.
HRESULT QoUIControl::RaiseIf(bool iNotify, KryBexEvent* iEvent) {
    if (iNotify)
        DispatchManipulatorEvent(iEvent);
    return S_OK;
}

HRESULT QoUIControl::ControlSelected(bool& ioNotify) {
    ControlSelectedInternal(ioNotify);
    return RaiseIf(ioNotify, ControlSelectedEvent());
}

HRESULT QoUIControl::ControlSelectedFocus(bool& ioNotify) {
    ControlSelectedFocusInternal(ioNotify);
    return RaiseIf(ioNotify, ControlSelectedFocusEvent());
}

HRESULT QoUIControl::ControlNormal(bool& ioNotify) {
    ControlNormalInternal(ioNotify);
    return S_OK;
}

HRESULT QoUIControl::ControlNormalFocused(bool& ioNotify) {
    ControlNormalFocusedInternal(ioNotify);
    return RaiseIf(ioNotify, ControlNormalFocusedEvent());
}

HRESULT QoUIControl::ControlDisabled(bool& ioNotify) {
    ControlDisabledInternal(ioNotify);
    return RaiseIf(ioNotify, ControlDisabledEvent());
}

HRESULT QoUIControl::ControlNormalHighlighted(bool& ioNotify) {
    ControlNormalHighlightedInternal(ioNotify);
    return RaiseIf(ioNotify, ControlNormalHighlightedEvent());
}

KryBexEvent* QoUIControl::ControlSelectedEvent() {
    // Made on the first call and kept, so whoever listens and whoever dispatches use the same
    // pointer. The other event getters work alike.
    static KryBexEvent* const event = NewWidgetEvent<QoUIControl>("ControlSelectedEvent");
    return event;
}

KryBexEvent* QoUIControl::ControlSelectedFocusEvent() {
    static KryBexEvent* const event = NewWidgetEvent<QoUIControl>("ControlSelectedFocusEvent");
    return event;
}

KryBexEvent* QoUIControl::ControlNormalFocusedEvent() {
    static KryBexEvent* const event = NewWidgetEvent<QoUIControl>("ControlNormalFocusedEvent");
    return event;
}

KryBexEvent* QoUIControl::ControlDisabledEvent() {
    static KryBexEvent* const event = NewWidgetEvent<QoUIControl>("ControlDisabledEvent");
    return event;
}

KryBexEvent* QoUIControl::ControlNormalHighlightedEvent() {
    static KryBexEvent* const event = NewWidgetEvent<QoUIControl>("ControlNormalHighlightedEvent");
    return event;
}

// The manipulator's states

HRESULT QoUIControl::PreactivateInternal(double /*iValue*/, bool& ioNotify) {
    SetControlState(m_controlState | kControlFocused, ioNotify);
    return S_OK;
}

HRESULT QoUIControl::ActivateInternal(int /*iMode*/, bool& ioNotify) {
    // The result is dropped because an unchanged state is no failure here: after a preactivation
    // the focus bit is already set, no handler runs, and the answer is still S_OK.
    SetControlState(m_controlState | kControlFocused, ioNotify);
    return S_OK;
}

HRESULT QoUIControl::DesactivateInternal(int /*iMode*/, bool& ioNotify) {
    SetControlState(m_controlState | kControlDisabled, ioNotify);
    return S_OK;
}

HRESULT QoUIControl::SleepInternal(int /*iMode*/, bool& ioNotify) {
    // Two steps, focus first. From 26 this goes to 18, which runs ControlNormal(), then quietly to
    // 2. Clearing both bits at once would match no handler, and dropping the highlight first would
    // run ControlNormalFocused() on the way.
    SetControlState(m_controlState & ~kControlFocused, ioNotify);
    SetHighlighted(false, ioNotify);
    return S_OK;
}

// Style

QoUIControlStyleTable* QoUIControl::StyleTable() {
    // Getters come through here as well, so merely reading a style creates the table. The control
    // keeps hold of it; callers get a plain pointer.
    if (!m_styleTable)
        m_styleTable = qoMake<QoUIControlStyleTable>();
    return m_styleTable.Get();
}

// From 20 (selected, highlighted) the steps are 12, 4, 2 and 0. Each step lowers the number, which
// is what ends the loop in ReadStyle().
QoUIControlState QoUIControl::FallbackControlState(QoUIControlState iState) {
    if (HasAll(iState, kControlHighlighted))
        return SwapBit(iState, kControlHighlighted, kControlFocused);
    if (HasAll(iState, kControlFocused))
        return iState & ~kControlFocused;
    if (HasAll(iState, kControlSelected))
        return SwapBit(iState, kControlSelected, kControlNormal);
    return kNoControlState;
}

// The key stands for the exact combination of bits: a value stored for 8 is not found when 10 is
// looked up.
KryUnicodeString QoUIControl::StyleKey(const KryUnicodeString& iProperty, QoUIControlState iState) {
    return iProperty + KryUnicodeString::BuildFromNum(iState);
}

HRESULT QoUIControl::SetColor(const KryUnicodeString& iComponent, QoUIControlState iState, int iRed, int iGreen,
                              int iBlue, int iAlpha) {
    return StyleTable()->SetIntArray(StyleKey(iComponent + kColorSuffix, iState),
                                     std::array{iRed, iGreen, iBlue, iAlpha});
}

HRESULT QoUIControl::GetColor(const KryUnicodeString& iComponent, QoUIControlState iState, int& oRed, int& oGreen,
                              int& oBlue, int& oAlpha) {
    return ReadStyle(iComponent + kColorSuffix, iState, [&](const KryUnicodeString& iKey) {
        return ReadInts(*StyleTable(), iKey, oRed, oGreen, oBlue, oAlpha);
    });
}

HRESULT QoUIControl::SetSize(const KryUnicodeString& iComponent, QoUIControlState iState, int iWidth, int iHeight,
                             int iDepth) {
    return StyleTable()->SetIntArray(StyleKey(iComponent + kSizeSuffix, iState), std::array{iWidth, iHeight, iDepth});
}

HRESULT QoUIControl::GetSize(const KryUnicodeString& iComponent, QoUIControlState iState, int& oWidth, int& oHeight,
                             int& oDepth) {
    return ReadStyle(iComponent + kSizeSuffix, iState, [&](const KryUnicodeString& iKey) {
        return ReadInts(*StyleTable(), iKey, oWidth, oHeight, oDepth);
    });
}

HRESULT QoUIControl::SetVisibility(const KryUnicodeString& iComponent, QoUIControlState iState, bool iVisible) {
    return StyleTable()->SetBool(StyleKey(iComponent + kVisibilitySuffix, iState), iVisible);
}

HRESULT QoUIControl::GetVisibility(const KryUnicodeString& iComponent, QoUIControlState iState, bool& oVisible) {
    // The local value keeps `oVisible` untouched on failure. A stored false is a successful read,
    // so it ends the search and hides the component even if a simpler state says true.
    std::uint8_t visible = 0;
    const HRESULT result = ReadStyle(iComponent + kVisibilitySuffix, iState, [&](const KryUnicodeString& iKey) {
        return StyleTable()->GetBool(iKey, visible);
    });
    if (SUCCEEDED(result))
        oVisible = visible != 0;
    return result;
}
