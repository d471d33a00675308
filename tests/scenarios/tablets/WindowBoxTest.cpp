/*
 * Drives the window box scenario on a simulated tablet and reads back where the eye, the screen
 * and the picture end up. Each check follows the same path: a motion sample goes to the simulated
 * sensor, one frame runs, and the camera's eye is read in the screen's own axes, where it stands
 * 330 from the screen whatever the scene's scale. The first frame after activation supplies the
 * rest position, so tests run one at angle 0 before they turn. The remaining tests cover what
 * activation changes on the viewer and must give back, and what the user is told when the sensor
 * or a setting is at fault.
 */
#include "scenarios/tablets/QoSUIScenarioWindowBox.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/tablets/QoDlgDeviceOrientation.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace {

using testing::ElementsAre;

// Members are destroyed in reverse order, so the scenario goes first, while the viewer, the sensor
// and the simulated orientation that it works with still exist.
class WindowBox : public testing::Test {
protected:
    // This cube is the one shown object that GivesTheViewerBack still expects to count after
    // deactivation.
    WindowBox() { AddCube(viewer.Scene(), {}, 100); }

    // The sample is set before the frame because the frame is what reads it. The gravity defaults
    // to a zero vector, so a plain Turn carries rotation alone.
    HRESULT Turn(double iAngle, const KryMathVector& iGravity = {}) {
        sensor->SetMotion(KryMathTransformation::Rotation(iAngle, kAxisX), iGravity);
        return viewer->RunFrame(16);
    }

    KryMathTransformation SceneFromScreen() const {
        return ContextOf(*scenario)->PhysicalEnvironment()->Screen(0)->GetVirtualGlobalMatrix();
    }

    // The inverse takes a scene point into the screen's axes, which also removes the scale. That
    // is why the expected values stay plain lengths such as 330.
    KryMathPoint EyeInScreen() const { return SceneFromScreen().Inverse() * viewer.Viewpoint().GetEyePosition(); }

    // Optional so that a test can replace it: emplace destroys the old orientation before it makes
    // the next, and two never exist together.
    std::optional<QoSimulatedOrientation> tablet{std::in_place};
    QoUnknownPtr<QoSimulatedDevice> sensor = QoSimulatedDevice::PlugMotionSensor();
    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioWindowBox> scenario = MakeRegistered<QoSUIScenarioWindowBox>();
};

// A turn by 0.2 moves the eye on a circle of radius 330: 330 * sin(0.2) = 65.56 and 330 * cos(0.2)
// = 323.42. The screen itself stays where it was in the scene.
TEST_F(WindowBox, TheEyeSwingsRoundTheScreenAsTheTabletTurnsButNotTooFar) {
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(Turn(0), S_OK);
    const KryMathTransformation screen = SceneFromScreen();
    Turn(0.2);
    const Kry3DViewpoint& camera = viewer.Viewpoint();
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 65.56, 323.42), 0.01));
    EXPECT_TRUE(IsNear(SceneFromScreen(), screen));
    EXPECT_TRUE(IsNear(camera.GetProjectionDirection(), (screen.GetOrigin() - camera.GetEyePosition()).Normalized()));
    // The near plane lies in the screen, at the eye's depth of 323.42. The far plane lies 132
    // behind it with a tenth added: 455.42 * 1.1 = 500.96. Both are multiplied by the screen's
    // scale to become scene lengths.
    EXPECT_NEAR(camera.GetNearFar().nearDistance, 323.42 * screen.GetScale(), 0.1);
    EXPECT_NEAR(camera.GetNearFar().farDistance, (132 + 323.42) * 1.1 * screen.GetScale(), 0.1);
    EXPECT_TRUE(IsNear(viewer.renderer.View().eyePosition, camera.GetEyePosition()));

    // A turn of 0.6 goes beyond what is followed. The eye keeps the place it had at 0.2 and is not
    // moved on to some limit.
    Turn(0.6);
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 65.56, 323.42), 0.01));

    // Copied before Deactivate, because camera refers to the live viewpoint. While active, the
    // picture's middle lies off the line of sight; afterwards the sight must point there, so that
    // the user goes on looking at the same spot.
    const KryMathVector middleOfPicture = camera.GetProjectionDirection();
    scenario->Deactivate();
    EXPECT_TRUE(IsNear(camera.GetSightDirection(), middleOfPicture));
}

