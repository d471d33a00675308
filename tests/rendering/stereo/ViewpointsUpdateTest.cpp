/*
 * Checks how the viewpoints behaviour turns screens, a head pose and clipping settings into the
 * frustum and eye position that the renderer receives. The fixture works in a fixed order: screens
 * and tracker mappings come first, then an active render target bundle, then the behaviour that
 * reads them. A step followed by a draw makes the renderer record a view for a display and an eye,
 * and the tests compare that record with numbers worked out from the size of the wall. The last
 * test covers the compositor behaviour, which hands the matrix of the room to the displays.
 */
#include "rendering/stereo/QoSUICompositorBehaviour.h"
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"

#include "core/QoSUIDeviceMappings.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "rendering/QoSUIRenderTargetBundleFactory.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"
#include "support/Allocations.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/RenderBundle.h"
#include "support/TestRoom.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order of declaration, so the behaviour goes first, then the
// bundle, and the room and viewer that they were made from go last. Keep that order when adding a
// member.
class ViewpointsUpdate : public testing::Test {
protected:
    QoUnknownPtr<QoSUIScreen> AddWall(QoStereoscopyMode iMode, const KryMathTransformation& iPose = {}) const {
        return Configure(room.AddWall("Wall", 2000, 1000, iPose), iMode);
    }

    static QoUnknownPtr<QoSUIScreen> Configure(const QoUnknownPtr<QoSUIScreen>& iScreen, QoStereoscopyMode iMode) {
        iScreen->SetStereoscopyMode(iMode);
        // The near plane at 100 keeps the expected frusta easy to work out: from 1000 in front of
        // a wall, lengths on it shrink to a tenth, so its width of 2000 spans 200 on the near
        // plane.
        iScreen->SetClipping({QoSUIScreenClipping::FixedNearAndFar, 100, 5000});
        return iScreen;
    }

    // Must come before StartBehaviour, which hands the mappings to the behaviour. Later moves of
    // the head need only another SetTracker on tracker 0.
    void TrackHead(const KryMathTransformation& iPose) const {
        mappings->AddTrackerMapping({"Tracking.wandTracker", "RightHand", "Track"});
        mappings->AddTrackerMapping({"Tracking.headTracker", "Head", "Track"});
        tracker->SetTracker(0, iPose);
    }

    // For tests that need a given number of displays, whatever screens the room has. Tests that
    // want the displays derived from the screens build the bundle with the factory and call
    // StartBehaviour themselves.
    void Start(int iDisplayCount) {
        bundle = MakeActiveBundle(viewer, iDisplayCount);
        StartBehaviour();
    }

    void StartBehaviour() {
        behaviour = QoSUIViewpointsUpdateBehaviour::Create(room.ic, bundle, {tracker.handle}, mappings);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on without a step or a draw.
        ASSERT_EQ(behaviour->Activate(), S_OK);
        StepAndDraw();
    }

    // The step comes first because the draw records what the step has set up. Reading View() after
    // a step alone would give the record of the previous draw.
    void StepAndDraw() {
        behaviour->Step(16);
        viewer->Draw();
    }

    QoVRDisplay Display(int iIndex) const { return bundle->VRDisplays().at(iIndex); }
    auto View(int iDisplay, QoVPRole iEye = QoVPRole::Main) const { return viewer.renderer.View(iDisplay, iEye); }
    // The count comes from a repository shared through Instance(), not from the fixture, so
    // algorithms that an earlier test left behind would show up here.
    static int AlgoCount() { return QoVPAlgoRepository::Instance()->GetMatrixAlgoCount(); }

    TestViewer viewer;
    TestRoom room;
    TestDevice tracker = ReadyVRPNTracker();
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle;
    QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> behaviour;
};

