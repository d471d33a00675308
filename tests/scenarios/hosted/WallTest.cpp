/*
 * Drives projection walls and desktop walls with a simulated viewer and simulated devices, and
 * checks the room, camera, window and stereo state after given frames. A test gets a wall from a
 * factory or a dictionary, registers and activates it, pushes the stick or moves the camera, and
 * reads the room's matrix and scale. The shared fixture records the viewport before a wall exists,
 * so tests can compare the viewer with its desktop state after an end, a failure or a destruction.
 * Factory options take effect at the next activation, which is why some tests start the same wall
 * twice.
 */
#include "core/QoSUICaveScenarioKey.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/entities/QoISUIPhysicalEnvironment.h"
#include "platform/ifacekit/entities/QoISUIScreen.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/hosted/Reasons.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/SetUpFiles.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using NavMode = QoISUIDesktopWallScenarioFactory::DesktopWallNavMode;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr QoAtomicID kLeftStickY = 1;
constexpr QoAtomicID kStartButton = 7;
constexpr QoAtomicID kHeadTracker = 0;
constexpr QoTicks kFrame = 16;
constexpr double kFloatTolerance = 1e-2;

/// A host whose camera stands at (0, -4000, 1700) and looks along +Y, with a focus of 1000.
class WallHost : public testing::Test {
protected:
    WallHost() {
        AddCube(viewer.Scene(), {0, 0, 1700}, 1000);
        // With the focus of 1000 the camera's target is at y = -4000 + 1000 = -3000, the point
        // from which the expected scales and positions are worked out.
        camera.Set({0, -4000, 1700}, kAxisY, kAxisZ);
    }

    // Tests also pass the member wall itself to start it again, so the assignment must bear its
    // own object. Activation has to succeed here; tests that expect a failure call Activate
    // themselves.
    void Start(const QoISUIScenarioWall_var& iWall) {
        wall = iWall;
        QoISUIManager::GetManager()->RegisterScenario(wall);
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        Frame();
    }

    void Frame() const { EXPECT_EQ(viewer->RunFrame(kFrame), S_OK); }

    // The stick returns to 0 without a further frame, so the push counts for exactly one frame and
    // a later Frame() adds no movement.
    void PushStickForOneFrame(QoSimulatedDevice& ioGamepad) const {
        ioGamepad.SetAnalog(kLeftStickY, 1.0);
        Frame();
        ioGamepad.SetAnalog(kLeftStickY, 0.0);
    }

    KryMathPoint Room() const { return wall->GetInteractionContext()->GetMatrix().GetOrigin(); }
    double RoomScale() const { return wall->GetInteractionContext()->GetScale(); }
    QoISUIScreen_var Screen() const { return wall->GetInteractionContext()->GetPhysicalEnvironment()->GetScreen(0); }

    // The one child left in the scene is the cube from the constructor, so anything a wall added
    // must be gone. Angle, focus and window values are compared exactly, because they have to be
    // put back and not merely approximated.
    void ExpectTheDesktopView() const {
        EXPECT_TRUE(IsNear(camera.GetPose(), PoseAt(0, -4000, 1700) * UprightRoom()));
        EXPECT_TRUE(IsNear(camera.GetProjectionDirection(), kAxisY));
        EXPECT_EQ(camera.GetAngle(), 15.0F);
        EXPECT_EQ(camera.GetFocusDistance(), 1000.0F);
        EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::None);
        EXPECT_EQ(viewer.Window().GetMMInSupportUnit(), desktop.mmInSupportUnit);
        EXPECT_EQ(viewer.Window().GetRatioWH(), desktop.ratioWH);
        EXPECT_FALSE(viewer->IsFullScreen());
        EXPECT_TRUE(viewer->IsAxisShown());
        EXPECT_EQ(viewer.Scene().GetChildren().size(), 1U);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }

    TestViewer viewer;
    Kry3DViewpoint& camera = viewer.Viewpoint();
    // Taken before a wall can change the viewport. It must stay below viewer, since members are
    // initialised in the order of their declaration.
    const VisViewport desktop = viewer->GetViewport();
    // Declared last, so that it is released before the viewer on which it may still be active.
    QoISUIScenarioWall_var wall;
};

