/*
 * Runs the CAVE scenario on a simulated tracking system and wand, composed from a set-up file. A
 * scenario comes from a factory given a mode, from a factory given a dictionary of settings, or
 * from the manager by registration; it is then started, the hardware's channels are moved and
 * frames are run. The tests compare the room's pose, the eyes of each screen and what is drawn. In
 * mode zero the room follows the viewer's camera, in mode one the wand's stick.
 */
#include "core/QoSUICaveScenarioKey.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "platform/visbase/VisStylusDevice.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"
#include "support/StylusCodes.h"

using testing::ElementsAre;

namespace {

using Factory = QoISUIGenericMultipipeScenarioFactory;
using Mode = QoISUIScenarioMultipipe::Mode;
namespace Key = QoSUICaveScenarioKey;

// The channels of examples/cave4.xml.
constexpr QoAtomicID kHeadTracker = 0;
// Channels are numbered separately by kind, so the value 1 can name a tracker, an analog axis and
// a button without a clash.
constexpr QoAtomicID kWandTracker = 1;
constexpr QoAtomicID kStickY = 1;
constexpr QoAtomicID kTriggerAnalog = 2;
constexpr QoAtomicID kTriggerButton = 0;
constexpr QoAtomicID kModeButton = 1;
constexpr int kScreenCount = 4;
// Given in the room's own axes, with y up and -z ahead: the middle of the front screen, 1200 above
// the floor and 1500 in front of the origin.
constexpr KryMathPoint kFrontCenter{0, 1200, -1500};

class HostedCave : public MultipipeHost {
protected:
    HostedCave() {
        settings.Set(Key::FILENAME, ExampleFile("cave4.xml"));
        settings.Set(Key::SCENARIOMODE, 1);
        // The screens are not updated until the head's tracker has reported.
        cave.tracking->SetTracker(kHeadTracker, PoseAt(0, 1700, 0));
    }

    QoISUIScenarioMultipipe_var Build(Mode iMode) {
        return qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(), iMode, ExampleFile("cave4.xml")))
            ->BuildScenario();
    }

    // Makes a new factory from the settings as they stand at the call, so a test can edit them
    // between calls. The result is null when the settings are refused.
    QoUnknownPtr<Factory> FactoryFromSettings() {
        return qoAdopt(QoSUIGenericMultipipeScenarioFactory_CreateFrom(viewer.Get(), settings));
    }

    // The midpoint cancels the distance between the eyes and leaves the head's position as this
    // screen uses it.
    KryMathPoint BetweenTheEyes(int iDisplay) const {
        return KryMidpoint(Eye(iDisplay, QoVPRole::Left), Eye(iDisplay, QoVPRole::Right));
    }

    CaveHardware cave;
    QoDictionary settings;
};

