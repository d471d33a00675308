/*
 * Checks how a headset's picture is drawn from a simulated remote engine, and how the point it
 * focuses on is chosen. The fixture connects an engine with known eyes, then gives each test a
 * viewer, a room with one headset screen and an active bundle. Tests change the state and hand it
 * over with SetState, step or draw, and read the result from the recording renderer, the window or
 * the engine's count of committed frames. The engine is not passed to the code under test, so it
 * has to stay connected meanwhile.
 */
#include "rendering/holographic/QoHoloVisuHelpers.h"
#include "rendering/holographic/QoSUIHoloAutoFocusBehaviour.h"
#include "rendering/holographic/QoSUIHoloVisuBehaviour.h"

#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/TestRoom.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

using namespace QoHoloVisuHelpers;

namespace {

class Holographic : public testing::Test {
protected:
    Holographic() {
        // The eyes sit 30 to either side of the head, hence the eye distance of 60 expected below.
        for (const int eye : {QoHoloRemoteEngine::kLeftEye, QoHoloRemoteEngine::kRightEye}) {
            state.eyes[eye] = QoHoloEyeData::For(head * PoseAt(eye ? 30 : -30, 0, 0), {1, 1, 1, 1});
            // Off-centre on purpose, so that swapped sides show. At depth 100, 2x - 20 = ±100
            // gives x from -40 to 60, and 2.5y + 10 = ±100 gives y from -44 to 36.
            state.eyes[eye].projection = {2, 0, 0, 0, 0, 2.5, 0, 0, 0.2, -0.1, -1, -1, 0, 0, 0, 0};
        }
        engine = QoHoloRemoteEngine::Connect(state);
        room.AddHeadsetScreen();
    }

    QoUnknownPtr<QoSUIHoloVisuBehaviour> Start(const TestDevice& iDevice) const {
        auto visu = QoSUIHoloVisuBehaviour::Create(qoCast<QoHololensHandle>(iDevice.handle), room.ic, bundle);
        EXPECT_EQ(visu->Activate(), S_OK);
        return visu;
    }

    // Turned as well as moved, so that an eye offset applied in the wrong frame misses its
    // expected position.
    const KryMathTransformation head = PoseAt(100, 1700, 0) * KryMathTransformation::Rotation(0.4, kAxisY);
    QoHoloRemoteEngine::State state;
    QoUnknownPtr<QoHoloRemoteEngine> engine;
    TestViewer viewer;
    TestRoom room;
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer, 1);
};

TEST_F(Holographic, DrawsTheEnginesEyesAndCommitsEachFrameItCan) {
    // Within the engine's range, whose ends are then the planes.
    AddCube(viewer.Scene(), head * KryMathPoint(0, 0, -1000), 200);
    const auto visu = Start(ReadyHololens());
    viewer->Draw();
    const auto left = viewer.renderer.View(0, QoVPRole::Left);
    EXPECT_TRUE(IsNearFrustum(left.frustum, {-40, 60, -44, 36, 100, 20000}));
    EXPECT_TRUE(IsNear(left.eyePosition, head * KryMathPoint(-30, 0, 0), 1e-3));
    EXPECT_FLOAT_EQ(viewer->GetSupport()->GetSubWindow(0)->GetEyeDistance(), 60);
    EXPECT_EQ(engine->GetCommittedFrameCount(), 1);

    // The engine now rejects the commit: drawing raises the expected check and the count stays at
    // 1.
    state.canCommitFrame = false;
    engine->SetState(state);
    {
        const ExpectedChecks expected{"Illegal call"};
        viewer->Draw();
    }
    // Commits are allowed again before deactivation, so that the unchanged count can only come
    // from the behaviour being inactive.
    state.canCommitFrame = true;
    engine->SetState(state);
    EXPECT_EQ(visu->Deactivate(), S_OK);
    viewer->Draw();
    EXPECT_EQ(engine->GetCommittedFrameCount(), 1);
}

TEST_F(Holographic, InASceneWithNothingInItThePlanesAreStillTheEnginesEnds) {
    const auto visu = Start(ReadyHololens());
    viewer->Draw();
    for (const QoVPRole eye : {QoVPRole::Left, QoVPRole::Right}) {
        const VisFrustum& frustum = viewer.renderer.View(0, eye).frustum;
        EXPECT_EQ(std::pair(frustum.nearDistance, frustum.farDistance), std::pair(100.0, 20000.0));
    }
}