class ProjectionWall : public WallHost {
protected:
    // The default pose puts the head at the room's origin, so tests may compare the camera's eye
    // directly with the room's position.
    ProjectionWall() { tracking->SetTracker(kHeadTracker, {}); }

    QoUnknownPtr<QoISUIWallScenarioFactory> Factory(const KryUnicodeString& iFile = ExampleFile("wall.xml")) const {
        return qoAdopt(QoSUIWallScenarioFactory_Create(viewer.Get(), iFile));
    }

    const QoUnknownPtr<QoSimulatedDevice> tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    // Not const, unlike tracking, because a test unplugs this gamepad and puts a new one in its
    // place.
    QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

TEST_F(ProjectionWall, StartsAtTheCameraWhichFollowsTheRoomAFrameLater) {
    Start(Factory(EditedExample("wall.xml", R"(speed="2" inverted)", R"(speed="1.5" inverted)"))->BuildScenario());
    EXPECT_TRUE(IsNear(wall->GetInteractionContext()->GetMatrix(), PoseAt(0, -4000, 1700) * UprightRoom()));

    PushStickForOneFrame(*gamepad);
    // The room moves 24 from y = -4000 to -3976, while the camera still has its pose from before
    // the push.
    EXPECT_TRUE(IsNear(Room(), {0, -3976, 1700}));
    EXPECT_TRUE(IsNear(camera.GetEyePosition(), {0, -4000, 1700}, kFloatTolerance));

    // The running wall decides where the camera is: the next frame replaces this position with the
    // room's, and the room ignores it.
    camera.SetEyePosition({500, 500, 500});
    Frame();
    EXPECT_TRUE(IsNear(Room(), {0, -3976, 1700}));
    EXPECT_TRUE(IsNear(camera.GetEyePosition(), {0, -3976, 1700}, kFloatTolerance));
    EXPECT_EQ(ErrorManager().GetErrorCount(), 0U);
}

TEST_F(ProjectionWall, ShowsEachEyeOfTheTrackedHeadTheSceneThroughTheScreen) {
    const auto factory = Factory();
    factory->PupillaryDistance(60.0);
    Start(factory->BuildScenario());
    // The tracker's y becomes height and its -z the way forward, so the head is at (400, -4000 +
    // 500, 1700 + 100). Half of the 60 to either side gives the eyes x = 370 and x = 430.
    tracking->SetTracker(kHeadTracker, PoseAt(400, 100, -500));
    Frame();

    // The screen measures 3200 x 1800 and stands 2000 in front of the room's origin, so this
    // corner is at x = 3200 / 2 and z = 1700 + 1800 / 2. It must land at (1, 1) in clip space for
    // both eyes, which takes an off-centre frustum for each.
    const KryMathPoint topRightCorner(1600, -2000, 2600);
    for (const auto& [eye, x] : {std::pair(QoVPRole::Left, 370.0), std::pair(QoVPRole::Right, 430.0)}) {
        const RecordedView& view = viewer.renderer.View(0, eye);
        EXPECT_TRUE(IsNear(view.eyePosition, {x, -3500, 1800}, kFloatTolerance));
        EXPECT_NEAR(view.ToClip(topRightCorner).x, 1.0, 1e-4);
        EXPECT_NEAR(view.ToClip(topRightCorner).y, 1.0, 1e-4);
    }
    EXPECT_FALSE(viewer.Window().AwaitsTrackingDrawEnd());
}

TEST_F(ProjectionWall, TakesTheFactorysLatestOptionsAtEachActivation) {
    const auto factory = Factory();
    Start(factory->BuildScenario());
    factory->ManualScale(2.0);
    factory->NavigationSpeed(5.0);
    {
        const ExpectedChecks checks{"iScale>0.", "iSpeed>0.", "iDist>0."};
        // Refused numbers leave the earlier ones in place, so the next activation uses 2 and 5.
        factory->ManualScale(0.0);
        factory->NavigationSpeed(-1.0);
        factory->PupillaryDistance(0.0);
    }
    EXPECT_DOUBLE_EQ(RoomScale(), 1.0);

    wall->Deactivate();
    Start(wall);
    // The room has shrunk towards the camera's target.
    EXPECT_DOUBLE_EQ(RoomScale(), 0.5);
    // A manual scale of 2 gives the room the scale 1 / 2. The distance of 1000 to the target at y
    // = -3000 shrinks to 500, hence -3500, and the push then adds 5 * 16 = 80.
    EXPECT_TRUE(IsNear(Room(), {0, -3500, 1700}));
    PushStickForOneFrame(*gamepad);
    EXPECT_TRUE(IsNear(Room(), {0, -3420, 1700}));
}

TEST_F(ProjectionWall, FailsWhileADeviceIsMissingAndStartsAfreshOnceItIsThere) {
    gamepad->Unplug();
    wall = Factory()->BuildScenario();
    QoISUIManager::GetManager()->RegisterScenario(wall);
    EXPECT_EQ(wall->Activate(viewer.Get()), E_FAIL);
    // The second attempt must fail just like the first, which therefore may not leave the wall
    // half started.
    EXPECT_EQ(wall->Activate(viewer.Get()), E_FAIL);
    EXPECT_FALSE(wall->IsActive());
    EXPECT_FALSE(wall->GetVuzViewer());
    EXPECT_EQ(wall->GetDeviceCount(), 0U);
    EXPECT_THAT(ErrorManager().GetErrorMessage().Utf8(), HasSubstr("An input device could not be opened."));
    ExpectTheDesktopView();
    // Ending a wall that is not active is no error.
    EXPECT_EQ(wall->Deactivate(), S_OK);

    gamepad = QoSimulatedDevice::PlugGamepad();
    Start(wall);
    EXPECT_EQ(wall->GetDeviceCount(), 2U);
    // The push and the frame after it take the camera off its desktop pose, so that Deactivate has
    // something to undo.
    PushStickForOneFrame(*gamepad);
    Frame();

    EXPECT_EQ(wall->Deactivate(), S_OK);
    EXPECT_EQ(wall->GetDeviceCount(), 0U);
    ExpectTheDesktopView();
}

TEST_F(ProjectionWall, FitsThePixelsToTheScreenUnlessItHasNoSize) {
    VisDisplayInfo::SetMonitors({{"Projector", {0, 0, 2000, 1500}}});
    Start(Factory()->BuildScenario());
    // A screen of 3200 x 1800 on 2000 x 1500 pixels has pixels 1.6 wide and 1.2 high. The ratio is
    // width over height, and the other value is the inverse of the height.
    EXPECT_FLOAT_EQ(viewer.Window().GetMMInSupportUnit(), 1.0F / 1.2F);
    EXPECT_FLOAT_EQ(viewer.Window().GetRatioWH(), 1.6F / 1.2F);
    wall->Deactivate();

    // Without a physical size no pixel size can be worked out, so the window keeps the desktop's
    // values.
    wall = Factory(EditedExample("wall.xml", R"x(physicalSize="float2(3200, 1800)")x", ""))->BuildScenario();
    QoISUIManager::GetManager()->RegisterScenario(wall);
    EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(viewer.Window().GetMMInSupportUnit(), desktop.mmInSupportUnit);
    EXPECT_EQ(viewer.Window().GetRatioWH(), desktop.ratioWH);
}

TEST_F(ProjectionWall, StartsWithTwoScreensButItsViewDoesNotFollow) {
    const std::string end = "</PhysicalEnvironment>";
    const std::string second = R"x(<Screen name="Side" physicalSize="float2(1600, 900)"
                                           displayResolution="int2(800, 450)" displayPosition="int2(0, 0)"/>)x";
    Start(Factory(EditedExample("wall.xml", end, second + end))->BuildScenario());
    PushStickForOneFrame(*gamepad);
    Frame();
    // The example's speed of 2 gives 2 * 16 = 32. With one screen the extra frame would let the
    // camera catch up, but here it stays at -4000.
    EXPECT_TRUE(IsNear(Room(), {0, -3968, 1700}));
    EXPECT_TRUE(IsNear(camera.GetEyePosition(), {0, -4000, 1700}));
}

