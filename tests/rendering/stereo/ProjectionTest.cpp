/*
 * Checks the projection from an eye through a screen into the scene, from its geometry to its
 * behaviour under threads. An algorithm combines an eye sensor, a screen sensor and a shared
 * context that holds the scene's pose relative to the room. Its result is taken either by updating
 * a viewpoint or by computing bare matrices, and both have to give the same picture. Sensors and
 * context are set up before computing, since a missing pose or an empty screen yields no result.
 */
#include "rendering/stereo/projection/QoVPMatrixAlgoImpl.h"
#include "rendering/stereo/projection/QoVPUpdateAlgo.h"
#include "rendering/stereo/projection/QoVPUpdateContext.h"

#include "platform/devcore/QoDeviceSensors.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "support/Allocations.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace {

// The extent lists the two vertical halves before the two horizontal ones, so this screen is 1000
// high and 2000 wide.
constexpr QoVPScreenProperties kWall{{500, 500, 1000, 1000}, {1920, 1080}, {}};

// Eye and screen are both given in room coordinates, and neither moves afterwards.
std::shared_ptr<QoVPUpdateAlgo> StillAlgo(const KryMathPoint& iEye, const QoVPScreenProperties& iScreen,
                                          const KryMathTransformation& iRoomFromScreen = {},
                                          const KryMathTransformation& iSceneFromRoom = {}) {
    const auto context = std::make_shared<QoVPAlgoContext>();
    context->SetSceneFromRoom(iSceneFromRoom);
    return QoVPUpdateAlgo::Create(QoVPStillSensor::Create(KryMathTransformation::Translation(iEye.AsVector())),
                                  QoVPStillScreenSensor::Create(iRoomFromScreen, iScreen), context);
}

KryMathPoint ToClip(const KryMathTransformation& iSceneFromEye, const VisFrustum& iFrustum,
                    const KryMathPoint& iPoint) {
    // Projects the point onto the near plane and maps left to right, and bottom to top, onto -1 to
    // 1. With left -1, right 3 and a projected x of 3 the result is (6 - 3 + 1) / 4 = 1. Depth is
    // dropped as 0.
    const KryMathPoint inEye = iSceneFromEye.Inverse() * iPoint;
    const double toNear = iFrustum.nearDistance / -inEye.z;
    return {(2 * inEye.x * toNear - iFrustum.right - iFrustum.left) / (iFrustum.right - iFrustum.left),
            (2 * inEye.y * toNear - iFrustum.top - iFrustum.bottom) / (iFrustum.top - iFrustum.bottom), 0};
}

TEST(Projection, PutsTheCornersOfAnyScreenOnTheCornersOfThePicture) {
    // A fixed seed repeats the same rounds on each run, so the traced round number finds a failure
    // again.
    std::mt19937 random(20);
    const auto between = [&](double iLow, double iHigh) { return std::uniform_real_distribution(iLow, iHigh)(random); };
    const auto anyPose = [&] {
        // The axis has a z of at least 0.1, so it can never be the zero vector.
        return PoseAt(between(-2000, 2000), between(-2000, 2000), between(-2000, 2000)) *
               KryMathTransformation::Rotation(between(-3, 3), {between(-1, 1), between(-1, 1), between(0.1, 1)});
    };
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        const double halfWidth = between(150, 3000);
        const double halfHeight = between(150, 2000);
        const QoVPScreenProperties screen{{halfHeight, halfHeight, halfWidth, halfWidth},
                                          {static_cast<int>(between(200, 4000)), static_cast<int>(between(200, 4000))},
                                          {}};
        const KryMathTransformation roomFromScreen = anyPose();
        // The scale runs from about 0.018 to 55, spread evenly over its logarithm so that
        // shrinking and enlarging are tested alike.
        const auto sceneFromRoom = KryMathTransformation::Scaling(std::exp(between(-4, 4))) * anyPose();
        // Chosen in the screen's frame, where a positive z lies in front of it; the next line
        // carries it into the room.
        const KryMathPoint eye(between(-2000, 2000), between(-2000, 2000), between(200, 4000));
        const auto algo = StillAlgo(roomFromScreen * eye, screen, roomFromScreen, sceneFromRoom);

        const QoVPMatrixResult late = QoVPMatrixAlgoImpl::Create(algo)->Compute({.radius = 1000});
        ASSERT_TRUE(late.valid);
        KryMathTransformation lateEye;
        // Both ways of getting the picture are compared with the same corners: the bare matrix
        // here, and the updated viewpoint below.
        lateEye.SetCoefficients(late.eyeFrame.data(), KryMathTransformation::kHomogeneousCoefficientCount);
        const auto viewpoint = qoMake<Kry3DViewpoint>();
        ASSERT_TRUE(algo->Update(viewpoint.Get()));
        const VisFrustum frustum = viewpoint->ComputeFrustum(*viewpoint->GetViewport(), {});

        for (const KryMathPoint corner : {KryMathPoint(-1, -1, 0), {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}) {
            const KryMathPoint inScene =
                sceneFromRoom * roomFromScreen * KryMathPoint(corner.x * halfWidth, corner.y * halfHeight, 0);
            ASSERT_TRUE(IsNear(ToClip(lateEye, late.frustum, inScene), corner, 1e-4));
            ASSERT_TRUE(IsNear(ToClip(viewpoint->GetPose(), frustum, inScene), corner, 1e-4));
        }
    }
}

