/*
 * Sets up what the menu tests share: a viewer, a room with a headset, a running scenario and a
 * menu that starts hidden. The scenario gets its context and device before it is registered and
 * activated, and the menu is made after that. Tests call Show to get buttons for the entries and
 * Hide to go back.
 */
#pragma once

#include "support/Controls.h"
#include "support/Devices.h"
#include "support/RenderBundle.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/Viewer.h"
#include "widgets/manipulators/QoNRStackManipulator.h"
#include "widgets/menu/QoViewpointMenu.h"
#include "widgets/menu/QoViewpointMenuButton.h"

/// A running headset scenario, and a hidden menu "Title" with the entries A and B.
struct MenuFixture : testing::Test {
    MenuFixture() {
        scenario->_pSUIInteractionContext = room.ic;
        scenario->m_devices.push_back(headset.handle);
        scenario->Register();
        scenario->Activate(viewer.Get());

        menu = qoMake<QoViewpointMenu>("QoViewpointMenu", viewer.Get(), KryCommandMode::Undefined);
        menu->SetTitle("Title");
        menu->Sleep(QoManipulator::kPlainMode, true);
        Hide();
        menu->AddVP("A", "I_FreeVP");
        menu->AddVP("B", "I_Capture");
    }

    void Show() const { menu->Sleep(QoManipulator::kInteractiveMode, true); }
    void Hide() const { menu->Desactivate(QoManipulator::kInteractiveMode, true); }

    // The button must exist, since the result of the search is used unchecked. Entries get their
    // buttons when the menu is shown.
    QoViewpointMenuButton& Item(const char* iName) const {
        return dynamic_cast<QoViewpointMenuButton&>(*menu->Body()->Manip(iName));
    }

    const Kry3DBagRep& Display() const { return *viewer.DisplayViewpoint(0).GetBag(); }

    // Members are destroyed from the last to the first, so the menu lets go before the scenario,
    // the room and the viewer do.
    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer, 2);
    TestRoom room;
    const TestDevice headset = ReadyHeadset();
    const QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
    QoUnknownPtr<QoViewpointMenu> menu;
};