TEST_F(ViewpointsUpdate, DrivesTheWallsOfACaveInActiveStereo) {
    std::vector<KryMathTransformation> walls;
    for (int wall = 0; wall < 4; ++wall) {
        // The rotation stands on the left, so it swings the offset around the room's vertical axis
        // as well: wall 1 is turned by 90 degrees and lands at (-1000, 1500, 0).
        walls.push_back(KryMathTransformation::Rotation(wall * KryPI / 2, kAxisY) * PoseAt(0, 1500, -1000));
        AddWall(e_QO_Stereoscopy_Active, walls.back());
    }
    TrackHead(PoseAt(0, 1700, 0));
    bundle = QoSUIRenderTargetBundleFactory::Create(viewer.Get(), room.ic)->Build();
    bundle->Activate();
    StartBehaviour();
    // The bundle has not been updated yet, so the first step finds nothing to build on. The
    // behaviour has to cope with this and catch up in a later step.
    EXPECT_EQ(AlgoCount(), 0);

    bundle->Update();
    StepAndDraw();
    // Three algorithms for each of the four walls.
    EXPECT_EQ(AlgoCount(), 12);
    for (int wall = 0; wall < 4; ++wall) {
        EXPECT_EQ(Display(wall).GraphicWindow()->GetStereoMode(), VisStereoMode::Active);
        EXPECT_EQ(Display(wall).GraphicWindow()->GetEyeDistance(), 65);
        for (const auto& [eye, x] : {std::pair(QoVPRole::Left, -32.5), {QoVPRole::Right, 32.5}}) {
            EXPECT_TRUE(IsNear(View(wall, eye).eyePosition, KryMathPoint(x, 1700, 0)));
            for (const double side : {-1.0, 1.0}) {
                // Opposite corners of the wall must land on opposite corners of the clip space,
                // whichever way the wall faces: the local point (1000, -500, 0) goes to (1, -1).
                const auto corner = View(wall, eye).ToClip(walls[wall] * KryMathPoint(1000 * side, -500 * side, 0));
                EXPECT_NEAR(corner.x, side, 1e-4);
                EXPECT_NEAR(corner.y, -side, 1e-4);
            }
        }
    }

    // Entering the state it is already in fails in both directions. Deactivating must also remove
    // the algorithms, the stereo mode of the window and the eye viewpoints.
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    EXPECT_EQ(AlgoCount(), 0);
    EXPECT_EQ(Display(0).GraphicWindow()->GetStereoMode(), VisStereoMode::None);
    EXPECT_FALSE(Display(0).Viewpoint()->GetStereoViewpoint().left);

    // The displays are already there this time, so a single step is enough to build the twelve
    // algorithms again.
    behaviour->Activate();
    StepAndDraw();
    EXPECT_EQ(AlgoCount(), 12);
    bundle->Deactivate();
}

// Two screens share one display here, and the behaviour builds nothing at all rather than driving
// the one screen that would fit.
TEST_F(ViewpointsUpdate, BuildsNothingWithTooFewDisplays) {
    AddWall(e_QO_Stereoscopy_None);
    AddWall(e_QO_Stereoscopy_None);
    Start(1);
    EXPECT_EQ(AlgoCount(), 0);
}

TEST_F(ViewpointsUpdate, DrivesASecondViewpointLikeTheFirstWithoutAllocating) {
    const auto second = qoMake<Kry3DViewpoint>();
    viewer->SetV3DViewpoint(second.Get());
    AddWall(e_QO_Stereoscopy_Active);
    TrackHead(PoseAt(0, 200, 1000));
    bundle = QoSUIRenderTargetBundleFactory::Create(viewer.Get(), room.ic)->Build();
    bundle->Activate();
    bundle->Update();
    StartBehaviour();

    const QoUnknownPtr<Kry3DViewpoint> slave = Display(0).SecondViewpoint();
    // The head is at x = 0, so the right eye of the second viewpoint sits at half of the eye
    // distance of 65.
    EXPECT_TRUE(IsNear(slave->GetStereoViewpoint().right->GetEyePosition(), KryMathPoint(32.5, 200, 1000)));
    // Drawing is paused so that the count covers the step and the update alone. Both run per
    // frame, and a single allocation in either fails the test.
    bundle->PauseDraw(true);
    EXPECT_EQ(CountAllocations([&] {
                  behaviour->Step(16);
                  bundle->Update();
              }),
              0U);

    behaviour->Deactivate();
    EXPECT_FALSE(slave->GetStereoViewpoint().right);
    bundle->Deactivate();
}