TEST_F(ProjectionWall, ComesRegisteredFromADictionaryAndIgnoresAScaleOfZero) {
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, ExampleFile("wall.xml"));
    settings.Set(QoSUICaveScenarioKey::SCALE, 0.0);
    wall = qoAdopt(QoISUIScenarioWall_Create(settings));
    // The lookup finds the wall although the test has not registered it: creation from a
    // dictionary does that itself.
    QoISUIScenario_var registered = QoISUIManager::GetManager()->FindScenarioByIID(QoISUIScenarioWall::kIID);
    ASSERT_TRUE(wall && wall->IsEqual(registered.Get()));
    {
        const ExpectedChecks checks{"m_modelScale>0."};
        // The zero is reported here, yet activation succeeds and falls back to the scale 1.
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
    }
    Frame();
    EXPECT_DOUBLE_EQ(RoomScale(), 1.0);
    std::vector<KryError*> reasons;
    ErrorManager().GetErrorsList(reasons);
    ASSERT_EQ(reasons.size(), 1U);
    EXPECT_THAT(
        reasons[0]->GetNLSDiagnostic().Utf8(),
        HasSubstr("SCALE is 0: give a model scale above 0. As it is, the wall places the room at the scale 1."));

    // These are the last references, and a wall that dies gives the viewer back.
    QoISUIManager::GetManager()->UnregisterScenario(registered);
    registered.Reset();
    wall.Reset();
    ExpectTheDesktopView();
}

