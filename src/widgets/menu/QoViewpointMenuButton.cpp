/*
 * Gives a menu item its two icons and turns a press into the highlighted state and a release into
 * the selected one. Falling asleep sets the item back to normal before the base class goes on, so
 * that the same button can be chosen again when next shown.
 */
#include "widgets/menu/QoViewpointMenuButton.h"

QoViewpointMenuButton::QoViewpointMenuButton(QoRepDisplayer* iParent, const KryUnicodeString& iName,
                                             const KryUnicodeString& iImageBase, int iController, int iButton,
                                             Kind iKind)
    : QoViewpointButton(iParent, iName, iController, iButton, iKind) {
    SetTitle(iName);
    constexpr int kViewMode = QoIconWithLabel::kDefaultViewMode;
    SetGraphicalContent(kControlNormal, ContentType::Image, iImageBase + ".png", kViewMode);
    SetGraphicalContent(kControlSelected, ContentType::Image, iImageBase + "_Active.png", kViewMode);
}

HRESULT QoViewpointMenuButton::OnButtonPressed() {
    bool notify = true;
    return SetHighlighted(true, notify);
}

HRESULT QoViewpointMenuButton::OnButtonReleased() {
    bool notify = true;
    return SetSelected(true, notify);
}

HRESULT QoViewpointMenuButton::SleepInternal(int iMode, bool& ioNotify) {
    // A flag of its own keeps the reset silent, while the caller's still reaches the base class
    // unchanged.
    bool notifyReset = false;
    SetControlState(kControlNormal, notifyReset);
    return QoViewpointButton::SleepInternal(iMode, ioNotify);
}