TEST_F(HostedCave, InModeZeroTheFrontScreenStaysOnTheCamerasTargetAndTheStickMovesNothing) {
    ASSERT_TRUE(Start(Build(Mode::Cave)));
    EXPECT_EQ(scenario->GetViewpointsCount(), 4U);
    EXPECT_TRUE(IsNear(Room(), PoseAt(0, -4000, 0) * UprightRoom()));

    // One camera looks along an axis, the other obliquely and downwards. Each must bring the
    // middle of the front screen onto its target, while the eyes keep the head's place within the
    // room.
    for (const auto& [eye, sight] : {std::pair(KryMathPoint(300, -2500, 900), kAxisY),
                                     std::pair(KryMathPoint(-5000, 100, 2000), KryMathVector(2, 1, -1))}) {
        viewer.Viewpoint().Set(eye, sight, kAxisZ);
        Run();
        EXPECT_TRUE(IsNear(Room() * kFrontCenter, viewer.Viewpoint().GetTargetPosition(), kMillimetre));
        for (int display = 0; display < kScreenCount; ++display)
            EXPECT_TRUE(IsNear(BetweenTheEyes(display), Room() * KryMathPoint(0, 1700, 0), kMillimetre)) << display;
    }

    // Saved before the stick is pushed and the head moves 100 sideways: the room must stay where
    // it is, and the eyes must move by 100 along the room's x axis.
    const KryMathTransformation room = Room();
    cave.wand->SetAnalog(kStickY, 1.0);
    cave.tracking->SetTracker(kHeadTracker, PoseAt(100, 1700, 0));
    Run(2);
    EXPECT_TRUE(IsNear(Room(), room));
    EXPECT_TRUE(IsNear(BetweenTheEyes(0), room * KryMathPoint(100, 1700, 0), kMillimetre));
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

TEST_F(HostedCave, InModeOneTheRoomStartsUnderTheCameraAndEveryScreenFollowsTheHead) {
    viewer.Viewpoint().Set({700, -4000, 1700}, kAxisY, kAxisZ);
    ASSERT_TRUE(Start(Build(Mode::Hmd)));
    // Moving the camera after the start has no effect in this mode: the room stays at the first
    // camera's x and y, with its floor at height 0.
    viewer.Viewpoint().Set({3000, 0, 500}, -kAxisX, kAxisZ);
    cave.tracking->SetTracker(kHeadTracker, PoseAt(100, 1600, -200));
    Run();

    EXPECT_TRUE(IsNear(Room(), PoseAt(700, -4000, 0) * UprightRoom()));
    // The head at (100, 1600, -200) is (100, 200, 1600) in upright axes. Added to the room's (700,
    // -4000, 0) this gives (800, -3800, 1600), the same for each screen.
    for (int display = 0; display < kScreenCount; ++display)
        EXPECT_TRUE(IsNear(BetweenTheEyes(display), {800, -3800, 1600}, kMillimetre)) << display;
    // The front screen's top right corner: its middle stands at (700, -2500, 1200), and the corner
    // lies 1500 to the right and 1200 up. It must land on (1, 1) in clip space although the head
    // is off centre.
    const KryMathPoint2D corner = viewer.renderer.View(0, QoVPRole::Left).ToClip({2200, -2500, 2400});
    EXPECT_NEAR(corner.x, 1.0, 1e-4);
    EXPECT_NEAR(corner.y, 1.0, 1e-4);
}

TEST_F(HostedCave, InASceneWithNothingInItEachFarPlaneLiesBeyondItsNearPlane) {
    model->Destroy();
    ASSERT_TRUE(Start(Build(Mode::Hmd)));

    ASSERT_EQ(viewer.renderer.Views().size(), 2U * kScreenCount + 1U);
    for (const RecordedView& view : viewer.renderer.Views()) {
        EXPECT_GT(view.frustum.farDistance, view.frustum.nearDistance)
            << "display " << view.display << ", eye " << static_cast<int>(view.eye);
    }
}

TEST_F(HostedCave, InModeOneTheStickMovesTheUserAndAButtonChangesTheMode) {
    ASSERT_TRUE(Start(Build(Mode::Hmd)));
    ASSERT_TRUE(IsNear(Room(), PoseAt(0, -4000, 0) * UprightRoom()));
    cave.wand->SetAnalog(kStickY, 1.0);
    Run();
    EXPECT_TRUE(IsNear(Room().GetVector(), {0, -3976, 0}));

    const QoISUINavigationBehaviour_var navigation = Command("QoSUINavigationBehaviour");
    // The press yields Walk and the release yields Fly, so a full click passes through two modes.
    cave.wand->SetButton(kModeButton, true);
    Run();
    EXPECT_EQ(navigation->GetCurrentNavigationMode(), "Walk");
    cave.wand->SetButton(kModeButton, false);
    Run();
    EXPECT_EQ(navigation->GetCurrentNavigationMode(), "Fly");
}

TEST_F(HostedCave, AStickHeldThroughAPauseOfTheNavigationOrAChangeOfModeDrivesItOnAtOnce) {
    ASSERT_TRUE(Start(Build(Mode::Hmd)));
    // Measures how far the room travels in one frame. The stick is set once and not touched again,
    // so after the pause or the change of mode no new stick value arrives to set the room moving.
    const auto flownInAFrame = [&] {
        const KryMathPoint before = Room().GetOrigin();
        Run();
        return Room().GetOrigin().DistanceTo(before);
    };
    cave.wand->SetAnalog(kStickY, 1.0);
    ASSERT_GT(flownInAFrame(), 1.0);

    // As a host does while its own menu is open.
    const QoISUIBehaviour_var navigation = Command("QoSUINavigationBehaviour");
    ASSERT_EQ(navigation->Deactivate(), S_OK);
    EXPECT_EQ(flownInAFrame(), 0.0);
    ASSERT_EQ(navigation->Activate(), S_OK);
    EXPECT_GT(flownInAFrame(), 1.0) << "after the pause";

    cave.wand->SetButton(kModeButton, true);
    Run();
    cave.wand->SetButton(kModeButton, false);
    Run();
    ASSERT_EQ(QoISUINavigationBehaviour_var(navigation)->GetCurrentNavigationMode(), "Fly");
    EXPECT_GT(flownInAFrame(), 1.0) << "in the next mode";
}

TEST_F(HostedCave, InModeOneTheWandSelects) {
    ASSERT_TRUE(Start(Build(Mode::Hmd)));
    StylusCodes codes(viewer.Window());
    cave.wand->SetAnalog(kTriggerAnalog, 0.5);
    // In scene axes the wand stands at (1000, -4000, 500) and points along y, so the expected hit
    // at (1000, -500, 500) lies straight ahead of it.
    cave.tracking->SetTracker(kWandTracker, PoseAt(1000, 500, 0));
    Run();
    cave.wand->SetButton(kTriggerButton, true);
    Run();

    EXPECT_THAT(codes.Take(), testing::Contains(QO_PRESS));
    const QoOpt<KryMathPoint> hit = viewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(*hit, {1000, -500, 500}, kMillimetre));
}