TEST_F(ProjectionWall, HasNoFactoryWithoutAViewerAndAReadableFile) {
    const ExpectedChecks checks{"iViewer", "!iConfFile.IsEmpty()", "f.Get()", "qoSUIConfFile(iConfFile)", "conf.Get()",
                                "f.Get()"};
    // The three failures are a missing viewer, an empty file name and a name with no file behind
    // it. Each must give a null factory.
    EXPECT_FALSE(QoSUIWallScenarioFactory_Create(nullptr, ExampleFile("wall.xml")));
    EXPECT_FALSE(Factory(""));
    EXPECT_FALSE(Factory(ExampleFile("absent.xml")));
}

class DesktopWall : public WallHost {
protected:
    KryViewpointEditor::Locks Locks() const { return camera.GetEditor()->GetTransformationsEventsLocks(); }
    const std::vector<std::string>& OverlayTexts() const { return viewer.renderer.View().overlayTexts; }

    const QoUnknownPtr<QoISUIDesktopWallScenarioFactory> factory =
        qoAdopt(QoSUIDesktopWallScenarioFactory_Create(viewer.Get()));
};

TEST_F(DesktopWall, KeepsItsScreenOnTheCamerasTargetWithoutAnyDevice) {
    QoSimulatedDevice::PlugGamepad();
    Start(factory->BuildScenario());
    EXPECT_EQ(wall->GetDeviceCount(), 0U);
    EXPECT_EQ(Locks(), KryViewpointEditor::Locks::None);
    EXPECT_NEAR(camera.GetAngle(), 27.11, 0.005);
    // The scale is the camera's focus over the eye's distance to the screen, 1000 / 500 = 2.
    EXPECT_NEAR(RoomScale(), 2.0, 1e-5);
    EXPECT_TRUE(IsNear(Screen()->GetVirtualGlobalPose(), {0, -3000, 1700}, kFloatTolerance));

    camera.Set({3000, 200, 900}, -kAxisX, kAxisZ);
    // No frame has run since the camera moved, yet the screen is already at the new target, at x =
    // 3000 - 1000.
    EXPECT_TRUE(IsNear(Screen()->GetVirtualGlobalPose(), {2000, 200, 900}, kFloatTolerance));
    // A small error in each frame would add up, so ten frames must bring no drift in target or
    // scale.
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_TRUE(IsNear(camera.GetTargetPosition(), {2000, 200, 900}, kFloatTolerance));
    EXPECT_NEAR(RoomScale(), 2.0, 1e-5);
}