TEST_F(ViewpointsUpdate, ReadsEachClippingModeOfAScreen) {
    using Screen = QoSUIScreenClipping;
    // The same four values go in for each mode, so the mode alone decides what is used. Automatic
    // gives the default clipping, the fixed modes carry the planes 1 and 2, and Range comes out as
    // a fixed near with 10 and 5000 in their place.
    const std::pair<Screen::Mode, QoVPClipping> cases[] = {
        {Screen::Automatic, {}},
        {Screen::FixedNear, {QoVPClipping::FixedNear, false, 1, 2, 0, 0, 1}},
        {Screen::FixedFar, {QoVPClipping::FixedFar, false, 1, 2, 0, 0, 0}},
        {Screen::FixedNearAndFar, {QoVPClipping::FixedNearAndFar, false, 1, 2, 0, 0, 1}},
        {Screen::Range, {QoVPClipping::FixedNear, true, 10, 5000, 10, 5000, 10}},
    };
    const auto wall = AddWall(e_QO_Stereoscopy_None);
    for (const auto& [mode, expected] : cases) {
        wall->SetClipping({mode, 1, 2, 10, 5000});
        EXPECT_EQ(QoStereoscopyHelpers::GetScreenClipping(wall.Get()), expected) << mode;
    }
}

TEST_F(ViewpointsUpdate, ShowsAMonoWallFromWhereAnUntrackedHeadStands) {
    AddWall(e_QO_Stereoscopy_None);
    room.head->SetPhysicalLocalMatrix(PoseAt(300, 200, 1000));
    Start(1);
    // Left is (-1000 - 300) * 100 / 1000 = -130 and right is (1000 - 300) / 10 = 70. Vertically,
    // -500 - 200 gives -70 and 500 - 200 gives 30.
    EXPECT_TRUE(IsNearFrustum(View(0).frustum, {-130, 70, -70, 30, 100, 5000}));
    EXPECT_FLOAT_EQ(Display(0).Viewpoint()->GetFocusDistance(), 1000);
    // This is half of the vertical opening, in degrees: atan(500 / 1000), from half the wall's
    // height and the focus distance. The offset of the head plays no part in it.
    EXPECT_NEAR(Display(0).Viewpoint()->GetAngle(), 26.565, 1e-3);
    behaviour->Deactivate();
    EXPECT_EQ(AlgoCount(), 0);
}

TEST_F(ViewpointsUpdate, TakesAnEyesOwnTranslationButHalfThePupillaryDistanceWithoutOne) {
    AddWall(e_QO_Stereoscopy_Active);
    room.head->SetPhysicalLocalMatrix(PoseAt(0, 0, 1000));
    // The left eye's rotation must not reach the result; its translation (-30, 2, 0) is added to
    // the head's position. The right eye has no translation, so it falls back to 65 / 2 = 32.5.
    room.leftEye->SetPhysicalLocalMatrix(PoseAt(-30, 2, 0) * KryMathTransformation::Rotation(1, kAxisY));
    room.rightEye->SetPhysicalLocalMatrix({});
    Start(1);
    EXPECT_TRUE(IsNear(View(0, QoVPRole::Left).eyePosition, KryMathPoint(-30, 2, 1000)));
    EXPECT_TRUE(IsNear(View(0, QoVPRole::Right).eyePosition, KryMathPoint(32.5, 0, 1000)));
}