TEST(Projection, ChoosesTheClippingPlanes) {
    using enum QoVPClipping::Mode;
    // The scene is a sphere of radius 100. At depth 500 it spans 400 to 600, and a twentieth of
    // the radius on each side gives 395 and 605. Depths are in scene units, so the context scale
    // multiplies fixed planes but not the sphere: a near of 20 becomes 200 at scale 10, and a far
    // of 150 becomes 300 at scale 2. Where the far plane would not lie beyond the near one, it is
    // put at twice the near distance, as in 300 and 600.
    const struct {
        const char* what;
        QoVPClipping clipping;
        double contextScale;
        float sphereDepth;
        double expectedNear;
        double expectedFar;
    } cases[] = {
        {"both hug the scene", {}, 1, 500, 395, 605},
        {"a scene around the eye, focus 1000", {}, 1, 0, 10, 105},
        {"focus 40", {}, 0.04, 0, 0.1, 105},
        {"focus 60000, where the scene is all before the near plane", {}, 60, 0, 1000, 2000},
        {"a fixed near grows with the room", {FixedNear, false, 20, 0, 0, 0, 20}, 10, 500, 200, 605},
        {"but does not shrink with it", {FixedNear, false, 20, 0, 0, 0, 20}, 0.1, 500, 20, 605},
        {"a fixed far comes before the scene", {FixedFar, false, 0, 150, 0, 0, 0}, 2, 500, 300, 600},
        {"a fixed near at the eye keeps off it", {FixedNear, false, 0, 0, 0, 0, 0}, 1, 500, 10, 605},
        {"a range outreaches the scene", QoVPClipping::Range(10, 5000), 1, 500, 10, 5000},
        {"the scene outreaches the range", QoVPClipping::Range(10, 5000), 1, 8000, 10, 8105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is 1000 from the eye, so a scale of 0.04 gives the focus of 40 that the case
        // names.
        const auto algo = StillAlgo({}, {kWall.extent, kWall.resolution, c.clipping}, PoseAt(0, 0, -1000),
                                    KryMathTransformation::Scaling(c.contextScale));
        const VisFrustum frustum = algo->ComputeMatrices({.centerZ = -c.sphereDepth, .radius = 100})->frustum;
        EXPECT_NEAR(frustum.nearDistance, c.expectedNear, 1e-3);
        EXPECT_NEAR(frustum.farDistance, c.expectedFar, 1e-3);
    }
}

TEST(Projection, LeavesTheMarginAroundTheSceneAndSomeDepthToAPoint) {
    // Half-way to the screen, a millimetre of it covers half a unit of the scene.
    const auto algo = StillAlgo({}, kWall, PoseAt(0, 0, -1000));
    // The margin of 10 covers 5 units at this depth. Radius and margin make 105, a twentieth more
    // is 110.25, and the centre's 500 brings the far plane to 610.25.
    EXPECT_NEAR(algo->ComputeMatrices({.centerZ = -500, .radius = 100, .margin = 10})->frustum.farDistance, 610.25,
                1e-3);
    // A point has no radius, yet the far plane still has to lie beyond it.
    EXPECT_NEAR(algo->ComputeMatrices({.centerZ = -500})->frustum.farDistance, 500.5, 1e-3);
}

TEST(Projection, AllocatesNothingWithAnyKindOfSensor) {
    const TestDevice tracker = ReadyVRPNTracker();
    tracker->SetTracker(0, PoseAt(0, 1700, 0));
    const auto sensors = tracker.handle->DeviceSensorsRT();
    QoHoloRemoteEngine::State headset;
    headset.eyes.fill(QoHoloEyeData::For(PoseAt(0, 1700, 0), {1, 1, 1, 1}));
    // The holographic sensors are created without naming an engine, so this one is held until the
    // test ends.
    const auto engine = QoHoloRemoteEngine::Connect(headset);
    const auto context = std::make_shared<QoVPAlgoContext>();
    context->SetSceneFromRoom(UprightRoom());

    const std::pair<const char*, std::shared_ptr<QoVPUpdateAlgo>> cases[] = {
        {"still", StillAlgo({0, 0, 1000}, kWall)},
        {"tracked",
         QoVPUpdateAlgo::Create(QoVPTrackedSensor::Create(sensors, 0, {}),
                                QoVPTrackedScreenSensor::Create(sensors, 0, PoseAt(0, 0, -1000), kWall), context)},
        {"holographic", QoVPUpdateAlgo::Create(QoVPHoloSensor::Create(QoStereoSide::main),
                                               QoVPHoloScreenSensor::Create(QoStereoSide::main), context)},
    };
    for (const auto& [kind, algo] : cases) {
        SCOPED_TRACE(kind);
        std::shared_ptr<QoVPMatrixAlgoImpl> matrixAlgo;
        // Creation must allocate, which also proves that the counter works; the zeros below would
        // mean little otherwise.
        ASSERT_GT(CountAllocations([&, &algo = algo] { matrixAlgo = QoVPMatrixAlgoImpl::Create(algo); }), 0U);
        // Declared outside the counted calls, so that the results can be checked afterwards. A
        // computation that gave up early would also allocate nothing.
        QoOpt<QoVPViewingData> view;
        QoVPMatrixResult matrices;
        EXPECT_EQ(CountAllocations([&, &algo = algo] { view = algo->Compute(); }), 0U);
        EXPECT_EQ(CountAllocations([&] { matrices = matrixAlgo->Compute({.radius = 1000}); }), 0U);
        EXPECT_TRUE(view);
        EXPECT_TRUE(matrices.valid);
    }
}

TEST(Projection, GivesNothingWhereThereIsNoPicture) {
    const TestDevice tracker = ReadyVRPNTracker();
    const auto tilted = KryMathTransformation::Rotation(0.7, {1, 2, 3});
    const auto context = std::make_shared<QoVPAlgoContext>();
    context->SetSceneFromRoom({});
    // In order: an eye in the screen's plane, a screen without extent, one without pixels, a scene
    // scale of 0, and a tracker that has not reported a pose.
    const std::shared_ptr<QoVPUpdateAlgo> algos[] = {
        StillAlgo(tilted * KryMathPoint(300, 200, 0), kWall, tilted),
        StillAlgo({0, 0, 1000}, {{}, kWall.resolution, {}}),
        StillAlgo({0, 0, 1000}, {kWall.extent, {}, {}}),
        StillAlgo({0, 0, 1000}, kWall, {}, KryMathTransformation::Scaling(0)),
        QoVPUpdateAlgo::Create(QoVPTrackedSensor::Create(tracker.handle->DeviceSensorsRT(), 0, {}),
                               QoVPStillScreenSensor::Create({}, kWall), context),
    };
    for (const auto& algo : algos) {
        const auto viewpoint = qoMake<Kry3DViewpoint>();
        const KryMathTransformation before = viewpoint->GetPose();
        EXPECT_FALSE(algo->Update(viewpoint.Get()));
        // A refused update must leave the viewpoint at its former pose, not half changed.
        EXPECT_EQ(viewpoint->GetPose(), before);
        EXPECT_FALSE(QoVPMatrixAlgoImpl::Create(algo)->Compute({}).valid);
    }
    // A valid eye and screen are not enough: a scene at infinite depth has no usable planes.
    EXPECT_FALSE(StillAlgo({0, 0, 1000}, kWall)->ComputeMatrices({.centerZ = -INFINITY}));

    // Behind its screen, or in its plane, an eye would see the picture inside out.
    for (const double inFront : {0.0, -1.0}) {
        // Starts as None, so the expected fault must have been written by Update.
        QoVPViewFault fault = QoVPViewFault::None;
        const auto algo = StillAlgo(tilted * KryMathPoint(300, 200, inFront), kWall, tilted);
        EXPECT_FALSE(algo->Update(qoMake<Kry3DViewpoint>().Get(), &fault));
        EXPECT_EQ(fault, QoVPViewFault::EyeNotInFront) << inFront;
    }

    const ExpectedChecks expected{"iSensorID!=QoAtomicID_INVALID"};
    EXPECT_FALSE(QoVPTrackedScreenSensor::Create(tracker.handle->DeviceSensorsRT(), QoAtomicID_INVALID, {}, kWall));
}

TEST(ProjectionThreads, ARendererNeverSeesHalfOfAContextMatrix) {
    const TestRoom room;
    const TestDevice tracker = ReadyVRPNTracker();
    // The tracker needs a pose before the thread starts, since the renderer asserts that its first
    // result is already valid.
    tracker->SetTracker(0, PoseAt(0, 0, 1000));
    const auto context = QoVPUpdateContext::Create(room.ic);
    const auto algo = QoVPMatrixAlgoImpl::Create(
        QoVPUpdateAlgo::Create(QoVPTrackedSensor::Create(tracker.handle->DeviceSensorsRT(), 0, {}),
                               QoVPStillScreenSensor::Create({}, kWall), context->GetAlgoContext()));

    // Declared last, so it is destroyed first: its destructor requests the stop and joins while
    // the algorithm and context still exist.
    const std::jthread renderer([&](const std::stop_token& iStop) {
        while (!iStop.stop_requested()) {
            const QoVPMatrixResult result = algo->Compute({});
            ASSERT_TRUE(result.valid);
            // Elements 12 and 13 are the x and y of the translation. The context is moved equally
            // in both and the tracker along z alone, so unequal values would mix two frames.
            ASSERT_EQ(result.eyeFrame[12], result.eyeFrame[13]);
        }
    });
    for (int frame = 0; frame < 5000; ++frame) {
        room.ic->SetMatrix(PoseAt(frame, frame, 0));
        // The eye moves away from the screen, from 1000 to 5999, and so stays in front of it and
        // keeps each result valid.
        tracker->SetTracker(0, PoseAt(0, 0, 1000 + frame));
        context->Update();
    }
}

} // namespace
