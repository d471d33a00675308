/*
 * Exercises the stereo desk with simulated glasses and a stylus: the eyes follow the glasses, the
 * side buttons move or scale the scene, and the middle button is passed to the window as clicks.
 * Device samples arrive in two ways, handled at once or queued by Post until RaiseEvents and a
 * frame, and the order of events must come out the same. With the camera that the fixture sets,
 * the desk shows the scene at twice its size, so lengths on the desk double in the scene. Other
 * tests check what is told when a tracker is lost and what deactivation or a failed start gives
 * back.
 */
#include "scenarios/zspace/QoSUIScenarioZSpace.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/input/VisStylusEvent.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/StylusCodes.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Trackers and buttons are numbered separately, so the values repeat: 0 is the glasses among the
// trackers and the middle button among the buttons.
enum Channel : QoAtomicID { kGlasses = 0, kStylus = 1, kMiddle = 0, kRight = 1, kLeft = 2 };

class ZSpace : public testing::Test {
protected:
    // Focus and angle fix the scale of 2 that the expected numbers rest on. Both trackers get a
    // first pose, or tests would begin with lost trackers and their messages.
    ZSpace() {
        viewer.Viewpoint().SetFocus(297);
        viewer.Viewpoint().SetAngle(45);
        VisDisplayInfo::SetMonitors({{"Desktop", {0, 0, 1920, 1080}}, {"IFZ", {1920, 0, 1600, 900}}});
        desk->Feed({QoDeviceSample::Tracker(kGlasses, {}), QoDeviceSample::Tracker(kStylus, {})});
    }

    // Runs before the members are destroyed, so the desk is ended while its device and viewer
    // still exist. Tests that have already deactivated it come through here too.
    ~ZSpace() override { scenario->Deactivate(); }

    // The stylus returns to the origin before the press, so the drag measures exactly iMove. No
    // frame runs, because these samples act on the scene at once.
    void Drag(Channel iButton, const KryMathVector& iMove) const {
        desk->SetTracker(kStylus, {});
        desk->SetButton(iButton, true);
        desk->SetTracker(kStylus, KryMathTransformation::Translation(iMove));
        desk->SetButton(iButton, false);
    }

    KryMathTransformation Context() const { return ContextOf(*scenario)->GetMatrix(); }

    QoUnknownPtr<QoSimulatedDevice> desk = QoSimulatedDevice::PlugVRPN({.service = "Tracker0", .port = 3883});
    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioZSpace> scenario = MakeRegistered<QoSUIScenarioZSpace>();
};

TEST_F(ZSpace, ShowsStereoOnItsOwnMonitorUntilTheUserLeavesFullScreen) {
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    // The second monitor begins at x = 1920, which shows that the picture went there and not to
    // the desktop.
    EXPECT_EQ(viewer.Window().GetFullScreenRect().x, 1920);
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    // The two eyes are 65 apart on the desk, which makes 130 in the scene.
    EXPECT_NEAR(viewer.renderer.View(0, QoVPRole::Left)
                    .eyePosition.DistanceTo(viewer.renderer.View(0, QoVPRole::Right).eyePosition),
                130, 1e-2);

    // Stands for the user leaving full screen. The scenario notices in the next frame and ends
    // itself, with its stereo mode and its shown objects removed.
    viewer->SetFullScreen(0);
    viewer->RunFrame(16);
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::None);
    EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());
}

TEST_F(ZSpace, TheEyesFollowTheGlassesAndCanBeSwapped) {
    scenario->Activate(viewer.Get());
    desk->SetTracker(kGlasses, PoseAt(10, 55, -22));
    const auto leftEye = [this] {
        viewer->RunFrame(16);
        return viewer.renderer.View(0, QoVPRole::Left).eyePosition;
    };
    // The screen stands upright at the camera's target, twice its size; the tracker's axes are 60 degrees from its own.
    const KryMathPoint glasses = PoseAt(0, 297 - 1000, 0) * UprightRoom() *
                                 KryMathTransformation::Rotation(KryPI / 3, kAxisX) * KryMathPoint(20, 800, 400);
    EXPECT_TRUE(IsNear(leftEye(), glasses - kAxisX * 65, 1e-3));
    EXPECT_EQ(QoISUIScenarioZSpace_var(scenario)->SwapEyes(), S_OK);
    EXPECT_TRUE(IsNear(leftEye(), glasses + kAxisX * 65, 1e-3));
}

