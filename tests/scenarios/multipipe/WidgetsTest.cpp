/*
 * Puts widgets into running cave and headset scenarios and checks them by what is drawn and what a
 * press on it does. The cave test hangs a cube on a tracked hand and looks for it on each wall.
 * The headset tests find a text in the drawn scene, bring the right controller to it, pull the
 * trigger and run frames until the menu has acted. FindText, Press and Wait form that chain, so a
 * text that is not drawn fails the test at the press.
 */
#include "platform/ifacekit/QoMemoryCameraServices.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/HandMenus.h"
#include "support/SetUpFiles.h"
#include "widgets/menu/QoViewpointMenu.h"
#include "widgets/reps/QoRepDisplayer.h"

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

using CaveWidgets = MultipipeHost;

TEST_F(CaveWidgets, ADisplayerOnTheLeftHandFollowsOnlyThatHandOnEveryWall) {
    constexpr QoAtomicID kLeftHand = 0;
    constexpr QoAtomicID kRightHand = 1;
    constexpr int kWallCount = 4;
    const CaveHardware cave;
    // The edit makes the tracker that drives the head in the example drive the left hand instead.
    const KryUnicodeString file = EditedExample("cave4.xml", R"(target="Head" type)", R"(target="LeftHand" type)");
    const auto mode = QoISUIScenarioMultipipe::Mode::Cave;
    ASSERT_TRUE(Start(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(), mode, file))->BuildScenario()));

    auto displayer = qoMake<QoRepDisplayer>(QoRepAttachId::LeftHand, viewer.Get());
    // Held weakly, so the test can see the cube go together with its displayer.
    const KryRepWeakRef cube = AddCube(*displayer->GetLocalBagRep(true), {}, 2);
    const KryMathTransformation roomFromLeftHand = PoseAt(-100, 1000, -400);
    cave.tracking->SetTracker(kLeftHand, roomFromLeftHand);
    Run();
    // Only the right hand moves now. A displayer that followed either hand would leave the place
    // expected below.
    cave.tracking->SetTracker(kRightHand, PoseAt(300, 900, 0));
    Run();
    for (int wall = 0; wall < kWallCount; ++wall) {
        const std::vector<Shown> shown = ShownUnder(*viewer.DisplayViewpoint(wall).GetBag());
        const auto shownCube = std::ranges::find(shown, cube.Get(), &Shown::rep);
        ASSERT_NE(shownCube, shown.end()) << "wall " << wall;
        EXPECT_TRUE(IsNear(shownCube->worldFromLocal, Room() * roomFromLeftHand, kMillimetre));
    }

    displayer.Reset();
    EXPECT_FALSE(cube);
    // The hand moves once more with no displayer left to follow it, and the frame must still run.
    cave.tracking->SetTracker(kLeftHand, {});
    Run();
}

/// The user aims at what is drawn, and knows nothing else.
class HeadsetMenus : public MultipipeHost {
protected:
    /// Long enough for the commands menu to act on a choice. The left controller reports in every frame, as a real one
    /// does: a new menu only gets to it with a report.
    void Wait() {
        for (int frame = 0; frame < 10; ++frame) {
            headset->SetTracker(kLeft.tracker, PoseAt(-300, 1100, -400) * KryMathTransformation::Rotation(0.7, kAxisY));
            Run();
        }
    }

    /// The middle of a text in the room, with the text's axes.
    QoOpt<KryMathTransformation> FindText(const char* iText) const {
        const QoOpt<KryMathTransformation> sceneFromText = FindShownText(*viewer.DisplayViewpoint(0).GetBag(), iText);
        if (!sceneFromText)
            return {};
        // Texts are found in scene coordinates while controllers report in those of the room, so
        // the room's transform is undone here.
        return Room().Inverse() * *sceneFromText;
    }

    void Click(QoAtomicID iButton) const { ClickOn(*headset, iButton); }

    /// Brings the right controller squarely up to a text, and pulls the trigger.
    void Press(const char* iText) {
        const QoOpt<KryMathTransformation> roomFromText = FindText(iText);
        // A failed assertion leaves only Press; the calling test goes on with its next line.
        ASSERT_TRUE(roomFromText) << iText << " is not shown";
        PressWithRightController(*headset, *roomFromText, [this] { Run(); });
        Wait();
    }

    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const QoUnknownPtr<QoISUIHmdScenarioFactory> factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
};