TEST_F(HostedCave, AManualScaleShrinksTheModelAboutTheCentreOfItsBottom) {
    settings.Set(Key::SCALEMODE, 1);
    settings.Set(Key::SCALE, 0.5);
    ASSERT_TRUE(Start(FactoryFromSettings()->BuildScenario()));

    const std::vector<Shown> shown = ShownUnder(*viewer.DisplayViewpoint(0).GetBag());
    ASSERT_EQ(shown.size(), 1U);
    // The model shrinks about (1000, 0, 0): a point at (1000, -500, 500) is drawn at (1000, -250,
    // 250). The context's own scale stays 1, so the room keeps its size.
    EXPECT_TRUE(IsNear(shown[0].worldFromLocal, KryMathTransformation::Scaling(0.5, {1000, 0, 0}), kMillimetre));
    EXPECT_NEAR(scenario->GetInteractionContext()->GetScale(), 1.0, kGeometryTolerance);
}

TEST_F(HostedCave, InModeZeroAManualScaleActsOnTheModelAndFromTheFirstCameraMoveOnTheRoomToo) {
    settings.Set(Key::SCENARIOMODE, 0);
    settings.Set(Key::SCALEMODE, 1);
    settings.Set(Key::SCALE, 0.5);
    ASSERT_TRUE(Start(FactoryFromSettings()->BuildScenario()));
    EXPECT_NEAR(scenario->GetInteractionContext()->GetScale(), 1.0, kGeometryTolerance);

    viewer.Viewpoint().Set({300, -2500, 900}, kAxisY, kAxisZ);
    Run();
    // 1 / 0.5 = 2: once the camera has moved, the room is enlarged by the inverse of the scale
    // while the model is still drawn at 0.5. Before the move the context's scale was 1.
    EXPECT_NEAR(scenario->GetInteractionContext()->GetScale(), 2.0, 1e-5);
    EXPECT_NEAR(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).at(0).worldFromLocal.GetScale(), 0.5, 1e-5);
}