TEST_F(DesktopWall, LocksTheCameraAtAManualScale) {
    factory->ManualScale(2.0F);
    Start(factory->BuildScenario());
    EXPECT_EQ(Locks(), KryViewpointEditor::Locks::Locked);
    // The room's scale is 1 / 2, so the focus drops from 1000 to 500 * 0.5 = 250.
    EXPECT_NEAR(camera.GetFocusDistance(), 250.0, kFloatTolerance);
    EXPECT_NEAR(RoomScale(), 0.5, 1e-6);

    // Deactivate must release the lock even if the scale mode that called for it has changed in
    // the meantime.
    wall->SetScaleMode(QoISUIScenarioWall::ScaleMode::Automatic);
    wall->Deactivate();
    EXPECT_EQ(Locks(), KryViewpointEditor::Locks::Unlocked);
    ExpectTheDesktopView();

    factory->AutoScale();
    Start(wall);
    EXPECT_NEAR(RoomScale(), 2.0, 1e-5);
}

TEST_F(DesktopWall, FliesWithTheGamepadInEveryActivationAndNamesItsMode) {
    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    factory->DefaultNavigation(NavMode::Fly);
    wall = factory->BuildScenario();
    // The first round ends in walk mode, and the second must start in fly mode again.
    for (int activation = 0; activation < 2; ++activation) {
        Start(wall);
        Frame();
        EXPECT_THAT(OverlayTexts(), ElementsAre("Fly Navigation"));
        const KryMathPoint before = Room();
        PushStickForOneFrame(*gamepad);
        EXPECT_TRUE(IsNear(Room() - before, {0, 16, 0}));

        // Press and release both fall between two frames, and the click must still count.
        gamepad->SetButton(kStartButton, true);
        gamepad->SetButton(kStartButton, false);
        Frame();
        Frame();
        EXPECT_THAT(OverlayTexts(), ElementsAre("Walk Navigation"));
        wall->Deactivate();
        ExpectTheDesktopView();
    }
}

TEST_F(DesktopWall, GivesTheViewerBackWhenItsGamepadIsMissing) {
    factory->DefaultNavigation(NavMode::Walk);
    wall = factory->BuildScenario();
    QoISUIManager::GetManager()->RegisterScenario(wall);
    // Walk mode needs a gamepad and none is plugged in. The same wall must start once there is
    // one.
    EXPECT_EQ(wall->Activate(viewer.Get()), E_FAIL);
    EXPECT_FALSE(wall->IsActive());
    EXPECT_FALSE(wall->GetVuzViewer());
    ExpectTheDesktopView();

    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    Start(wall);
    EXPECT_TRUE(viewer->IsFullScreen());
}

