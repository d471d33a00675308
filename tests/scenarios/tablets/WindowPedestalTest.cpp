/*
 * Checks that the window pedestal scenario turns the viewer's camera about a centre in the scene
 * as a simulated motion sensor turns, and that it keeps the picture upright by gravity. A sample
 * set on the sensor reaches the camera in the next frame, and the resulting pose is compared with
 * one composed by hand. The sensor may be local, imported from another machine or exported to one,
 * and a shared helper runs the same turn for all three. Loss of the sensor and failed activation
 * are covered as well.
 */
#include "scenarios/tablets/QoSUIScenarioWindowPedestal.h"

#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/runcore/QoScheduler.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/Geometry.h"
#include "support/OwnProcess.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

class WindowPedestal : public testing::Test {
protected:
    // Returns void because ASSERT_EQ needs that; a failed assertion leaves just this helper. The
    // scenario is still active on return, and callers go on to check that state.
    void ExpectTheViewToTurnWith(QoSimulatedDevice& ioSensor) {
        viewer.Viewpoint().SetEyePosition({300, -1000, 0});
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        // This frame runs before the turn, so the pose taken as before belongs to the sensor's
        // starting orientation.
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
        const auto turn = KryMathTransformation::Rotation(10 * KryDegreeToRadian, kAxisZ);
        const KryMathTransformation before = viewer.Viewpoint().GetPose();
        ioSensor.SetMotion(turn, {});
        // The second frame brings the same orientation again. The expected pose holds one turn, so
        // a version that added the turn per frame would fail here.
        viewer->RunFrame(16);
        viewer->RunFrame(16);
        // The product moves the centre (300, 0, 0) to the origin, turns, and moves it back. The
        // eye, 1000 away along Y, swings about 174 sideways and ends about 985 from the centre
        // along Y.
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), PoseAt(300, 0, 0) * turn * PoseAt(-300, 0, 0) * before));
        EXPECT_TRUE(IsNear(viewer.renderer.View().eyePosition, viewer.Viewpoint().GetEyePosition()));
    }

    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioWindowPedestal> scenario = MakeRegistered<QoSUIScenarioWindowPedestal>();
};

TEST_F(WindowPedestal, TurnsTheViewAboutItsCentreInFullScreen) {
    const QoSimulatedOrientation tablet;
    viewer.Viewpoint().SetGravityMode(2);
    // The temporary pointer to the sensor lives until the whole call has ended, which covers the
    // frames run by the helper.
    ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugMotionSensor());
    EXPECT_TRUE(viewer->IsFullScreen() && tablet.IsLocked());
    EXPECT_EQ(viewer.Viewpoint().GetGravityMode(), 0U);
    scenario->Deactivate();
    EXPECT_EQ(viewer.Viewpoint().GetGravityMode(), 2U);
    EXPECT_FALSE(viewer->IsFullScreen() || tablet.IsLocked());
}

TEST_F(WindowPedestal, FollowsGravityOnlyOnceWithoutTheLock) {
    const QoSimulatedOrientation portrait(3);
    const auto sensor = QoSimulatedDevice::PlugMotionSensor();
    // Feeds one gravity sample, runs the frame that reads it and returns the camera's up
    // direction, so each expectation below is one step of the same sequence. The order matters, as
    // the scenario remembers whether it has already followed gravity.
    const auto upAfter = [&](const KryMathVector& iGravity) {
        sensor->SetMotion({}, iGravity);
        viewer->RunFrame(16);
        return viewer.Viewpoint().GetUpDirection();
    };
    QoISUIScenarioWindowPedestal_var(scenario)->SetGravityLock(0);
    scenario->Activate(viewer.Get());
    // Too weak to follow: the same direction at full strength does turn the view in the next step.
    // The weak sample must not use up the single turn allowed without the lock.
    EXPECT_TRUE(IsNear(upAfter({0, 0, -0.3}), kAxisZ));
    EXPECT_TRUE(IsNear(upAfter({0, 0, -1}), kAxisY));
    EXPECT_EQ(viewer->GetLastAnimationDuration(), 200U);
    // With the lock off, the one turn has been spent, so this gravity is ignored. The same sample
    // turns the view back to Z once the lock is on.
    EXPECT_TRUE(IsNear(upAfter({-1, 0, 0}), kAxisY));
    // Any value but 0 locks, after its check, and the user is told so.
    const ExpectedChecks expected{"( (iGravityLock == 0) || (iGravityLock == 1) )"};
    scenario->SetGravityLock(2);
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].diagnostic, "SetGravityLock is 2: give 0 (off) or 1 (on). As it is, it locks as 1 does.");
    EXPECT_TRUE(IsNear(upAfter({-1, 0, 0}), kAxisZ));
}