TEST_F(HostedCave, TheFilesOwnStartPoseStandsOnlyWhenTheEnvironmentSaysSo) {
    // This camera stands at x = 700 and looks along x. With the variable set it must not draw the
    // room to itself: the room starts at (0, -4000, 0).
    viewer.Viewpoint().Set({700, 0, 1700}, kAxisX, kAxisZ);
    SetTestEnvironment("QO_MANUAL_INIT_V", "1");
    ASSERT_TRUE(Start(Build(Mode::Cave)));
    EXPECT_TRUE(IsNear(Room(), PoseAt(0, -4000, 0) * UprightRoom()));
}

TEST_F(HostedCave, AFileWithAHeadsetDrivesItAndDrawsTheControllersUnlessTheHostDeclinedThemBefore) {
    // The delimiter x is needed: values such as "float2(120, 70)" contain a closing parenthesis
    // followed by a quote, which would end a raw string without a delimiter.
    const KryUnicodeString file = UnvalidatedFile(R"x(
        <InputDevices><Device type="OpenVR" alias="Vive"/></InputDevices>
        <SUI><SUIScenario type="CAVE"><InteractionContext name="Context">
          <User name="User">
            <Head name="Head">
              <Screen name="Eyes" physicalSize="float2(120, 70)" passiveStereoscopy="sideBySide"
                      displayResolution="int2(1920, 1080)" displayPosition="int2(0, 0)"/>
            </Head>
            <Hand name="RightHand" type="right"/>
          </User>
          <PhysicalEnvironment/>
        </InteractionContext></SUIScenario></SUI>
        <DeviceMapping>
          <TrackerMapping tracker="Vive.headTracker" target="Head" type="Track"/>
          <TrackerMapping tracker="Vive.controllerTracker_1" target="RightHand" type="Track"/>
        </DeviceMapping>)x");
    PlugHeadset();
    ASSERT_TRUE(Start(Manager().RegisterScenario(QoISUIScenarioMultipipe::kIID, file)));
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -4000, 1700}, kMillimetre));
    EXPECT_GT(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), 1U);

    scenario->Deactivate();
    // Set between two activations of the same scenario. After the second start one object is left
    // under the viewpoint, where the controllers had made it more than one.
    scenario->SetRenderModelVisibility(false);
    ASSERT_TRUE(Start(scenario));
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), 1U);
}

TEST_F(HostedCave, ADictionarySetsEyesAndSpeedAndItsScaleCountsOnlyInTheManualMode) {
    settings.Set(Key::IPD, 60);
    settings.Set(Key::SPEED, 2.0);
    settings.Set(Key::SCALE, 0.5);
    // Without a scale mode the 0.5 is ignored and the model scale stays 1.0. Mode 2 below ignores
    // it likewise; the manual mode is 1.
    EXPECT_EQ(FactoryFromSettings()->BuildScenario()->GetInteractionContext()->GetModelScale(), 1.0);
    settings.Set(Key::SCALEMODE, 2);
    ASSERT_TRUE(Start(FactoryFromSettings()->BuildScenario()));
    EXPECT_EQ(scenario->GetInteractionContext()->GetModelScale(), 1.0);

    cave.wand->SetAnalog(kStickY, 1.0);
    Run();
    EXPECT_TRUE(IsNear(Room().GetVector(), {0, -3968, 0}));
    EXPECT_NEAR(Eye(0, QoVPRole::Left).DistanceTo(Eye(0, QoVPRole::Right)), 60.0, kMillimetre);
}

