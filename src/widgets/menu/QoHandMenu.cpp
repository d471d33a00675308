/*
 * Builds the left-hand menu with its title and activation handler, leaves it hidden, and computes
 * where it sits relative to the controller.
 */
#include "widgets/menu/QoHandMenu.h"

#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/syskit/KryMsgCatalog.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "widgets/QoWidgetSurroundings.h"

namespace {

/// From the menu button to the menu, in millimetres of the controller's frame.
constexpr KryMathVector kMenuOffset{60.0, 0.0, 0.0};

} // namespace

KryUnicodeString qoMenuText(const char* iKey) {
    return KryMsgCatalog::BuildMessage(kViewpointsMenuCatalog, iKey);
}

QoUnknownPtr<QoViewpointMenu> qoCreateHandMenu(KryVuzViewer* iViewer, const char* iTitleKey,
                                               const QoUnknownPtr<KryBexEventHandler>& iOnItemActivated) {
    auto menu = qoMake<QoViewpointMenu>("QoViewpointMenu", iViewer, KryCommandMode::Undefined);
    menu->SetTitle(qoMenuText(iTitleKey));
    if (KryBexEvent* const event = QoViewpointMenu::ItemActivatedEvent(); QO_CHECK_AS(event, "i_pEvent"))
        menu->AddHandler(event, iOnItemActivated.Get(), QoManipulator::kWidgetHandlerOption);
    // Sleeping builds the menu's body, and the deactivation that follows hides the menu again and
    // takes its editor off the stylus.
    menu->Sleep(QoManipulator::kPlainMode, true);
    menu->Desactivate(QoManipulator::kInteractiveMode, true);
    return menu;
}

KryMathTransformation qoHandFromMenu(const QoIDeviceHandle_var& iDevice) {
    // The shift is applied last, along the controller's axes and not the button's: a button at (0,
    // 5, 30) puts the menu at (60, 5, 30).
    return KryMathTransformation::Translation(kMenuOffset) *
           qoControllerFromButton(iDevice, QoHeadsetIDs::kLeft.menuButton);
}
