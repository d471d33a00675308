/*
 * Checks how an application steers the stylus through the selection services, by reading the event
 * codes that reach the viewer's window and the pick path left on the stylus. The first tests use a
 * bare viewer, where the application supplies pick paths itself and the services must cope with
 * having no viewer or a destroyed one. The second fixture adds an active scenario with an avatar
 * and a headset, so that trigger pulls run through the selection behaviour and its laser can be
 * shown.
 */
#include "selection/services/QoESUISelectionServices.h"

#include "platform/objkit/KryModeler.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"
#include "support/Geometry.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/SelectInteraction.h"
#include "support/StylusCodes.h"
#include "support/TestScenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Codes = std::vector<int>;

class SelectionServices : public testing::Test {
protected:
    VisStylusDevice& Stylus() const { return *viewer->GetStylusDevice(); }
    // Reads the pick path of the last viewer event, so an event must have been sent before this is
    // called.
    bool IsUnderStylus(const KryRep* iRep) const {
        return Stylus().GetViewerEvent()->GetPickPathUnder()->Contains(iRep);
    }

    QoISUISelectionServices_var services = KryInstantiateComponent<QoISUISelectionServices>("QoESUISelectionServices");
    TestViewer viewer;
    StylusCodes codes{viewer.Window()};
};

TEST_F(SelectionServices, PressMoveAndReleaseOnTheApplicationsPathsUntilPickingIsRestored) {
    const Kry3DRep* const ahead = AddCube(viewer.Scene(), {0, 0, -500}, 100);
    const Kry3DRep* const left = AddCube(viewer.Scene(), {-500, 0, 0}, 100);
    const Kry3DRep* const right = AddCube(viewer.Scene(), {500, 0, 0}, 100);
    // Computed before picking starts, and passed by address to StopPicking, so it has to outlive
    // that call.
    const KryPickPathList toRight = PickAlong(viewer.Scene(), {}, kAxisX);
    services->SetVuzViewer(viewer.Get());

    services->LaunchPicking(PickAlong(viewer.Scene(), {}, -kAxisX), {});
    // With null for the paths, the move keeps those given at launch, and the left cube stays under
    // the stylus.
    services->ContinuePicking({}, true, nullptr);
    EXPECT_TRUE(IsUnderStylus(left));
    // Paths given at the release replace the launched ones. The codes so far are 3 for the launch,
    // 5 for the move and 4 for the stop.
    services->StopPicking({}, &toRight);
    EXPECT_TRUE(IsUnderStylus(right));
    EXPECT_EQ(codes.Take(), (Codes{3, 5, 4}));
    EXPECT_FALSE(Stylus().IsPickingEnabled());

    // Until this call the stylus does no picking of its own, even after the stop. Afterwards a
    // move with false sends 2 instead of 5 and finds the cube straight ahead.
    services->RestorePicking();
    services->ContinuePicking({}, false, nullptr);
    EXPECT_EQ(codes.Take(), Codes{2});
    EXPECT_TRUE(IsUnderStylus(ahead));
}

TEST_F(SelectionServices, DoNothingWithoutALiveViewerOrAScenario) {
    const auto callAll = [&] {
        services->LaunchPicking({}, {});
        services->ContinuePicking({}, true, nullptr);
        services->StopPicking({}, nullptr);
        services->ToggleSelectionLaser(true);
        services->SetVIDPicking(nullptr, 1);
    };
    // No viewer has been set, so nothing is sent, and LaunchPicking must not have switched off the
    // stylus's own picking.
    callAll();
    EXPECT_EQ(codes.Take(), Codes());
    EXPECT_TRUE(Stylus().IsPickingEnabled());

    services->SetVuzViewer(viewer.Get());
    // The services were given this viewer and must notice that it is gone instead of using it.
    viewer.Destroy();
    callAll();
    services->RestorePicking();
    EXPECT_EQ(codes.Take(), Codes());
}