TEST_F(ViewpointsUpdate, APassiveStereoWallStaysPutWhenTheHeadTurns) {
    AddWall(e_QO_Stereoscopy_Passive_Right);
    AddWall(e_QO_Stereoscopy_Passive_Left);
    TrackHead(PoseAt(300, 200, 1000));
    Start(2);
    // The right screen was added first, so display 1 is the left eye, at x = 300 - 32.5 = 267.5.
    // Its left edge is (-1000 - 267.5) / 10 = -126.75; the right eye at 332.5 gets -133.25.
    EXPECT_TRUE(IsNearFrustum(View(1).frustum, {-126.75, 73.25, -70, 30, 100, 5000}));
    EXPECT_TRUE(IsNearFrustum(View(0).frustum, {-133.25, 66.75, -70, 30, 100, 5000}));
    // The window of the right eye takes the left one as its master, although it comes first among
    // the displays. Deactivating has to clear this link again.
    EXPECT_EQ(Display(0).GraphicWindow()->GetMasterGWForPassiveStereoCulling(), Display(1).GraphicWindow().Get());

    tracker->SetTracker(0, PoseAt(300, 200, 1000) * KryMathTransformation::Rotation(0.5, kAxisY));
    StepAndDraw();
    // The sight stays perpendicular to the wall. Following the turn of the head would tilt the
    // image plane away from the screen.
    EXPECT_TRUE(IsNear(Display(0).Viewpoint()->GetSightDirection(), -kAxisZ));

    behaviour->Deactivate();
    EXPECT_FALSE(Display(0).GraphicWindow()->GetMasterGWForPassiveStereoCulling());
}

TEST_F(ViewpointsUpdate, TwoPanelsOnTheHeadTurnWithItTrackedOrNot) {
    for (const QoStereoscopyMode mode : {e_QO_Stereoscopy_Passive_Left, e_QO_Stereoscopy_Passive_Right}) {
        const auto panel = Configure(room.AddHeadsetScreen(), mode);
        panel->SetPhysicalSize(100, 100);
        panel->SetPhysicalLocalMatrix(PoseAt(0, 0, -50));
    }
    TrackHead(KryMathTransformation::Rotation(KryPI / 2, kAxisY));
    Start(2);
    // Panels fixed to the head do turn with it: a quarter turn about Y carries the sight from -Z
    // to -X.
    EXPECT_TRUE(IsNear(Display(0).Viewpoint()->GetSightDirection(), -kAxisX));

    bundle->Deactivate();
    // Without mappings the pose has to come from the head node of the room. The quarter turn goes
    // the other way this time, so a leftover tracked pose could not pass for it.
    mappings.Reset();
    room.head->SetPhysicalLocalMatrix(KryMathTransformation::Rotation(-KryPI / 2, kAxisY));
    Start(2);
    EXPECT_TRUE(IsNear(Display(1).Viewpoint()->GetSightDirection(), kAxisX));
}

// The number of displays is right here, so what stops the build is that neither screen can be the
// right eye.
TEST_F(ViewpointsUpdate, TwoLeftScreensMakeNoPair) {
    AddWall(e_QO_Stereoscopy_Passive_Left);
    AddWall(e_QO_Stereoscopy_Passive_Left);
    Start(2);
    EXPECT_EQ(AlgoCount(), 0);
}

