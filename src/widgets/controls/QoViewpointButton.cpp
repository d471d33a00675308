/*
 * Turns presses and releases of a tracked controller into control states, and gives one kind of
 * button the look of a menu item. Pressing and releasing go through SetControlState(), while the
 * haptic pulse belongs to activation and is sent from ActivateInternal(). SetDefaultStyles()
 * copies the tables below into the styles and sets m_alignment, which CreateContent() reads once,
 * so the alignment has to be set before the content is made.
 */
#include "widgets/controls/QoViewpointButton.h"

#include "platform/devcore/headsets/QoHapticPulseServices.h"

#include <array>

namespace {

constexpr int kFullPulse = 1;

constexpr float kMenuItemTitleHeight = 6.0F;
constexpr int kMenuItemImageSide = 12;

struct StateColors {
    QoUIControlState state;
    QoRepColor title;
    QoRepColor background;
};

// This and kDimmedWhite take the channels that they do not name from the defaults of QoRepColor,
// so a change of those defaults changes both.
constexpr QoRepColor kWhite;
constexpr QoRepColor kDimmedWhite{.alpha = 225};
constexpr QoRepColor kLightBlue{39, 168, 255};
constexpr QoRepColor kUntinted{-1, -1, -1};

constexpr std::array<StateColors, 5> kMenuItemColors{{
    {kControlNormal, kDimmedWhite, {10, 10, 10}},
    {kControlNormal | kControlFocused, kWhite, {60, 60, 60}},
    {kControlNormal | kControlHighlighted, kWhite, kLightBlue},
    {kControlSelected, kDimmedWhite, {0, 139, 234}},
    {kControlSelected | kControlFocused, kWhite, kLightBlue},
}};

constexpr std::array kMenuItemStatesWithTitle{kControlNormal, kControlNormal | kControlFocused,
                                              kControlNormal | kControlHighlighted, kControlSelected};
constexpr std::array kMenuItemStatesWithImage{kControlNormal, kControlSelected};

// Horizontal and MenuItem share the default case. A new Kind ends up there too, unless it gets a
// case of its own.
QoIconWithLabel::UIStyle ContentStyleOf(QoViewpointButton::Kind iKind) {
    switch (iKind) {
    case QoViewpointButton::Kind::Vertical:
    case QoViewpointButton::Kind::VerticalMenuItem:
        return QoIconWithLabel::UIStyle::Vertical;
    case QoViewpointButton::Kind::Unsized:
        return QoIconWithLabel::UIStyle::Unsized;
    default:
        return QoIconWithLabel::UIStyle::Horizontal;
    }
}

} // namespace

QoViewpointButton::QoViewpointButton(QoRepDisplayer* iParent, const KryUnicodeString& iName, int iController,
                                     int iButton, Kind iKind)
    : QoAbstractButton(iParent, iName, KryCommandMode::Undefined), m_kind(iKind), m_controller(iController),
      m_button(iButton) {}

// The new controller gets the pulse from the next activation on; nothing is sent here.
HRESULT QoViewpointButton::SetDeviceIds(int iController, int iButton) {
    m_controller = iController;
    m_button = iButton;
    return S_OK;
}

HRESULT QoViewpointButton::OnButtonPressed() {
    bool notify = true;
    return SetControlState(kControlNormal | kControlHighlighted, notify);
}

HRESULT QoViewpointButton::OnButtonReleased() {
    // Whoever hears of the selection may let go of the button.
    const QoUnknownPtr<QoViewpointButton> self = qoRetain(this);
    bool notifySelected = true;
    // The result of this step is dropped: the caller gets that of the return to normal.
    SetControlState(kControlSelected, notifySelected);
    // A flag of its own, so that the second change starts out notifying whatever became of the
    // first flag.
    bool notifyNormal = true;
    return SetControlState(kControlNormal, notifyNormal);
}

HRESULT QoViewpointButton::ActivateInternal(int iMode, bool& ioNotify) {
    // The pulse comes before the base class does its part, so it is sent whatever the base then
    // answers.
    QoHapticPulseServices::LaunchControllerFeedback(m_controller, kFullPulse);
    return QoAbstractButton::ActivateInternal(iMode, ioNotify);
}

void QoViewpointButton::SetDefaultStyles() {
    // VerticalMenuItem returns here as well, and keeps the styles and the alignment that it had.
    if (m_kind != Kind::MenuItem)
        return;
    SetTitleHeight(kMenuItemTitleHeight);
    m_alignment = QoIconWithLabel::UIAlignment::UpperLeft;

    for (const auto& [state, title, background] : kMenuItemColors) {
        SetTitleColor(state, title.red, title.green, title.blue, title.alpha);
        SetBackgroundColor(state, background.red, background.green, background.blue, background.alpha);
        SetBackgroundVisibility(state, true);
    }
    for (const QoUIControlState state : kMenuItemStatesWithTitle)
        SetTitleVisibility(state, true);

    for (const QoUIControlState state : kMenuItemStatesWithImage) {
        SetGraphicalContentColor(state, kUntinted.red, kUntinted.green, kUntinted.blue, kUntinted.alpha);
        SetGraphicalContentVisibility(state, true);
    }
    SetGraphicalContentSize(kControlNormal, kMenuItemImageSide, kMenuItemImageSide, kMenuItemImageSide);
    SetGraphicalContentViewMode(kControlNormal, QoIconWithLabel::kDefaultViewMode);
}

QoUnknownPtr<QoIconWithLabel> QoViewpointButton::CreateContent(const KryUnicodeString& iName) {
    using Alignment = QoIconWithLabel::UIAlignment;
    auto content = qoMake<QoIconWithLabel>(RepDisplayer(), ContentStyleOf(m_kind), iName, KryCommandMode::Undefined);
    // Every alignment but Center becomes UpperLeft, so the content receives one of these two
    // values whatever m_alignment holds.
    content->SetAlignment(m_alignment == Alignment::Center ? Alignment::Center : Alignment::UpperLeft, true);
    return content;
}