TEST_F(ZSpace, AnnouncesItsChangesAndPutsTheWindowBack) {
    std::vector<QoScenarioEvtArgs::QoScenarioChange> changes;
    const auto note = [&](const QoScenarioEvtArgs& iArgs) { changes.push_back(iArgs.GetChange()); };
    scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler<QoScenarioEvtArgs>(note).Get());
    // Taken before any activation; the two failed ones must neither change the frame nor add to
    // the list of changes.
    const VisRect frame = viewer->GetTopLevelFrame();
    {
        const ExpectedChecks expected{"iViewer", "vp"};
        EXPECT_EQ(scenario->Activate(nullptr), E_INVALIDARG);
        EXPECT_EQ(scenario->Activate(DestroyedViewer().Get()), E_INVALIDARG);
    }
    scenario->Activate(viewer.Get());
    EXPECT_NE(viewer->GetTopLevelFrame(), frame);
    scenario->Deactivate();
    EXPECT_EQ(viewer->GetTopLevelFrame(), frame);
    EXPECT_FALSE(viewer->IsFullScreen());
    EXPECT_EQ(changes, (std::vector{QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated}));
}

TEST_F(ZSpace, ActivatesWithoutItsDeviceTellingTheUserWhyAndWaitsForIt) {
    desk->Unplug();
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    // Copied before the update below, so the list shows what activation alone has told the user.
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_THAT(RecordedErrorKeys(), ElementsAre("DeviceAwaitedERR_0001"));
    EXPECT_THAT(errors[0].diagnostic, HasSubstr(R"(The VRPN device of the desk's glasses and stylus (service )"
                                                R"("Tracker0" on localhost, port 3883) does not answer)"));
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

// The desk is placed by the camera it finds. If a deactivation left the camera moved, the next
// activation would put the scene elsewhere and the error would grow each time. The glasses get the
// same pose in each round, so a difference can come only from the camera.
TEST_F(ZSpace, GivesTheDesktopCameraBackSoThatEachActivationShowsTheSceneInTheSamePlace) {
    const KryMathPoint eye = viewer.Viewpoint().GetEyePosition();
    const KryMathPoint target = viewer.Viewpoint().GetTargetPosition();
    std::vector<KryMathPoint> leftEyes;
    for (int activation = 0; activation < 3; ++activation) {
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        desk->SetTracker(kGlasses, PoseAt(10, 55, -22));
        viewer->RunFrame(16);
        leftEyes.push_back(viewer.renderer.View(0, QoVPRole::Left).eyePosition);
        EXPECT_EQ(scenario->Deactivate(), S_OK);
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetEyePosition(), eye, 1e-3)) << activation;
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetTargetPosition(), target, 1e-3)) << activation;
    }
    EXPECT_TRUE(IsNear(leftEyes[1], leftEyes[0], 1e-3));
    EXPECT_TRUE(IsNear(leftEyes[2], leftEyes[0], 1e-3));
}

TEST_F(ZSpace, TellsInWordsOnceThatTheGlassesOrTheStylusAreLostAndOnceThatTheyAreBack) {
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    desk->LoseTracker(kGlasses);
    desk->LoseTracker(kStylus);
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    for (int frame = 0; frame < 3; ++frame) {
        // The button is pressed, released and pressed again while both trackers are lost. The
        // device is plainly still reporting, yet this must not bring a second message or count as
        // a return.
        desk->SetButton(kMiddle, frame % 2 == 0);
        viewer->RunFrame(16);
    }
    // Both poses return together, and a second frame follows to show that their return is told
    // once.
    desk->Feed({QoDeviceSample::Tracker(kGlasses, {}), QoDeviceSample::Tracker(kStylus, {})});
    viewer->RunFrame(16);
    viewer->RunFrame(16);

    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("TrackerLostERR_0001", "TrackerLostERR_0001", "TrackerBackERR_0001",
                                                 "TrackerBackERR_0001"));
    EXPECT_THAT(errors[0].diagnostic, AllOf(HasSubstr(R"("Tracker0")"), HasSubstr("the glasses")));
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("the stylus"));
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::Active);
}