TEST_F(ViewpointsUpdate, GivesAHeadsetsEyesTheirFieldsOfView) {
    const auto screen = Configure(room.AddHeadsetScreen(), e_QO_Stereoscopy_Passive_SideBySide_Compositor);
    // The values are tangents, not angles: times the near distance of 100, a 1 becomes 100 and a
    // 0.5 becomes 50. The turned and moved head leaves this frustum unchanged.
    screen->SetFOV(QoSUISide::Left, {0.5, 1, 1, 0.5});
    screen->SetFOV(QoSUISide::Right, {0.5, 1, 1, 0.5});
    TrackHead(PoseAt(100, 1700, 0) * KryMathTransformation::Rotation(0.5, kAxisY));
    Start(1);
    EXPECT_EQ(Display(0).GraphicWindow()->GetStereoMode(), VisStereoMode::SideBySideCompositor);
    EXPECT_TRUE(IsNearFrustum(View(0, QoVPRole::Left).frustum, {-100, 50, -100, 50, 100, 5000}));
    // Each half is square, at 2160 x 1200 pixels.
    const double sideWidth = screen->GetSideScreen(QoSUISide::Left)->PhysicalSize().first;
    EXPECT_FLOAT_EQ(Display(0).GraphicWindow()->GetMMInSupportUnit(), 2160 / sideWidth);
    EXPECT_FLOAT_EQ(Display(0).GraphicWindow()->GetRatioWH(), 1200.0 / 2160);

    // A second activation meets a window that was already split once, and must arrive at the same
    // frustum.
    behaviour->Deactivate();
    behaviour->Activate();
    const CapturedChecks refusedSplit;
    StepAndDraw();
    EXPECT_TRUE(IsNearFrustum(View(0, QoVPRole::Left).frustum, {-100, 50, -100, 50, 100, 5000}));
}

TEST_F(ViewpointsUpdate, AHeadsetWithoutResolutionLeavesTheWindowsPixelsAlone) {
    // With no pixels there is no scale or ratio to derive, so both stay at the window's own value
    // of 1.
    room.AddHeadsetScreen()->SetDisplayResolution(0, 0);
    TrackHead({});
    const CapturedChecks splitReports;
    Start(1);
    EXPECT_EQ(Display(0).GraphicWindow()->GetStereoMode(), VisStereoMode::SideBySide);
    EXPECT_EQ(Display(0).GraphicWindow()->GetMMInSupportUnit(), 1);
    EXPECT_EQ(Display(0).GraphicWindow()->GetRatioWH(), 1);
}

TEST_F(ViewpointsUpdate, ALateSampleReachesTheRendererButALateContextMatrixWaits) {
    AddWall(e_QO_Stereoscopy_None);
    TrackHead(PoseAt(0, 0, 1000));
    Start(1);
    tracker->SetTracker(0, PoseAt(50, 0, 1000));
    room.ic->SetMatrix(PoseAt(0, 700, 0));
    // No step has run since the two changes. The draw picks up the tracker's new x of 50 by
    // itself, while the 700 from the context matrix appears only after the next step.
    viewer->Draw();
    EXPECT_TRUE(IsNear(View(0).eyePosition, KryMathPoint(50, 0, 1000)));
    StepAndDraw();
    EXPECT_TRUE(IsNear(View(0).eyePosition, KryMathPoint(50, 700, 1000)));
}

