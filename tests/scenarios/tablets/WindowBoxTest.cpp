#include "scenarios/tablets/QoSUIScenarioWindowBox.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/tablets/QoDlgDeviceOrientation.h"
#include "support/Checks.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/Viewer.h"

namespace {

class WindowBox : public testing::Test {
protected:
    WindowBox() { AddCube(viewer.Scene(), {}, 100); }

    HRESULT Turn(double iAngle, const KryMathVector& iGravity = {}) {
        sensor->SetMotion(KryMathTransformation::Rotation(iAngle, kAxisX), iGravity);
        return viewer->RunFrame(16);
    }

    KryMathTransformation SceneFromScreen() const {
        return ContextOf(*scenario)->PhysicalEnvironment()->Screen(0)->GetVirtualGlobalMatrix();
    }

    KryMathPoint EyeInScreen() const { return SceneFromScreen().Inverse() * viewer.Viewpoint().GetEyePosition(); }

    QoSimulatedOrientation tablet;
    QoUnknownPtr<QoSimulatedDevice> sensor = QoSimulatedDevice::PlugMotionSensor();
    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioWindowBox> scenario = MakeRegistered<QoSUIScenarioWindowBox>();
};

TEST_F(WindowBox, TheEyeSwingsRoundTheScreenAsTheTabletTurnsButNotTooFar) {
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(Turn(0), S_OK);
    const KryMathTransformation screen = SceneFromScreen();
    Turn(0.2);
    const Kry3DViewpoint& camera = viewer.Viewpoint();
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 65.56, 323.42), 0.01));
    EXPECT_TRUE(IsNear(SceneFromScreen(), screen));
    EXPECT_TRUE(IsNear(camera.GetProjectionDirection(), (screen.GetOrigin() - camera.GetEyePosition()).Normalized()));
    EXPECT_NEAR(camera.GetExplicitNearFar().nearDistance, 323.42 * screen.GetScale(), 0.1);

    Turn(0.6);
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 65.56, 323.42), 0.01));
}

TEST_F(WindowBox, TheRoomFollowsTheDesktopsOwnCameraMoves) {
    scenario->Activate(viewer.Get());
    Turn(0);
    const KryMathPoint before = SceneFromScreen().GetOrigin();
    viewer.Viewpoint().SetEyePosition(viewer.Viewpoint().GetEyePosition() + KryMathVector(70, 0, 0));
    Turn(0);
    EXPECT_TRUE(IsNear(SceneFromScreen().GetOrigin(), before + KryMathVector(70, 0, 0), 1e-3));
}

TEST_F(WindowBox, InGravityModeTheScreenTiltsFromItsRestingAngle) {
    QoISUIScenarioWindowBox_var(scenario)->SetMode(QoISUIScenarioWindowBox::Mode::GravityTilt);
    scenario->Activate(viewer.Get());
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    Turn(0, KryMathTransformation::Rotation(-0.7, kAxisX) * KryMathVector(0, -1, -1));
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 330 * std::sin(0.7), 330 * std::cos(0.7)), 0.01));
}

TEST_F(WindowBox, GivesTheViewerBack) {
    Kry3DViewpoint& camera = viewer.Viewpoint();
    camera.SetGravityMode(2);
    camera.SetProjectionType(KryProjectionType::Parallel);
    const VisBackgroundColor background = viewer->GetBackgroundColor();
    scenario->Activate(viewer.Get());
    EXPECT_TRUE(tablet.IsLocked());
    EXPECT_EQ(viewer->GetBackgroundColor(), (VisBackgroundColor{0.3F, 0.3F, 0.3F}));
    EXPECT_EQ(camera.GetGravityMode(), 0U);
    {
        const ExpectedChecks expected{"!IsActive()", "Cannot validate an active Scenario."};
        EXPECT_EQ(scenario->Validate(), E_UNEXPECTED);
    }

    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_EQ(viewer->GetBackgroundColor(), background);
    EXPECT_EQ(camera.GetGravityMode(), 2U);
    EXPECT_EQ(camera.GetProjectionType(), KryProjectionType::Parallel);
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);
    EXPECT_EQ(scenario->Validate(), S_OK);
}

TEST_F(WindowBox, AFailedActivationLocksAndStartsNothing) {
    const ExpectedChecks expected{"_pVuzViewer"};
    EXPECT_EQ(scenario->Activate(nullptr), E_FAIL);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

TEST(DeviceOrientation, IsUnknownAndLocksNothingWithoutItsLibrary) {
    QoDlgDeviceOrientation_LockOrientation();
    QoDlgDeviceOrientation_UnlockOrientation();
    EXPECT_EQ(QoDlgDeviceOrientation_GetOrientation(), QoScreenOrientation::Unknown);
}

} // namespace