TEST_F(HeadsetMenus, AMenuIsPressedWhereItIsDrawnAndOutlivesTheScenario) {
    // At a scale other than 1, lengths in the room and in the scene differ, so presses hit only if
    // the menu and the controller are converted alike.
    factory->InteractionContextScale(2.0);
    ASSERT_TRUE(Start(factory->BuildScenario()));
    const auto menu = qoMake<QoViewpointMenu>("QoViewpointMenu", viewer.Get(), KryCommandMode::Undefined);
    Names activated;
    const auto listener = qoFunctionHandler<QoManipulatorEventArgs>(
        [&](const QoManipulatorEventArgs& iArgs) { activated.push_back(iArgs.Name().Utf8()); });
    menu->AddHandler(QoViewpointMenu::ItemActivatedEvent(), listener.Get(), QoManipulator::kWidgetHandlerOption);
    menu->SetOffsetTransfoInLocalRef(PoseAt(60, 0, 0) * KryMathTransformation::Rotation(-1.5, kAxisX));
    menu->SetVPData({"A", "B", "C"}, {});
    menu->Sleep(QoManipulator::kInteractiveMode, true);
    Wait();

    // The order differs from that of the items, so each event has to carry the name of the one
    // that was hit.
    for (const char* const item : {"B", "C", "A"})
        Press(item);
    EXPECT_EQ(activated, (Names{"B", "C", "A"}));
    EXPECT_EQ(headset->Pulses().size(), 3U);

    // The scenario stops before the menu does. A click after that must not activate an item, and
    // the menu must still accept being shut down.
    scenario->Deactivate();
    Click(kRight.triggerButton);
    menu->Desactivate(QoManipulator::kInteractiveMode, true);
    EXPECT_EQ(activated.size(), 3U);
}

TEST_F(HeadsetMenus, TheCommandsMenuLeadsToTheViewpointsMenuWhichCreatesAViewpoint) {
    const auto cameras = QoMemoryCameraServices::Install();
    factory->CommandsMenu(true);
    factory->CameraNavigation(true, {});
    ASSERT_TRUE(Start(factory->BuildScenario()));
    Wait();
    EXPECT_FALSE(FindText("Commands") || FindText("VR viewpoints"));

    Click(kRight.menuButton);
    Wait();
    EXPECT_TRUE(FindText("Commands"));
    Press("Viewpoints");
    EXPECT_FALSE(FindText("Commands"));

    Press("Create a viewpoint");
    EXPECT_TRUE(FindText("VR viewpoint #1"));
}

TEST_F(HeadsetMenus, TheViewpointsMenuWorksFromTheStartAndBringsTheUserBackToAViewpointUntilItIsDeleted) {
    const auto cameras = QoMemoryCameraServices::Install();
    factory->CameraNavigation(true, {});
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // Moves the room by setting its matrix directly, without any navigation, and then gives the
    // menus time to follow.
    const auto place = [this](const KryMathTransformation& iSceneFromRoom) {
        scenario->GetInteractionContext()->SetMatrix(iSceneFromRoom);
        Wait();
    };
    const KryMathTransformation recorded =
        PoseAt(500, -300, 40) * KryMathTransformation::Rotation(1.0, kAxisZ) * UprightRoom();

    place(recorded);
    Press("Create a viewpoint");
    // Moves away first, or a return to the viewpoint could not be told from staying put.
    place(UprightRoom());
    Press("VR viewpoint #1");
    EXPECT_TRUE(IsNear(Room(), recorded));

    place(UprightRoom());
    Press("Delete a viewpoint");
    // After "Delete a viewpoint" the same text deletes instead of leading there, which is why the
    // room is expected to stay where it was last placed.
    Press("VR viewpoint #1");
    EXPECT_FALSE(FindText("VR viewpoint #1"));
    KryListValQoCameraData kept;
    cameras->GetCameras(true, kept);
    EXPECT_EQ(kept.Size(), 0);
    EXPECT_TRUE(IsNear(Room(), UprightRoom()));
}

TEST_F(HeadsetMenus, ACamerasRingFollowsTheModelsScaleAndGoesWhenItsTimeIsUp) {
    const auto cameras = QoMemoryCameraServices::Install();
    cameras->AddDesktopCamera({.name = "Door",
                               .origin = {100, 200, 900},
                               .sight = kAxisY,
                               .up = kAxisZ,
                               .hasPointOfInterest = true,
                               .pointOfInterest = {100, 1000, 900},
                               .radius = 50,
                               .isTimed = true,
                               .duration = 2.0});
    factory->CameraNavigation(false, {"Door"});
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // The cast to a reference throws std::bad_cast if the first child is not a bag.
    auto& modelRoot = dynamic_cast<Kry3DBagRep&>(*viewer.DisplayViewpoint(0).GetBag()->GetChild(0));
    modelRoot.SetMatrix(KryMathTransformation::Scaling(2));
    Wait();
    const auto rings = [this] {
        std::vector<Shown> shown = ShownUnder(*viewer.DisplayViewpoint(0).GetBag());
        std::erase_if(shown, [](const Shown& iShown) { return !iShown.primitive->IsAKindOf("Kry3DArcCircleGP"); });
        return shown;
    };

    Press("Door");
    ASSERT_EQ(rings().size(), 1U);
    // The point of interest (100, 1000, 900) doubled gives the centre (200, 2000, 1800), and the
    // radius 50 becomes 100. The ring stands across the sight along Y, so it adds 100 to x and z
    // but nothing to y: (300, 2000, 1900).
    EXPECT_TRUE(IsNear(rings()[0].worldBox.GetMax(), {300, 2000, 1900}, 0.01));
    // A single frame of 2000 ms covers the camera's whole duration of 2.0.
    viewer->RunFrame(2000);
    EXPECT_TRUE(rings().empty());
}

} // namespace
