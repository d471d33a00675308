/*
 * Runs one command at a time, picked from a hand menu, along with the companions that go with the
 * pick. The button and menu handlers start no command themselves: Choose stores the type and
 * stamps the time, and Step carries the choice out once the wait is over, through
 * SwitchToChosenCommand. Opening the menu takes the same path with the type None. m_savedType
 * holds the command to go back to; DisplayMenu or a click on an item sets it, and HideMenu passes
 * it to Choose. Without regular calls of Step no switch happens.
 */
#include "selection/commands/QoCommandsSwitchMenuBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/KryVuzViewer.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"
#include "widgets/manipulators/QoManipulatorEventArgs.h"
#include "widgets/menu/QoHandMenu.h"

#include <algorithm>
#include <array>

namespace {

using QoCommandType = QoCommandsSwitchMenuBehaviour::QoCommandType;

struct CommandItem {
    QoCommandType type;
    const char* messageKey;
    const char* icon;
};

// Read both ways: from type to name when a button is added, from name to type when one is clicked.
// Types without a row, such as AirGrab, get no button. The buttons are added in the order of the
// enum values, since m_commands is a sorted map, not in the order of these rows.
constexpr auto kCommandItems = std::to_array<CommandItem>({
    {QoCommandType::NavigationNext, "SwitchMenu.NavigationNext.Name", "I_NavigationNext"},
    {QoCommandType::ProductExplore, "SwitchMenu.ProductExplore.Name", "I_ProductExplore"},
    {QoCommandType::Cameras, "SwitchMenu.Cameras.Name", "I_QoCamerasCommand"},
    {QoCommandType::Capture, "SwitchMenu.Capture.Name", "I_Capture"},
    {QoCommandType::Interaction, "SwitchMenu.Interaction.Name", "I_VR_Interaction"},
});

constexpr QoTicks kSwitchDelay = 100;

constexpr double kIconSize = 0.03;
constexpr int kIconSlot = 0;

constexpr const char* kSelectVariable = "QO_SELECT_BEHAVIOR";

} // namespace

QoUnknownPtr<QoCommandsSwitchMenuBehaviour>
QoCommandsSwitchMenuBehaviour::Create(KryVuzViewer* iViewer, const QoDeviceHandles& iDevices,
                                      const QoUnknownPtr<QoSUIInteractionContext>& iIC, Commands iCommands) {
    return qoAdopt(new QoCommandsSwitchMenuBehaviour(iViewer, iDevices.empty() ? nullptr : iDevices.front(), iIC,
                                                     std::move(iCommands)));
}

QoCommandsSwitchMenuBehaviour::QoCommandsSwitchMenuBehaviour(KryVuzViewer* iViewer,
                                                             QoUnknownPtr<QoDeviceHandle> iDevice,
                                                             QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                             Commands iCommands)
    : m_viewer(iViewer), m_device(std::move(iDevice)), m_IC(std::move(iIC)), m_commands(std::move(iCommands)) {}

QoCommandsSwitchMenuBehaviour::~QoCommandsSwitchMenuBehaviour() = default;

HRESULT QoCommandsSwitchMenuBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    m_buttonCB = KryBexSubscription(m_device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                    qoMethodHandler(this, &QoCommandsSwitchMenuBehaviour::OnButtonEvent));
    InitializeVRMenu();
    Choose(QoCommandType::NavigationNext);
    m_activated = true;
    return S_OK;
}

HRESULT QoCommandsSwitchMenuBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_buttonCB.Reset();
    m_activated = false;
    return S_OK;
}

void QoCommandsSwitchMenuBehaviour::Step(double /*iDeltaTime*/) {
    // The comparison is strict: after a Choose at tick 1000, steps up to tick 1100 return and the
    // one at 1101 switches. Another Choose in between restarts the count, so only the last choice
    // is carried out.
    if (!m_waitStart || QoScheduler::GetInstance()->GetTicks() - *m_waitStart <= kSwitchDelay)
        return;
    SwitchToChosenCommand();
    // Comes after the switch to None, so the commands have been told to stop before the menu
    // wakes.
    if (std::exchange(m_displayPending, false)) {
        GetMenu().Sleep(QoManipulator::kInteractiveMode, true);
        m_menuShown = true;
    }
    m_waitStart.reset();
}

// The menu

QoViewpointMenu& QoCommandsSwitchMenuBehaviour::GetMenu() {
    if (m_menu)
        return *m_menu;
    // Stored first, since filling it comes back here.
    m_menu = qoCreateHandMenu(m_viewer.Get(), "SwitchMenu.Title.Name",
                              qoMethodHandler(this, &QoCommandsSwitchMenuBehaviour::OnItemActivatedInMenuEvent));
    InitializeVRMenu();
    return *m_menu;
}

// Runs at each activation, and once more nested in the first GetMenu. A command counts by its key
// in the map: a null behaviour still gets a button, and choosing it activates nothing.
void QoCommandsSwitchMenuBehaviour::InitializeVRMenu() {
    const KryMathTransformation handFromMenu = qoHandFromMenu(m_device);
    for (const auto& [type, behaviour] : m_commands)
        AddCommandInMenu(type);
    GetMenu().SetOffsetTransfoInLocalRef(handFromMenu);
    SetUI("Display Menu", "I_QO_CommandsMenu_Open");
}

