#include "scenarios/tablets/QoSUIScenarioWindowPedestal.h"

#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/ifacekit/QoISUIScenarioWindowPedestal.h"
#include "platform/runcore/QoScheduler.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/OwnProcess.h"
#include "support/RegisteredScenario.h"
#include "support/Viewer.h"

namespace {

class WindowPedestal : public testing::Test {
protected:
    void ExpectTheViewToTurnWith(QoSimulatedDevice& ioSensor) {
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
        const auto turn = KryMathTransformation::Rotation(10 * KryDegreeToRadian, kAxisZ);
        const KryMathTransformation before = viewer.Viewpoint().GetPose();
        ioSensor.SetMotion(turn, {});
        viewer->RunFrame(16);
        viewer->RunFrame(16);
        EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), turn * before));
    }

    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioWindowPedestal> scenario = MakeRegistered<QoSUIScenarioWindowPedestal>();
};

TEST_F(WindowPedestal, TurnsTheViewAboutItsCentreInFullScreen) {
    const QoSimulatedOrientation tablet;
    ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugMotionSensor());
    EXPECT_TRUE(viewer->IsFullScreen() && tablet.IsLocked());
    scenario->Deactivate();
    EXPECT_FALSE(viewer->IsFullScreen() || tablet.IsLocked());
}

TEST_F(WindowPedestal, FollowsGravityOnlyOnceWithoutTheLock) {
    const QoSimulatedOrientation portrait(3);
    const auto sensor = QoSimulatedDevice::PlugMotionSensor();
    const auto upAfter = [&](const KryMathVector& iGravity) {
        sensor->SetMotion({}, iGravity);
        viewer->RunFrame(16);
        return viewer.Viewpoint().GetUpDirection();
    };
    QoISUIScenarioWindowPedestal_var(scenario)->SetGravityLock(0);
    scenario->Activate(viewer.Get());
    EXPECT_TRUE(IsNear(upAfter({0, 0, -0.3}), kAxisZ));
    EXPECT_TRUE(IsNear(upAfter({0, 0, -1}), kAxisY));
    EXPECT_EQ(viewer->GetLastAnimationDuration(), 200U);
    EXPECT_TRUE(IsNear(upAfter({-1, 0, 0}), kAxisY));
    scenario->SetGravityLock(1);
    EXPECT_TRUE(IsNear(upAfter({-1, 0, 0}), kAxisZ));
}

TEST_F(WindowPedestal, ImportsAnotherMachinesSensorWhenToldTo) {
    InOwnProcess("QO_REMOTE_MOTIONDEVICE", "QO_IMPORT", [this] {
        ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugVRPN({.service = "MOTIONDEVICE", .port = 56999}));
    });
}

TEST_F(WindowPedestal, ExportsItsSensorWhenToldTo) {
    InOwnProcess("QO_REMOTE_MOTIONDEVICE", "QO_EXPORT", [this] {
        ExpectTheViewToTurnWith(*QoSimulatedDevice::PlugMotionSensor());
        EXPECT_TRUE(QoMotionDeviceHandle::CreateDeviceHandle({.service = "MOTIONDEVICE", .port = 56999}));
    });
}

TEST_F(WindowPedestal, AFailedActivationLocksAndStartsNothing) {
    const QoSimulatedOrientation tablet;
    const ExpectedChecks expected{"iViewer"};
    EXPECT_EQ(scenario->Activate(nullptr), E_UNEXPECTED);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

} // namespace