TEST_F(SelectionServices, KeepTheVIDPickingModeOnTheViewerThatIsNamed) {
    const TestViewer other;
    services->SetVuzViewer(viewer.Get());
    services->SetVIDPicking(viewer.Get(), 2);
    // The named viewer wins over the one set above, and a query for null gives 0 although a viewer
    // is set.
    services->SetVIDPicking(other.Get(), 3);

    EXPECT_EQ(services->GetVIDPicking(viewer.Get()), 2);
    EXPECT_EQ(other->GetStylusDevice()->GetStylusVIDPicking(), 3);
    EXPECT_EQ(services->GetVIDPicking(nullptr), 0);
}

// The base's viewer exists before the bundle made from it, and the scenario is activated in the
// constructor body, once all members are built. The destructor deactivates it while they are still
// alive.
class SelectionServicesInAScenario : public SelectionServices {
protected:
    SelectionServicesInAScenario() {
        const QoDeviceHandles devices{avatar.headset.handle};
        const auto selection = QoSUISelectionBehaviour::Create(avatar.room.ic, bundle, devices, avatar.mappings,
                                                               {MapSelectInteraction(avatar)});
        selection->SetAvatar(avatar.model);
        scenario->m_behaviours = {QoSUIDeviceEventsToggle::Create(avatar.room.ic, bundle, devices), selection};
        scenario->Register();
        scenario->Activate(viewer.Get());
    }
    ~SelectionServicesInAScenario() override { scenario->Deactivate(); }

    // The new value is dispatched to the entities first and the director called after it, so that
    // the behaviours work on the current trigger depth.
    void PullTrigger(double iDepth) const {
        avatar.headset->SetAnalog(QoHeadsetIDs::kRight.triggerValue, iDepth);
        avatar.room.ic->RecursiveDispatchSUIEntityUpdated();
        scenario->CallDirector();
    }

    // Tells whether letting go of the trigger sends QO_LEAVE, which it does while constant
    // preselection is off. The codes of the pull to 0.5 are thrown away so that only those of the
    // release count.
    bool LeavesWithTheTrigger() {
        PullTrigger(0.5);
        codes.Take();
        PullTrigger(0);
        return std::ranges::count(codes.Take(), QO_LEAVE) > 0;
    }

    std::size_t ShownCount() const { return ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(); }

    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar;
    QoUnknownPtr<TestScenario> scenario = qoMake<TestScenario>();
};

TEST_F(SelectionServicesInAScenario, SwitchConstantPreselectionOnButNeverOffWithVIDPicking) {
    services->SetVIDPicking(nullptr, 2);
    EXPECT_TRUE(LeavesWithTheTrigger());

    // Mode 1 switches constant preselection on, unlike mode 2 before it, and going back to 0
    // leaves it on. Only the explicit call below ends it.
    services->SetVIDPicking(nullptr, 1);
    services->SetVIDPicking(viewer.Get(), 0);
    EXPECT_FALSE(LeavesWithTheTrigger());

    services->SetConstantPreselection(false);
    EXPECT_TRUE(LeavesWithTheTrigger());
}

TEST_F(SelectionServicesInAScenario, ShowAndHideTheLaserOfTheSetUpInTheirViewerOrWithoutOneOfTheLastRegistered) {
    services->ToggleSelectionLaser(true);
    EXPECT_GT(ShownCount(), 0U);
    services->ToggleSelectionLaser(false);
    EXPECT_EQ(ShownCount(), 0U);

    const TestViewer others;
    const auto later = qoMake<TestScenario>();
    // This set-up is now the last registered, so with no viewer set the laser is switched on there
    // and this fixture's display still shows nothing.
    later->Register();
    later->Activate(others.Get());
    services->ToggleSelectionLaser(true);
    EXPECT_EQ(ShownCount(), 0U);

    // Once a viewer is set, its own set-up is addressed, whatever the order of registration.
    services->SetVuzViewer(viewer.Get());
    services->ToggleSelectionLaser(true);
    EXPECT_GT(ShownCount(), 0U);
    services->SetVuzViewer(others.Get());
    services->ToggleSelectionLaser(false);
    EXPECT_GT(ShownCount(), 0U) << "the laser of another viewer's set-up";
    later->Deactivate();
}

} // namespace