TEST_F(Holographic, UpdatesItsViewpointsOnlyInATimeWarpThatTheEngineAllows) {
    // Set before Start, so that activation, step and draw all happen while no frame can begin, and
    // the window stays without stereo.
    state.canBeginFrame = false;
    engine->SetState(state);
    const auto visu = Start(ReadyHololens());
    visu->Step(16);
    viewer->Draw();
    EXPECT_EQ(viewer->GetSupport()->GetSubWindow(0)->GetStereoMode(), VisStereoMode::None);

    state.canBeginFrame = true;
    engine->SetState(state);
    // The same behaviour accepts another Activate, and the next draw switches to side by side
    // without a Step.
    EXPECT_EQ(visu->Activate(), S_OK);
    viewer->Draw();
    EXPECT_EQ(viewer->GetSupport()->GetSubWindow(0)->GetStereoMode(), VisStereoMode::SideBySide);
}

TEST_F(Holographic, TheMainSideLiesBetweenTheEyesAndSpansBoth) {
    // The middle of eyes at -30 and 30 is the head itself. The given pose is applied on its left,
    // as a parent frame.
    EXPECT_TRUE(IsNear(*qoGetHoloEyePose(QoStereoSide::main, PoseAt(5, 0, 0)), PoseAt(5, 0, 0) * head));
    EXPECT_NEAR(qoGetHoloExtent(QoStereoSide::main).left, 10000, 1e-2);
    EXPECT_EQ(qoGetHoloResolution(QoStereoSide::main).width, 2560);
}

TEST_F(Holographic, WithoutEyeDataTheWindowKeepsItsPixelsAndGetsTheFallbackEyeDistance) {
    // An empty state removes the eyes that the fixture supplied.
    engine->SetState({});
    const auto visu = Start(ReadyHololens());
    viewer->Draw();
    const KryGraphicWindow& window = *viewer->GetSupport()->GetSubWindow(0);
    EXPECT_EQ(window.GetEyeDistance(), 62.5);
    EXPECT_EQ(window.GetMMInSupportUnit(), 1);
    EXPECT_EQ(window.GetRatioWH(), 1);
}

TEST_F(Holographic, AnOpaqueHeadsetIsDrawnFromItsTrackerWithoutTheEngine) {
    const TestDevice device = ReadyHololens(QoHeadsetSpec::Opaque());
    // The engine's head is at height 1700, so an eye at 900 shows that the tracker was used. The
    // right eye lies 32.5 beside it.
    device->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 900, 0));
    const auto visu = Start(device);
    visu->Step(16);
    viewer->Draw();
    EXPECT_TRUE(IsNear(viewer.renderer.View(0, QoVPRole::Right).eyePosition, KryMathPoint(32.5, 900, 0)));
    EXPECT_EQ(engine->GetCommittedFrameCount(), 0);
}

TEST_F(Holographic, RefusesAHeadWithTwoScreens) {
    // The fixture has already added one screen, so this is the second.
    room.AddHeadsetScreen();
    const ExpectedChecks expected{"screens.size()==1", "holoScreen"};
    EXPECT_FALSE(QoSUIHoloVisuBehaviour::Create(qoCast<QoHololensHandle>(ReadyHololens().handle), room.ic, bundle));
}

TEST_F(Holographic, FocusesOnWhatIsAheadOncePerPeriod) {
    const TestDevice device = ReadyHololens();
    // Shifts the room by 5000 along X in the scene. Focus points are expected in room coordinates,
    // so the cube at x = 5000 is straight ahead of a head at x = 0.
    room.ic->SetMatrix(PoseAt(5000, 0, 0));
    const auto focus =
        QoSUIHoloAutoFocusBehaviour::Create(qoCast<QoHololensHandle>(device.handle), bundle, room.ic, 33);
    // Time passes through the clock alone; Step gets 0, so the period cannot be measured from its
    // argument.
    const auto stepAfter = [&](QoTicks iTicks) {
        QoClock::Advance(iTicks);
        focus->Step(0);
    };
    focus->Activate();
    stepAfter(0);
    EXPECT_TRUE(device->FocusPoints().empty());

    device->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
    stepAfter(33);
    AddCube(*viewer->GetMain3DViewpoint()->GetBag(), {5000, 1700, -800}, 200);
    // 32 ticks are one short of the period of 33, so the count stays at 1 until the next tick.
    stepAfter(32);
    ASSERT_EQ(device->FocusPoints().size(), 1U);
    stepAfter(1);
    ASSERT_EQ(device->FocusPoints().size(), 2U);
    // With nothing ahead the point is 2000 in front of the head. The cube's centre is at -800 and
    // its edge is 200, so its near face gives -700.
    EXPECT_TRUE(IsNear(device->FocusPoints()[0], KryMathPoint(0, 1700, -2000)));
    EXPECT_TRUE(IsNear(device->FocusPoints()[1], KryMathPoint(0, 1700, -700), 1e-2));
}

} // namespace