TEST_F(WindowBox, TellsInWordsThatAnUnknownModeStopsTheTurning) {
    scenario->Activate(viewer.Get());
    Turn(0);
    // The call succeeds even with a value outside the enumeration; the recorded error is the sign
    // that something is wrong.
    EXPECT_EQ(QoISUIScenarioWindowBox_var(scenario)->SetMode(static_cast<QoISUIScenarioWindowBox::Mode>(9)), S_OK);
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].key, QoSUIErrorKey::kSettingValue);
    EXPECT_EQ(errors[0].diagnostic,
              "SetMode is 9: give Mode::GravityTilt or Mode::DeviceOrientation. As it is, the screen stops turning.");
    // Both a rotation and a gravity are fed, so neither kind of input may move the eye from
    // straight ahead at 330.
    EXPECT_EQ(Turn(0.2, kAxisX), S_OK);
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 0, 330), 0.01));
}

// The screen's X axis, as seen in the scene, shows how the picture lies, and its length is the
// scale, the focus distance over 396. Orientation 0 is laid out as 3 is.
TEST_F(WindowBox, LaysTheScreenOverThePictureInEachOrientation) {
    struct Case {
        std::uint32_t orientation;
        KryMathVector screenXInScene;
        double visibleSize;
    };
    for (const Case& held : {Case{1, kAxisX, 234}, Case{2, -kAxisX, 234}, Case{3, kAxisZ, 132}, Case{4, -kAxisZ, 132},
                             Case{0, kAxisZ, 132}}) {
        SCOPED_TRACE(held.orientation);
        tablet.emplace(held.orientation);
        scenario->Activate(viewer.Get());
        Turn(0);
        const Kry3DViewpoint& camera = viewer.Viewpoint();
        EXPECT_TRUE(
            IsNear(SceneFromScreen().GetColumn(0), held.screenXInScene * (camera.GetFocusDistance() / 396), 1e-4));
        // The camera's angle is half the opening, so its tangent is half the visible size over
        // 330, which is the size over 660. A size of 132 gives 0.2, about 11.3 degrees; 234 gives
        // about 19.5 degrees.
        EXPECT_NEAR(std::tan(camera.GetAngle() * KryDegreeToRadian), held.visibleSize / 660, 1e-6);
        scenario->Deactivate();
    }
}

TEST_F(WindowBox, TheRoomFollowsTheDesktopsOwnCameraMoves) {
    scenario->Activate(viewer.Get());
    Turn(0);
    const KryMathPoint before = SceneFromScreen().GetOrigin();
    // The host moves the camera between two frames. The next frame must take this as a move of the
    // whole room and not overwrite it with the eye from the frame before.
    viewer.Viewpoint().SetEyePosition(viewer.Viewpoint().GetEyePosition() + KryMathVector(70, 0, 0));
    Turn(0);
    EXPECT_TRUE(IsNear(SceneFromScreen().GetOrigin(), before + KryMathVector(70, 0, 0), 1e-3));
}

TEST_F(WindowBox, InGravityModeTheScreenTiltsFromItsRestingAngle) {
    QoISUIScenarioWindowBox_var(scenario)->SetMode(QoISUIScenarioWindowBox::Mode::GravityTilt);
    scenario->Activate(viewer.Get());
    // No motion sample has come yet, so there is no gravity to tilt by and the update fails.
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    // The resting gravity is (0, -1, -1), halfway between down and into the screen. A tablet
    // tilted by 0.7 sees gravity turned by -0.7, so the eye goes to 330 * sin(0.7) = 212.6 and 330
    // * cos(0.7) = 252.4. The rotation fed is 0, which leaves gravity as the sole cause.
    Turn(0, KryMathTransformation::Rotation(-0.7, kAxisX) * KryMathVector(0, -1, -1));
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 330 * std::sin(0.7), 330 * std::cos(0.7)), 0.01));
}

TEST_F(WindowBox, GivesTheViewerBack) {
    Kry3DViewpoint& camera = viewer.Viewpoint();
    // Gravity mode and projection are set to values that the running scenario does not use, or a
    // missing restore would go unnoticed.
    camera.SetGravityMode(2);
    camera.SetProjectionType(KryProjectionType::Parallel);
    const VisBackgroundColor background = viewer->GetBackgroundColor();
    scenario->Activate(viewer.Get());
    EXPECT_TRUE(tablet->IsLocked());
    EXPECT_EQ(viewer->GetPushedInfiniteEnvironment(), "None");
    EXPECT_EQ(viewer->GetBackgroundColor(), (VisBackgroundColor{0.3F, 0.3F, 0.3F}));
    EXPECT_EQ(viewer->GetBackgroundBottomColor(), viewer->GetBackgroundColor()) << "not graduated";
    EXPECT_EQ(camera.GetGravityMode(), 0U);
    {
        // The inner block ends the expected check with this one call, so the deactivation below is
        // not covered by it.
        const ExpectedChecks expected{"!IsActive()", "Cannot validate an active Scenario."};
        EXPECT_EQ(scenario->Validate(), E_UNEXPECTED);
    }

    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_FALSE(tablet->IsLocked());
    EXPECT_FALSE(camera.UsesExplicitNearFar());
    EXPECT_TRUE(viewer->GetPushedInfiniteEnvironment().IsEmpty());
    EXPECT_EQ(viewer->GetBackgroundColor(), background);
    EXPECT_TRUE(viewer->HasGraduatedBackground());
    EXPECT_EQ(camera.GetGravityMode(), 2U);
    EXPECT_EQ(camera.GetProjectionType(), KryProjectionType::Parallel);
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);
    EXPECT_EQ(scenario->Validate(), S_OK);
}