// A pose that is not a number or lies 2e9 away is treated like a lost tracker. Used as it is, it
// would throw the camera to a place from which nothing can be seen.
TEST_F(ZSpace, TellsAPoseThatNoDeviceGivesAsLostAndKeepsTheViewWhereItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* how;
        Channel tracker;
        KryMathTransformation pose;
        std::string named;
    } refusals[] = {
        {"glasses beyond reach", kGlasses, PoseAt(2e9, 0, 0), "its tracker 0, the glasses, %s the view of the desk"},
        {"glasses not a number", kGlasses, PoseAt(0, nan, 0), "its tracker 0, the glasses, %s the view of the desk"},
        {"stylus beyond reach", kStylus, PoseAt(0, 0, -2e9), "its tracker 1, the stylus, %s the stylus's pointer"},
    };
    // Fills the gap in the expected text: "so" for the loss and "and" for the return. The text is
    // taken by value because both are made from the same entry, and it must contain the gap, as
    // replace throws when find has no match.
    const auto joined = [](std::string iNamed, const char* iWord) {
        return iNamed.replace(iNamed.find("%s"), 2, iWord);
    };
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    ASSERT_EQ(viewer->RunFrame(16), S_OK);
    for (const auto& refused : refusals) {
        SCOPED_TRACE(refused.how);
        QoSUIErrorHandler::GetInstance()->Reset();
        const KryMathPoint eye = viewer.Viewpoint().GetEyePosition();
        desk->SetTracker(refused.tracker, refused.pose);
        // Two frames with the same bad pose must give one message and leave the eye in place.
        viewer->RunFrame(16);
        viewer->RunFrame(16);
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetEyePosition(), eye));
        desk->SetTracker(refused.tracker, {});
        viewer->RunFrame(16);
        const std::vector<RecordedError> errors = RecordedErrors();
        ASSERT_THAT(KeysOf(errors), ElementsAre("TrackerLostERR_0001", "TrackerBackERR_0001"));
        EXPECT_THAT(errors[0].diagnostic,
                    HasSubstr("gives no pose for " + joined(refused.named, "so") + " stands still"));
        EXPECT_THAT(errors[1].diagnostic,
                    HasSubstr("gives a pose again for " + joined(refused.named, "and") + " follows it once more."));
    }
}

TEST_F(ZSpace, FallsBackToTheViewersOwnMonitor) {
    // No monitor named "IFZ" is set any more, so the desk has to go full screen on the monitor
    // where the viewer is.
    VisDisplayInfo::ResetMonitors();
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_TRUE(viewer->IsFullScreen());
}

TEST_F(ZSpace, TheSceneFollowsTheStylusAndEachActivationStartsAfresh) {
    scenario->Activate(viewer.Get());
    Drag(kLeft, {50, 0, 0});
    // Moving the stylus by 50 moves the scene by 100, and the context goes the opposite way, to
    // -100.
    EXPECT_TRUE(IsNear(Context(), PoseAt(-100, 0, 0), 1e-3));
    EXPECT_EQ(QoISUIScenarioZSpace_var(scenario)->ResetViewpoint(), S_OK);
    EXPECT_EQ(Context(), KryMathTransformation());

    // In these drags 200 of travel changes the scale by 1: 1 + 200 / 200 = 2, then 2 - 300 / 200 =
    // 0.5. The last would give 0.5 - 400 / 200 = -1.5 and is held at 0.01, so the scale stays
    // above zero.
    Drag(kRight, {0, -200, 0});
    EXPECT_NEAR(Context().GetScale(), 2, 1e-9);
    Drag(kRight, {0, 0, 300});
    EXPECT_NEAR(Context().GetScale(), 0.5, 1e-9);
    Drag(kRight, {0, 0, 400});
    EXPECT_NEAR(Context().GetScale(), 0.01, 1e-9);
    Drag(kLeft, {50, 0, 0});

    scenario->Deactivate();
    scenario->Activate(viewer.Get());
    // A drag of no length shows what a new drag starts from. Anything left from the small scale or
    // the last move before the deactivation would appear here.
    Drag(kLeft, {});
    EXPECT_TRUE(IsNear(Context(), KryMathTransformation()));
}

TEST_F(ZSpace, TheLeftButtonWinsOverTheRightOne) {
    scenario->Activate(viewer.Get());
    // The right button comes first in the report and still loses. The result has the left button's
    // move and no change of scale.
    desk->Feed({QoDeviceSample::Button(kRight, true), QoDeviceSample::Button(kLeft, true)});
    desk->SetTracker(kStylus, PoseAt(50, 0, 0));
    EXPECT_TRUE(IsNear(Context(), PoseAt(-100, 0, 0), 1e-3));
}