void QoCommandsSwitchMenuBehaviour::AddCommandInMenu(QoCommandType iType) {
    QoViewpointMenu& menu = GetMenu();
    // The menu makes one button for a name, however often it is added.
    if (const auto item = std::ranges::find(kCommandItems, iType, &CommandItem::type); item != kCommandItems.end())
        menu.AddVP(qoMenuText(item->messageKey).Utf8(), item->icon);
}

// With Cameras running, this saves Cameras and chooses None; the first step past the wait then
// stops Cameras and wakes the menu.
void QoCommandsSwitchMenuBehaviour::DisplayMenu() {
    m_savedType = m_chosenType;
    Choose(QoCommandType::None);
    m_displayPending = true;
    SetUI("Hide Menu   ", "I_QO_Menu_Close");
}

void QoCommandsSwitchMenuBehaviour::HideMenu() {
    // If the menu refuses to close, it still counts as shown, so the next press of the button
    // tries again.
    if (GetMenu().Desactivate(QoManipulator::kInteractiveMode, true) == E_FAIL)
        return;
    m_menuShown = false;
    Choose(m_savedType);
    SetUI("Display Menu", "I_QO_Menu_Open");
}

void QoCommandsSwitchMenuBehaviour::SetUI(const KryUnicodeString& iLabel, const KryUnicodeString& iIcon) const {
    const QoUnknownPtr<QoSUIController> controller = m_IC ? QoSUIModelHelpers::qoGetUserRightController(m_IC) : nullptr;
    if (!controller)
        return;
    controller->SetTooltip(kMenuItem, iIcon, kIconSize, kIconSlot);
    controller->RemoveItemTooltip(kMenuItem);
    controller->SetItemTooltip(kMenuItem, iLabel);
}

void QoCommandsSwitchMenuBehaviour::OnButtonEvent(const QoButtonEvtArgs& iArgs) {
    // Only the press counts; if the release did too, one click would toggle the menu twice.
    if (iArgs.GetID() != QoHeadsetIDs::kRight.menuButton || !iArgs.IsPressed())
        return;
    if (m_menuShown)
        HideMenu();
    else
        DisplayMenu();
}

void QoCommandsSwitchMenuBehaviour::OnItemActivatedInMenuEvent(const QoManipulatorEventArgs& iArgs) {
    m_chosenType = QoCommandType::None;
    for (const CommandItem& item : kCommandItems) {
        // Compares with the same text that AddCommandInMenu gave the button, not with the message
        // key. A name that matches no row leaves m_savedType alone, so HideMenu goes back to the
        // saved command.
        if (qoMenuText(item.messageKey) == iArgs.Name())
            m_savedType = item.type;
    }
    HideMenu();
}

// Switching

void QoCommandsSwitchMenuBehaviour::Choose(QoCommandType iType) {
    m_chosenType = iType;
    m_waitStart = QoScheduler::GetInstance()->GetTicks();
}

void QoCommandsSwitchMenuBehaviour::SwitchToChosenCommand() const {
    // Everything is stopped first, companions included, so that nothing from the previous choice
    // runs on. Commands that were not running are told to stop as well, so a failure here means
    // little and is ignored.
    for (const auto& [type, behaviour] : m_commands) {
        if (behaviour)
            behaviour->Deactivate();
    }
    if (m_chosenType != QoCommandType::None)
        ActivateCommand(m_chosenType);
    if (m_chosenType == QoCommandType::Interaction)
        ActivateCommand(QoCommandType::AirGrab);

    // None is not ProductExplore either: with the variable defined, the selection behaviour also
    // runs while the menu is open.
    const bool explores = m_chosenType == QoCommandType::ProductExplore;
    if (!explores && KryGetEnv(kSelectVariable) && qoCast<QoSUISelectionBehaviour>(Command(QoCommandType::Selection)))
        ActivateCommand(QoCommandType::Selection);
    // Set again at every switch, so leaving ProductExplore gives back what entering it took.
    // ProductExplore passes false for Rotate and (true, false) for the controller; any other
    // choice, None included, passes true and (true, true).
    if (const auto navigation = qoCast<QoSUINavigationBehaviour>(Command(QoCommandType::Navigation))) {
        navigation->ToggleTransformKind(QoNavigationTransformKind::Rotate, !explores);
        navigation->SetControllerNavigation(true, !explores);
    }
}

QoISUIBehaviour_var QoCommandsSwitchMenuBehaviour::Command(QoCommandType iType) const {
    const auto found = m_commands.find(iType);
    return found != m_commands.end() ? found->second : QoISUIBehaviour_var();
}

void QoCommandsSwitchMenuBehaviour::ActivateCommand(QoCommandType iType) const {
    if (const QoISUIBehaviour_var command = Command(iType))
        command->Activate();
}