TEST_F(WindowBox, TakesBackOnlyTheEnvironmentItPushedWhenTheHostPushedOneSince) {
    viewer->PushInfiniteEnvironment("Showroom");
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    Turn(0);
    // The host's push now lies on top of the scenario's own. Deactivation has to take "None" out
    // from beneath it, since popping the top would remove "Studio" instead.
    viewer->PushInfiniteEnvironment("Studio");
    Turn(0);
    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_EQ(viewer->GetPushedInfiniteEnvironment(), "Studio");
    viewer->PopInfiniteEnvironment();
    EXPECT_EQ(viewer->GetPushedInfiniteEnvironment(), "Showroom") << "the scenario's own is gone";
}

// The two bad viewers fail at different steps and with different results. After both, the
// orientation must be unlocked and the scheduler stopped.
TEST_F(WindowBox, AFailedActivationLocksAndStartsNothing) {
    const ExpectedChecks expected{"_pVuzViewer", "_pMain3DViewpoint"};
    EXPECT_EQ(scenario->Activate(nullptr), E_FAIL);
    EXPECT_EQ(scenario->Activate(DestroyedViewer().Get()), E_UNEXPECTED);
    EXPECT_FALSE(tablet->IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

TEST_F(WindowBox, ActivatesWithoutItsSensorAndWaitsForItWithoutAFailedCheck) {
    sensor->Unplug();
    const ExpectedChecks expected{"m_hMotionDevice"};
    // Validation reports the missing sensor as a failure, yet activation succeeds, so that a
    // sensor plugged in later can still be used.
    EXPECT_EQ(scenario->Validate(), E_FAIL);
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].key, "DeviceAwaitedERR_0001");
    EXPECT_THAT(errors[0].diagnostic, testing::HasSubstr("The tablet's motion sensor does not answer, so the view "
                                                         "through the tablet stands still. Plug a motion sensor "
                                                         "into this machine and switch it on"));
}

TEST_F(WindowBox, StandsStillWhileItsSensorIsUnpluggedAndTurnsWithItOnceItIsBack) {
    // As a host gets the box, which has no factory.
    scenario = qoCast<QoSUIScenarioWindowBox>(
        QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioWindowBox::kIID, ""));
    ASSERT_TRUE(scenario);
    ASSERT_EQ(QoISUIScenario_var(scenario)->Activate(viewer.Get()), S_OK);
    Turn(0);
    Turn(0.2);
    const KryMathPoint turned(0, 330 * std::sin(0.2), 330 * std::cos(0.2));
    ASSERT_TRUE(IsNear(EyeInScreen(), turned, 0.01));

    // An unplugged sensor gives no orientation, which is no turn of the tablet.
    sensor->Unplug();
    // Several frames run without the sensor so that a message repeated per frame would show up in
    // the recorded keys, where one loss and one return are expected.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_TRUE(IsNear(EyeInScreen(), turned, 0.01));

    sensor = QoSimulatedDevice::PlugMotionSensor();
    viewer->RunFrame(16);
    EXPECT_TRUE(IsNear(EyeInScreen(), turned, 0.01)) << "no sample yet";
    // The angle still counts from the first rest position and not from the moment the sensor came
    // back: 330 * sin(0.3) = 97.52, 330 * cos(0.3) = 315.26.
    Turn(0.3);
    EXPECT_TRUE(IsNear(EyeInScreen(), KryMathPoint(0, 330 * std::sin(0.3), 330 * std::cos(0.3)), 0.01));
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("DeviceLostERR_0001", "DeviceBackERR_0001"));
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

// This test uses no fixture and so makes no simulated orientation. The lock calls must then return
// without effect, and the orientation reads as Unknown.
TEST(DeviceOrientation, IsUnknownAndLocksNothingWithoutItsLibrary) {
    QoDlgDeviceOrientation_LockOrientation();
    QoDlgDeviceOrientation_UnlockOrientation();
    EXPECT_EQ(QoDlgDeviceOrientation_GetOrientation(), QoScreenOrientation::Unknown);
}

} // namespace