TEST_F(ZSpace, AClickOfTheStylusMayEndTheScenario) {
    scenario->Activate(viewer.Get());
    desk->SetButton(kMiddle, true);
    const auto host = qoMake<KryBaseUnknown>();
    // The callback is added after the press, so the following move is what ends the desk. As the
    // button is still held, ending it also sends a release, so the callback may be entered again
    // from within Deactivate.
    AddCallback(host.Get(), &viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_STYLUS,
                [this](KryNotification*) { scenario->Deactivate(); });
    desk->SetTracker(kStylus, PoseAt(1, 0, 0));
    EXPECT_FALSE(scenario->IsActive());
}

TEST_F(ZSpace, HandsTheWindowEachPressAndReleaseOfTheMiddleButtonAtOnceWhereTheStylusIs) {
    // As a host gets the desk, which has no factory.
    const QoISUIScenario_var hosted = QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioZSpace::kIID, "");
    ASSERT_TRUE(hosted);
    ASSERT_EQ(hosted->Activate(viewer.Get()), S_OK);
    viewer->RunFrame(16);
    StylusCodes codes(viewer.Window());
    std::vector<KryMathTransformation> poses;

    // A click held still: no pose comes between the press and the release.
    desk->SetTracker(kStylus, PoseAt(10, 0, 0));
    desk->SetButton(kMiddle, true);
    desk->SetButton(kMiddle, false);
    // The poses are read before Take, which empties the record.
    poses = codes.Poses();
    // The release must carry the last known pose, since no sample comes between it and the press.
    ASSERT_EQ(codes.Take(), (std::vector<int>{QO_MOVE, QO_PRESS, QO_RELEASE}));
    EXPECT_EQ(poses[1], poses[0]);
    EXPECT_EQ(poses[2], poses[0]);

    // A drag: pressed where the stylus stood, released where it went.
    desk->SetButton(kMiddle, true);
    desk->SetTracker(kStylus, PoseAt(30, 0, 0));
    viewer->RunFrame(16);
    desk->SetButton(kMiddle, false);
    desk->SetTracker(kStylus, PoseAt(40, 0, 0));
    poses = codes.Poses();
    ASSERT_EQ(codes.Take(), (std::vector<int>{QO_PRESS, QO_MOVE_PRESSED, QO_RELEASE, QO_MOVE}));
    // The desk shows the scene at twice its size, so that the stylus's 20 mm are 40 in the scene.
    EXPECT_NEAR(poses[1].GetOrigin().DistanceTo(poses[0].GetOrigin()), 40, 1e-6);
    EXPECT_EQ(poses[2], poses[1]);

    // The same, reported by the device's own thread within one frame.
    desk->Post({QoDeviceSample::Tracker(kStylus, PoseAt(10, 0, 0))});
    // All five samples are queued before the events are raised. Keeping just the newest state per
    // frame would lose the click, so each must be replayed in its order with the pose that held at
    // that moment.
    desk->Post({QoDeviceSample::Button(kMiddle, true)});
    desk->Post({QoDeviceSample::Tracker(kStylus, PoseAt(30, 0, 0))});
    desk->Post({QoDeviceSample::Button(kMiddle, false)});
    desk->Post({QoDeviceSample::Tracker(kStylus, PoseAt(40, 0, 0))});
    desk->RaiseEvents();
    viewer->RunFrame(16);
    poses = codes.Poses();
    ASSERT_EQ(codes.Take(), (std::vector<int>{QO_MOVE, QO_PRESS, QO_MOVE_PRESSED, QO_RELEASE, QO_MOVE}));
    EXPECT_EQ(poses[1], poses[0]);
    EXPECT_NEAR(poses[2].GetOrigin().DistanceTo(poses[1].GetOrigin()), 40, 1e-6);
    EXPECT_EQ(poses[3], poses[2]);
    EXPECT_EQ(hosted->Deactivate(), S_OK);
}