TEST_F(HostedCave, ThereIsNoFactoryWithoutAFileAModeAndTheManualScale) {
    const std::string failedInit = "qoInitGenericMultipipeScenarioFactoryFrom(f, iParameters)";
    const auto checksOfRefusal = [&] {
        const CapturedChecks checks;
        EXPECT_FALSE(FactoryFromSettings());
        return checks.Texts();
    };

    // The faults pile up from here without being mended, and each refusal shows the earliest one:
    // the file's check hides the missing scale, and the mode's check hides the file's.
    settings.Set(Key::SCALEMODE, 1);
    EXPECT_THAT(checksOfRefusal(), ElementsAre("iParameters.ContainsKey(QoSUICaveScenarioKey::SCALE)", failedInit));
    settings.Set(Key::FILENAME, "");
    EXPECT_THAT(checksOfRefusal(), ElementsAre("!iConfFile.IsEmpty()", "iFactory.Get()", failedInit));
    // Text in place of an int is reported for its type and then treated as if the key were absent.
    settings.Set(Key::SCENARIOMODE, "1");
    EXPECT_THAT(checksOfRefusal(), ElementsAre("The setting SCENARIOMODE is not of type int",
                                               "iParameters.ContainsKey(QoSUICaveScenarioKey::SCENARIOMODE)"));
    settings = {};
    EXPECT_THAT(checksOfRefusal(), ElementsAre("iParameters.ContainsKey(QoSUICaveScenarioKey::FILENAME)"));

    const CapturedChecks checks;
    EXPECT_EQ(QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(), Mode::Cave, ExampleFile("none.xml")), nullptr);
    EXPECT_THAT(checks.Texts(), testing::IsSupersetOf({"conf.Get()", "f.Get()"}));
}

TEST_F(HostedCave, AScenarioRegisteredWithItsFileIsComposedAnewAtEveryActivation) {
    ASSERT_TRUE(Start(Manager().RegisterScenario(QoISUIScenarioMultipipe::kIID, ExampleFile("cave4.xml"))));
    EXPECT_TRUE(Command("QoSUINavigationBehaviour"));
    EXPECT_TRUE(Command("QoSUISelectionBehaviour"));
    scenario->Deactivate();
    // Deactivation lets go of the devices. The next Start composes the scenario again, with the
    // mode and the scale that are set in between.
    EXPECT_EQ(scenario->GetDeviceCount(), 0U);

    EXPECT_EQ(scenario->SetMode(Mode::Cave), S_OK);
    EXPECT_EQ(scenario->SetModelScale(2.0), S_OK);
    {
        const ExpectedChecks checks{"iScale > 0."};
        // The refused 0.0 leaves the 2.0 in place, as the context shows after the next start.
        EXPECT_EQ(scenario->SetModelScale(0.0), E_FAIL);
    }
    ASSERT_TRUE(Start(scenario));
    EXPECT_EQ(scenario->GetViewpointsCount(), 4U);
    EXPECT_EQ(scenario->GetInteractionContext()->GetModelScale(), 2.0);
    EXPECT_FALSE(Command("QoSUINavigationBehaviour"));
    EXPECT_FALSE(Command("QoSUISelectionBehaviour"));

    EXPECT_THAT(
        ReadWholeFile(TestDirectory() / "ErrorsRecord.log"),
        testing::ContainsRegex("CAVE Scenario Activation.*CAVE Scenario Deactivation.*CAVE Scenario Activation"));
}

TEST_F(HostedCave, TakesBackOnlyTheHighlightModesItPushedWhenTheHostPushedSome) {
    ASSERT_TRUE(Start(Build(Mode::Cave)));
    KryGraphicWindow& window = viewer.Window();
    ASSERT_EQ(window.GetHighlightRenderingMode(), VisHighlightMode::Outline);
    ASSERT_EQ(window.GetPreHighlightRenderingMode(), VisHighlightMode::Outline);
    window.PushHighlightRenderingMode(VisHighlightMode::Color);
    window.PushPreHighlightRenderingMode(VisHighlightMode::Color);
    Run();
    // Stop has to take the scenario's Outline from beneath the host's Color. Popping the top entry
    // instead would remove the host's mode and leave Outline behind.
    Stop();
    EXPECT_EQ(window.GetHighlightRenderingMode(), VisHighlightMode::Color);
    EXPECT_EQ(window.GetPreHighlightRenderingMode(), VisHighlightMode::Color);
    window.PopHighlightRenderingMode();
    window.PopPreHighlightRenderingMode();
    EXPECT_FALSE(window.GetHighlightRenderingMode()) << "the scenario's own is gone";
    EXPECT_FALSE(window.GetPreHighlightRenderingMode());
}

} // namespace