TEST_F(DesktopWall, RunsInStereoUntilTheUserLeavesFullScreen) {
    // Differs from the perspective the wall runs with, so the end of the test can tell whether the
    // type was restored.
    camera.SetProjectionType(KryProjectionType::Parallel);
    factory->ActiveStereoscopy(true);
    Start(factory->BuildScenario());
    EXPECT_TRUE(viewer->IsFullScreen());
    EXPECT_FALSE(viewer->IsAxisShown());
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::Active);
    EXPECT_EQ(viewer.Window().GetEyeDistance(), 65.0F);
    EXPECT_EQ(camera.GetProjectionType(), KryProjectionType::Perspective);
    // Camera changes made during the run must be undone too: the old pose and the focus of 1000
    // are expected at the end.
    camera.Set({3000, 200, 900}, -kAxisX, kAxisZ);
    camera.SetFocus(300.0F);
    Frame();

    viewer->SetFullScreen(0);
    // Read after the switch, so that only the next frame is measured. That frame ends the wall and
    // must still draw exactly once.
    const int draws = viewer->GetDrawCount();
    Frame();
    EXPECT_FALSE(wall->IsActive());
    EXPECT_EQ(viewer->GetDrawCount(), draws + 1);
    EXPECT_EQ(camera.GetProjectionType(), KryProjectionType::Parallel);
    ExpectTheDesktopView();
}

TEST_F(DesktopWall, EndsAtItsFirstFrameWhenItsFullScreenModeIsZero) {
    wall = factory->BuildScenario();
    // Zero stands for no full screen, as in SetFullScreen(0). Activation still succeeds, and the
    // frame that Start runs ends the wall.
    wall->SetScreenIndex(0);
    Start(wall);
    EXPECT_FALSE(wall->IsActive());
    ExpectTheDesktopView();
}

TEST_F(DesktopWall, MayBeEndedOrLoseItsViewerWhileAFrameIsDrawn) {
    // Destroying the viewer must come last, as a later round would have none to start on.
    const std::function<void()> endings[] = {[&] { wall->Deactivate(); }, [&] { viewer.Destroy(); }};
    for (const auto& end : endings) {
        Start(factory->BuildScenario());
        const auto host = qoMake<KryBaseUnknown>();
        // Added after Start, so that the first frame passes undisturbed and the ending strikes
        // inside the next one. Capturing end by reference works because endings outlives the loop.
        AddCallback(host.Get(), &viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_SWAP,
                    [&](KryNotification*) { end(); });
        Frame();
        EXPECT_FALSE(wall->IsActive());
    }
}

TEST_F(DesktopWall, KeepsItsOptionsWhenANumberIsOutOfRange) {
    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    factory->ScreenSize(1000, 800);
    factory->ScreenEyeDistance(80);
    factory->PupillaryDistance(58);
    factory->NavigationSpeed(3.0);
    factory->ActiveStereoscopy(true);
    factory->DefaultNavigation(NavMode::Walk);
    {
        const ExpectedChecks checks{"iScreenWidth>0", "iScreenHeight>0", "iScreenEyeDistance>0",
                                    "iDist>0",        "iSpeed>0.",       "iScale>0."};
        // A size is taken or refused as a whole: the valid 600 and 900 must not slip in, and 1000
        // x 800 stays.
        factory->ScreenSize(0, 600);
        factory->ScreenSize(900, 0);
        factory->ScreenEyeDistance(0);
        factory->PupillaryDistance(-1);
        factory->NavigationSpeed(0.0);
        factory->ManualScale(0.0F);
    }
    Start(factory->BuildScenario());

    std::pair<double, double> size;
    Screen()->GetPhysicalSize(size.first, size.second);
    EXPECT_EQ(size, std::pair(1000.0, 800.0));
    // This fits the focus of 1000 over an eye distance of 800, ten times the 80 given to the
    // factory.
    EXPECT_NEAR(RoomScale(), 1.25, 1e-5);
    EXPECT_EQ(viewer.Window().GetEyeDistance(), 58.0F);
    const KryMathPoint before = Room();
    PushStickForOneFrame(*gamepad);
    EXPECT_TRUE(IsNear(Room() - before, {0, 48, 0}));
}

} // namespace