TEST_F(ZSpace, AStylusLostInAFramesLastReportTakesBackNoClickBeforeItAndAClickWhileLostIsNotHeard) {
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    StylusCodes codes(viewer.Window());
    desk->Post({QoDeviceSample::Tracker(kStylus, PoseAt(10, 0, 0))});
    desk->Post({QoDeviceSample::Button(kMiddle, true)});
    desk->Post({QoDeviceSample::Button(kMiddle, false)});
    desk->Post({QoDeviceSample::TrackerLost(kStylus)});
    desk->RaiseEvents();
    viewer->RunFrame(16);
    // The loss comes last in the report and applies from there on; the click before it had a known
    // place and is still delivered.
    EXPECT_EQ(codes.Take(), (std::vector<int>{QO_MOVE, QO_PRESS, QO_RELEASE}));

    // Where the stylus was last seen is not where it was clicked, though it is back by the end of the frame.
    desk->Post({QoDeviceSample::Button(kMiddle, true)});
    desk->Post({QoDeviceSample::Button(kMiddle, false)});
    desk->Post({QoDeviceSample::Tracker(kStylus, PoseAt(20, 0, 0))});
    desk->RaiseEvents();
    viewer->RunFrame(16);
    // The press and release came while the stylus had no pose, so neither is passed on, and its
    // return is a plain move.
    EXPECT_EQ(codes.Take(), std::vector<int>{QO_MOVE});
}

TEST_F(ZSpace, APressThatTheWindowHeardIsReleasedWhereTheStylusWasWhenTheDeviceOrTheDeskEndsFirst) {
    StylusCodes codes(viewer.Window());
    // Drags with the button held and then ends the desk in the way given. The window must still
    // hear a release, at the last pose, or it would go on believing that the button is down.
    const auto pressAndEnd = [&](const std::function<void()>& iEnd) {
        // Drops what earlier steps recorded, so the comparison covers this drag alone.
        codes.Take();
        desk->SetTracker(kStylus, PoseAt(10, 0, 0));
        desk->SetButton(kMiddle, true);
        desk->SetTracker(kStylus, PoseAt(30, 0, 0));
        viewer->RunFrame(16);
        iEnd();
        const std::vector<KryMathTransformation> poses = codes.Poses();
        EXPECT_EQ(codes.Take(), (std::vector<int>{QO_MOVE, QO_PRESS, QO_MOVE_PRESSED, QO_RELEASE}));
        // EXPECT_EQ does not stop the test, so the size is checked before the poses are indexed.
        if (poses.size() == 4) {
            EXPECT_EQ(poses[3], poses[2]);
        }
    };

    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    {
        SCOPED_TRACE("unplugged");
        pressAndEnd([this] {
            desk->Unplug();
            viewer->RunFrame(16);
        });
        // Back with its button up: nothing more to release.
        desk = QoSimulatedDevice::PlugVRPN({.service = "Tracker0", .port = 3883});
        desk->Feed({QoDeviceSample::Tracker(kGlasses, {}), QoDeviceSample::Tracker(kStylus, PoseAt(30, 0, 0))});
        viewer->RunFrame(16);
        // The return may bring moves, in whatever number, but no second release for a press that
        // has already been ended.
        for (const int code : codes.Take())
            EXPECT_EQ(code, QO_MOVE);
    }
    {
        SCOPED_TRACE("deactivated");
        pressAndEnd([this] { EXPECT_EQ(scenario->Deactivate(), S_OK); });
        // Let go of while it was off: activated again, the next click is the window's, and nothing before it.
        desk->SetButton(kMiddle, false);
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        viewer->RunFrame(16);
        // Discards the codes of the new activation, so that what follows is the new click alone.
        codes.Take();
        desk->SetButton(kMiddle, true);
        desk->SetButton(kMiddle, false);
        EXPECT_EQ(codes.Take(), (std::vector<int>{QO_PRESS, QO_RELEASE}));
    }
}

// The host already shows stereo with its own pair of eyes, so the desk cannot start its stereo.
// The host's mode and eyes must come through the failed attempt unchanged.
TEST_F(ZSpace, AFailedActivationLeavesNothingBehindAndMayBeRetried) {
    viewer->SetStereoMode(VisStereoMode::Active, 60);
    const auto hostsLeftEye = qoMake<Kry3DViewpoint>();
    viewer.Viewpoint().SetStereoViewpoint(hostsLeftEye, qoMake<Kry3DViewpoint>());
    {
        const ExpectedChecks expected{"VIEWER_NOSTEREO==eStereoMode", "SUCCEEDED(_StereoVp->StartStereoMode())"};
        EXPECT_EQ(scenario->Activate(viewer.Get()), E_FAIL);
    }
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::Active);
    EXPECT_EQ(viewer.Viewpoint().GetStereoViewpoint().left, hostsLeftEye.Get());

    // Removing the host's stereo mode is all that the retry needs, which shows that the failed
    // attempt left the scenario ready to start.
    viewer->SetStereoMode(VisStereoMode::None, 0);
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
}

} // namespace
