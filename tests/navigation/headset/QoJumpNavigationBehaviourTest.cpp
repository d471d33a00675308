/*
 * Checks the jump: a touch of the right pad shows a laser preview, and a click of the pad takes
 * the user to where the laser ends. The device joins the head pose, the pad, the laser and
 * optional haptics, and the behaviour drives it. The fixture leaves starting to the tests, as the
 * context's matrix at activation decides the height of the ground.
 */
#include "navigation/headset/QoJumpNavigationBehaviour.h"
#include "HeadsetFixture.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "platform/devcore/render/QoLaserRenderRep.h"

using namespace QoGestureFactory;

namespace {

struct JumpNavigation : HeadsetFixture {
    QoUnknownPtr<QoJumpVirtualDevice> MakeDevice(const QoUnknownPtr<QoGestureHaptics>& iHaptics) const {
        return QoJumpVirtualDevice::Create(
            Gesture3DPoseWatch::FromHMD(headset.handle),
            Gesture2DToggle::FromControllerTouchpadClick(headset.handle, QoHandId::Right),
            Gesture3DPointerWatch::FromControllerLaser(headset.handle, QoHandId::Right), iHaptics, headset.handle,
            bundle, avatar.model, ic);
    }

    void Touch() const { headset.TouchPad(QoHandId::Right, 0.2, 0.3); }

    const QoUnknownPtr<QoJumpVirtualDevice> device =
        MakeDevice(GestureHaptics::FromController(headset.handle, QoHandId::Right));
    const QoUnknownPtr<QoJumpNavigationBehaviour> jump = QoJumpNavigationBehaviour::Create(device, ic, bundle);
};

TEST_F(JumpNavigation, ThePreviewPicksEveryTenTicksHoweverShortTheFramesAndPulsesAtEachNewHit) {
    AddBox(viewer.Scene(), {-1000, 2000, 0}, {1000, 2100, 3000});
    Start(jump);
    Touch();
    Run(10, 1);
    // With no pick made yet, the laser shows 500 of length from the controller at y = 300. The
    // next tick brings the pick, which finds the box at y = 2000.
    EXPECT_TRUE(IsNear(device->Laser().End(), {200, 800, 1200}));
    Frame(1);
    EXPECT_TRUE(IsNear(device->Laser().End(), {200, 2000, 1200}));
    Run(50);
    EXPECT_EQ(headset->Pulses().size(), 1U);

    AimRight(Turn(90, kAxisX));
    Run(9, 1);
    EXPECT_TRUE(IsNear(device->Laser().End(), {200, 2000, 1200}));
    Frame(1);
    EXPECT_TRUE(IsNear(device->Laser().End(), {200, 300, 1700}));
    // The laser points up and hits nothing, so this click must not jump.
    headset.Click(kRight.padButton);
    Frame();
    AimRight({});
    Frame();
    // The box counts as a new hit once the laser has left it, hence the second pulse.
    EXPECT_EQ(headset->Pulses().size(), 2U);

    headset.TouchPad(QoHandId::Right, 0, 0);
    Frame();
    EXPECT_FALSE(jump->Engaged() || device->Laser().Display());
    EXPECT_TRUE(IsNear(ic->GetMatrix(), UprightRoom()));
}

TEST_F(JumpNavigation, AClickRightAfterTheTouchLandsOnTheGroundOfTheActivationEvenWithoutHaptics) {
    ic->SetMatrix(PoseAt(0, 0, 500) * UprightRoom());
    Start(QoJumpNavigationBehaviour::Create(MakeDevice(nullptr), ic, bundle));
    EXPECT_EQ(ic->NavigationMode(), "manual");
    // The ground stays at the 500 of the activation although the matrix changes. At scale 2 the
    // controller is at (400, 600, 2400), and its ray falls 1900 at 45 degrees to land at (400,
    // 2500, 500). The spot below the head is at (100, 0, 0), so the room moves by (300, 2500,
    // 500).
    ic->SetMatrix(UprightRoom() * KryMathTransformation::Scaling(2));
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(50, 1700, 0));
    AimRight(Turn(-45, kAxisX));
    Touch();
    Frame(1);
    headset->SetButton(kRight.padButton, true);
    Frame(1);
    EXPECT_TRUE(IsNear(ic->GetMatrix(), PoseAt(300, 2500, 500) * UprightRoom() * KryMathTransformation::Scaling(2)));
}

TEST_F(JumpNavigation, IgnoresTheClickThatStartsThePreviewThoseWhileInactiveAndOneWithoutAHead) {
    AimRight(Turn(-45, kAxisX));
    Start(jump);
    Touch();
    // Touch and click reach the behaviour in the same frame, before there is a preview to confirm.
    headset.Click(kRight.padButton);
    Run(20);
    EXPECT_TRUE(jump->Engaged());

    jump->Deactivate();
    EXPECT_FALSE(jump->Engaged() || device->Laser().Display());
    headset.Click(kRight.padButton);
    headset.Click(kRight.padButton);
    Start(jump);

    // The pad is still touched, so the missing head is what stops this click.
    headset->LoseTracker(QoHeadsetIDs::kHead);
    Button(kRight.padButton, true);
    EXPECT_TRUE(IsNear(ic->GetMatrix(), UprightRoom()));
}

} // namespace