TEST_F(ViewpointsUpdate, TellsOnceOfAnEyeThatSwaysAcrossItsScreensPlaneAndTellsEachTimeItIsReallyBack) {
    AddWall(e_QO_Stereoscopy_Active);
    TrackHead(PoseAt(0, 0, 1000));
    Start(1);
    // A head that sways 30 mm on either side of the plane, crossing it every frame, or every 5 or 10 frames, as a
    // seated user's does: its eyes stay within the margin.
    for (const int framesPerCrossing : {1, 5, 10}) {
        SCOPED_TRACE(testing::Message() << "crossing every " << framesPerCrossing << " frames");
        for (int frame = 0; frame < 100 * framesPerCrossing; ++frame) {
            // One period is two crossings long. With 5 frames per crossing the phase runs from 0.1
            // to 1.9, so z goes from -3 to -27, jumps to 3, climbs to 27 and starts again.
            const double phase = (frame % (2 * framesPerCrossing) + 0.5) / framesPerCrossing; // in [0, 2)
            tracker->SetTracker(0, PoseAt(0, 0, phase < 1 ? -30 * phase : 30 * (phase - 1)));
            StepAndDraw();
        }
        // The errors add up over the three rounds, so a single entry means that the later rounds
        // told nothing new, and that no return to the front was reported.
        ASSERT_EQ(RecordedErrorKeys(), std::vector<std::string>{QoSUIErrorKey::kEyeBehindScreen});
        EXPECT_EQ(RecordedErrors().front().times, 1U);
    }

    // Each time it is clearly back, and then behind again, it is told so, and the newest error tells where it is.
    for (int crossing = 0; crossing < 100; ++crossing) {
        tracker->SetTracker(0, PoseAt(0, 0, crossing % 2 == 0 ? 1000 : -500));
        StepAndDraw();
    }
    const std::vector<RecordedError> told = RecordedErrors();
    // One error is left from the swaying, which ended with the eye counted as behind, and the 100
    // clear crossings add one each. The first of them goes to the front, hence the odd indices.
    ASSERT_EQ(told.size(), 101U);
    for (std::size_t index = 0; index < told.size(); ++index) {
        EXPECT_EQ(told[index].key, index % 2 == 0 ? QoSUIErrorKey::kEyeBehindScreen : QoSUIErrorKey::kEyeInFront);
        EXPECT_EQ(told[index].times, 1U);
    }
}

TEST_F(ViewpointsUpdate, TellsOnceThatAnEyeLeftItsScreenAndOnceThatItIsBackThoughTheUpdatersAreBuiltAgain) {
    AddWall(e_QO_Stereoscopy_Active);
    TrackHead(PoseAt(0, 0, 1000));
    Start(1);
    tracker->SetTracker(0, PoseAt(0, 0, -500));
    StepAndDraw();
    // Deactivating throws the updaters away, so the memory of what was told has to outlive them.
    // Otherwise each rebuild would report the same eye again.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        ASSERT_EQ(behaviour->Deactivate(), S_OK);
        ASSERT_EQ(behaviour->Activate(), S_OK);
        StepAndDraw();
    }
    const std::vector<RecordedError> told = RecordedErrors();
    ASSERT_EQ(KeysOf(told), std::vector<std::string>{QoSUIErrorKey::kEyeBehindScreen});
    EXPECT_EQ(told.front().times, 1U) << "told again at a rebuild";

    tracker->SetTracker(0, PoseAt(0, 0, 1000));
    for (int frame = 0; frame < 5; ++frame)
        StepAndDraw();
    EXPECT_EQ(RecordedErrorKeys(),
              (std::vector<std::string>{QoSUIErrorKey::kEyeBehindScreen, QoSUIErrorKey::kEyeInFront}));
}

TEST(Compositor, TellsEveryDisplayWhereTheRoomIsWhileActive) {
    TestViewer viewer;
    const TestRoom room;
    const auto bundle = MakeActiveBundle(viewer, 2);
    const auto compositor = QoSUICompositorBehaviour::Create(room.ic, bundle);
    const KryMathTransformation sceneFromRoom = PoseAt(1, 2, 3) * UprightRoom();
    room.ic->SetMatrix(sceneFromRoom);
    // The head's pose is set to something far from neutral because it must not find its way into
    // the matrix that the displays receive.
    room.head->SetPhysicalLocalMatrix(PoseAt(9, 1700, 9) * KryMathTransformation::Rotation(1, kAxisY));
    compositor->Activate();
    compositor->Step(16);

    // Stepping after the deactivation must change nothing: the displays keep the earlier matrix
    // although the context now holds the identity.
    compositor->Deactivate();
    room.ic->SetMatrix({});
    compositor->Step(16);
    for (const QoVRDisplay& display : bundle->VRDisplays())
        EXPECT_TRUE(IsNear(display.GraphicWindow()->GetLetter()->GetInteractionContextMatrix(), sceneFromRoom));
}

} // namespace