TEST_F(WindowPedestal, ReadsGravityAsThePictureIsTurned) {
    const auto sensor = QoSimulatedDevice::PlugMotionSensor();
    scenario->Activate(viewer.Get());
    // Each gravity is what the sensor reads in its own axes for one orientation, and all must come
    // out as (0.6, -0.8, 0) in the picture. Orientation 3 maps (x, y) to (-y, x): (-0.8, -0.6)
    // gives (0.6, -0.8). Orientation 4 maps it to (y, -x), 2 negates both, and 0 is read as 1 is.
    const std::pair<std::uint32_t, KryMathVector> cases[] = {
        {1, {0.6, -0.8, 0}}, {2, {-0.6, 0.8, 0}}, {3, {-0.8, -0.6, 0}}, {4, {0.8, 0.6, 0}}, {0, {0.6, -0.8, 0}}};
    for (const auto& [orientation, gravity] : cases) {
        // Made after activation and anew for each case, so the orientation has to be read while
        // frames run and not once at the start.
        const QoSimulatedOrientation tablet(orientation);
        sensor->SetMotion({}, gravity);
        viewer->RunFrame(16);
        // The inverse pose takes the scene's downward direction into the camera's axes, which
        // shows where down lies in the picture.
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose().Inverse() * -kAxisZ, KryMathVector(0.6, -0.8, 0)))
            << orientation;
    }
}

TEST_F(WindowPedestal, ActivatesWithoutItsSensorAndWaitsForItWithoutAFailedCheck) {
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    // A sensor that was never there makes the frame report an error, whereas one that is unplugged
    // after it has worked leaves the frames at S_OK.
    EXPECT_EQ(viewer->RunFrame(16), E_UNEXPECTED);
}

TEST_F(WindowPedestal, ImportsAnotherMachinesSensorWhenToldTo) {
    InOwnProcess("QO_REMOTE_MOTIONDEVICE", "QO_IMPORT", [this] {
        // No local motion sensor is plugged in, so the turn can come only through this service and
        // port.
        ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugVRPN({.service = "MOTIONDEVICE", .port = 56999}));
    });
}

TEST_F(WindowPedestal, ExportsItsSensorWhenToldTo) {
    InOwnProcess("QO_REMOTE_MOTIONDEVICE", "QO_EXPORT", [this] {
        ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugMotionSensor());
        // The scenario is still active here, and a second handle can reach the exported sensor at
        // the address that the import test uses. The local view must have turned as well.
        EXPECT_TRUE(QoMotionDeviceHandle::CreateDeviceHandle({.service = "MOTIONDEVICE", .port = 56999}));
    });
}

TEST_F(WindowPedestal, StandsStillWhileItsSensorIsUnpluggedAndTurnsWithItOnceItIsBack) {
    // As a host gets the pedestal, which has no factory.
    const QoISUIScenario_var pedestal =
        QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioWindowPedestal::kIID, "");
    ASSERT_TRUE(pedestal);
    auto sensor = QoSimulatedDevice::PlugMotionSensor();
    viewer.Viewpoint().SetEyePosition({300, -1000, 0});
    ASSERT_EQ(pedestal->Activate(viewer.Get()), S_OK);
    const auto turn = [](double iDegrees) {
        return KryMathTransformation::Rotation(iDegrees * KryDegreeToRadian, kAxisZ);
    };
    sensor->SetMotion(turn(10), {});
    viewer->RunFrame(16);
    // The pose after 10 degrees is the reference for the rest of the test: it must survive the
    // loss and the first frame after the return.
    const KryMathTransformation turned = viewer.Viewpoint().GetPose();

    // An unplugged sensor gives no orientation, which is no turn of the tablet.
    sensor->Unplug();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), turned));

    sensor = QoSimulatedDevice::PlugMotionSensor();
    viewer->RunFrame(16);
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), turned)) << "no sample yet";
    sensor->SetMotion(turn(25), {});
    viewer->RunFrame(16);
    // The turn carries on from the last orientation known before the loss: 25 - 10 = 15 degrees.
    // Starting afresh with the new sensor would lose this difference.
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), PoseAt(300, 0, 0) * turn(15) * PoseAt(-300, 0, 0) * turned));
    EXPECT_THAT(RecordedErrorKeys(), testing::ElementsAre("DeviceLostERR_0001", "DeviceBackERR_0001"));
    EXPECT_EQ(pedestal->Deactivate(), S_OK);
}

TEST_F(WindowPedestal, AFailedActivationLocksAndStartsNothing) {
    const QoSimulatedOrientation tablet;
    const ExpectedChecks expected{"iViewer", "pVpt"};
    // Both a null and a destroyed viewer give E_UNEXPECTED, each through its own check, and
    // neither may leave the orientation locked or the scheduler running.
    EXPECT_EQ(scenario->Activate(nullptr), E_UNEXPECTED);
    EXPECT_EQ(scenario->Activate(DestroyedViewer().Get()), E_UNEXPECTED);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

} // namespace
