/*
 * Checks the feedback of the navigation devices: arrowhead, jump laser, link between the hands,
 * pad labels, hand looks and haptic pulses. The fixture's factories pass gestures of one headset
 * to a device, along with an avatar, a room's context and a render target in the scene. Tests then
 * set a mode or step the device and read the outcome from the scene, the controllers' pads and the
 * avatar. The trackers are placed and the avatar stepped first, so that the hands have poses
 * before a device is made.
 */
#include "avatars/QoAvatarFactory.h"
#include "navigation/devices/QoArrowVirtualDevice.h"
#include "navigation/devices/QoJumpVirtualDevice.h"
#include "navigation/devices/QoRotateVirtualDevice.h"
#include "navigation/devices/QoSUIAirGrabRenderRep.h"
#include "navigation/devices/QoSUIAirGrabVirtualDevice.h"
#include "platform/devcore/avatar/QoAvatarRenderRep.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/devcore/render/Qo3DTextRenderRep.h"
#include "platform/devcore/render/QoArrowheadRenderRep.h"
#include "platform/devcore/render/QoLaserRenderRep.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Scene.h"
#include "support/TestRoom.h"

#include <cmath>

using namespace QoGestureFactory;
using QoAvatar::Look;
using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

namespace {

using Texts = std::vector<std::string>;

/// The gestures always come from `headset`; each device is made for the handle that it is given.
class VirtualDevices : public testing::Test {
protected:
    VirtualDevices() {
        room.AddControllers();
        feedback->CreateTarget(scene.Get());
        // The avatar gets a bundle of its own, apart from feedback, so what the tests find in the
        // scene comes from the devices.
        avatar = QoAvatarFactory::CreateOpenVR(qoCast<QoOpenVRHandle>(headset.handle), room.ic,
                                               QoRenderTargetBundle::Create(), true, true, false, false, false, "Head",
                                               "RightHand", "LeftHand");
        headset->SetTracker(kLeft.tracker, PoseAt(-200, 0, 0));
        headset->SetTracker(kRight.tracker, PoseAt(200, 0, 0));
        avatar->Step();
    }

    QoUnknownPtr<QoArrowVirtualDevice> Arrow(const Device& iDevice) const {
        return QoArrowVirtualDevice::Create(
            Gesture3DPosePointerWatch::FromControllerTrigger(headset.handle, QoHandId::Right),
            Gesture3DPosePointerWatch::FromControllerTrigger(headset.handle, QoHandId::Left),
            GestureOnOffWatch::FromTouchpadButton(headset.handle, QoHandId::Right, QoTouchpadArea::Up),
            GestureHaptics::FromController(headset.handle, QoHandId::Right), iDevice, feedback, avatar, room.ic);
    }

    // The null argument takes the place of the haptics that Arrow() passes, so this device has
    // nothing to pulse with.
    QoUnknownPtr<QoJumpVirtualDevice> Jump(const Device& iDevice) const {
        return QoJumpVirtualDevice::Create(
            Gesture3DPoseWatch::FromHMD(headset.handle),
            Gesture2DToggle::FromControllerTouchpadClick(headset.handle, QoHandId::Right),
            Gesture3DPointerWatch::FromControllerLaser(headset.handle, QoHandId::Right), nullptr, iDevice, feedback,
            avatar, room.ic);
    }

    QoUnknownPtr<QoRotateVirtualDevice> Rotate(const Device& iDevice) const {
        return QoRotateVirtualDevice::Create(
            GestureOnOffToggle::FromTouchpadButton(headset.handle, QoHandId::Left, QoTouchpadArea::Left),
            GestureOnOffToggle::FromTouchpadButton(headset.handle, QoHandId::Left, QoTouchpadArea::Right),
            Gesture3DPoseWatch::FromHMD(headset.handle), nullptr, iDevice, feedback, avatar, room.ic);
    }

    QoUnknownPtr<QoSUIAirGrabVirtualDevice> AirGrab(const Device& iDevice) const {
        return QoSUIAirGrabVirtualDevice::Create(
            Gesture3DPoseDrag::FromController(headset.handle, QoHandId::Left, kLeft.gripButton),
            Gesture3DPoseDrag::FromController(headset.handle, QoHandId::Right, kRight.gripButton), nullptr, nullptr,
            iDevice, feedback, avatar, room.ic);
    }

    /// The textures in the slots of a pad, each of which must be installed.
    static Texts PadOf(const QoUnknownPtr<QoSUIController>& iController) {
        int count = 0;
        bool flag = false;
        iController->GetTooltipCount(kPadItem, count, flag);
        Texts textures;
        for (int slot = 0; slot < count; ++slot) {
            KryUnicodeString texture;
            double size = 0.0, x = 0.0, y = 0.0;
            iController->GetTooltip(kPadItem, texture, size, x, y, slot);
            // An empty name is an unlabelled slot and must resolve to no file, while a label must
            // resolve to one.
            EXPECT_EQ(Qo3DRepHelpers::qoTextureFile(texture).IsEmpty(), texture.IsEmpty()) << texture;
            textures.push_back(texture.Utf8());
        }
        return textures;
    }

    Look LookOf(QoAvatar::Role iHand) const { return avatar->RenderRep()->TrackedObject(iHand)->Look(); }

    TestRoom room;
    const TestDevice headset = ReadyHeadset();
    KryRepOwner<Kry3DBagRep> scene = KryMakeRep<Kry3DBagRep>();
    const QoUnknownPtr<QoRenderTargetBundle> feedback = QoRenderTargetBundle::Create();
    QoUnknownPtr<QoAvatarRenderModel> avatar;
};

TEST_F(VirtualDevices, NeedControllersButTheAirGrabAlsoTakesBareHands) {
    const Device openXR = ReadyHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE).handle;
    EXPECT_TRUE(Arrow(openXR) && Jump(openXR) && Rotate(openXR) && AirGrab(openXR));

    const Device holo = ReadyHololens().handle;
    EXPECT_FALSE(Arrow(holo) || Jump(holo) || Rotate(holo));
    // Hands without controllers get an air grab with nothing to draw, whereas a plain tracker gets
    // no device at all.
    EXPECT_FALSE(AirGrab(holo)->RenderRep());
    EXPECT_FALSE(AirGrab(ReadyVRPNTracker().handle));
}

TEST_F(VirtualDevices, ReportTheFirstMissingArgument) {
    const ExpectedChecks checks{"iRightPosePointerWatch", "iHmd", "iToggleLeft", "iLeftDrag", "iDevice", "iAvatar"};
    EXPECT_FALSE(QoArrowVirtualDevice::Create({}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_FALSE(QoJumpVirtualDevice::Create({}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_FALSE(QoRotateVirtualDevice::Create({}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_FALSE(QoSUIAirGrabVirtualDevice::Create({}, {}, {}, {}, {}, {}, {}, {}));
    avatar.Reset();
    // Device and avatar are both missing here, and only the device is reported, as it is checked
    // first.
    EXPECT_FALSE(Jump(nullptr));
    EXPECT_FALSE(Rotate(headset.handle));
}

TEST_F(VirtualDevices, PulseOnlyWhenTheyHaveHaptics) {
    Jump(headset.handle)->Pulse();
    Arrow(headset.handle)->Pulse();
    // The jump has no haptics, so the one pulse is the arrow's, on the right hand.
    EXPECT_EQ(headset->Pulses(), (std::vector<QoHapticPulse>{{kRight.tracker, 1.0, 0}}));
}

TEST_F(VirtualDevices, TheArrowheadIsDrawnInTheSceneAndTurnsRoundWhenInverse) {
    room.ic->SetMatrix(PoseAt(1000, 0, 0) * UprightRoom());
    auto arrow = Arrow(headset.handle);
    arrow->Step(PoseAt(0, 1200, -80));
    ASSERT_EQ(ShownUnder(*scene).size(), 1U);
    EXPECT_EQ(ShownUnder(*scene)[0].color, (KryColor{0, 0, 255, 255}));
    // The step's pose is in the room: (0, 1200, -80) becomes (0, 80, 1200) in the upright world,
    // plus the context's shift of 1000 in X.
    EXPECT_TRUE(IsNear(arrow->Arrowhead().Pose(), PoseAt(1000, 80, 1200) * UprightRoom()));
    // A ray straight down past the arrowhead's position picks nothing, so the arrowhead doesn't
    // get in the way of picks in the scene.
    EXPECT_EQ(PickAlong(*scene, {1001, 90, 2000}, -kAxisZ).GetPathCount(), 0);

    arrow->Mode(QoArrowModeId::Vertical);
    arrow->InverseArrow(true);
    arrow->Step(PoseAt(0, 1200, -80));
    EXPECT_EQ(ShownUnder(*scene)[0].color, (KryColor{255, 0, 255, 255}));
    // Without the inversion, -Z would point along the world's Y.
    EXPECT_TRUE(IsNear(arrow->Arrowhead().Pose() * -kAxisZ, -kAxisY));

    // No pose hides the arrowhead; further down, destroying the device has to leave none behind
    // either.
    arrow->Step({});
    EXPECT_TRUE(ShownUnder(*scene).empty());
    arrow->Step(PoseAt(0, 0, 0));
    arrow.Reset();
    EXPECT_TRUE(ShownUnder(*scene).empty());
}

TEST_F(VirtualDevices, TheArrowheadsSmoothingIsChosenWhenItAppears) {
    const auto arrow = Arrow(headset.handle);
    const auto headingAfterTurningTo = [&](double iAngle) {
        QoClock::Advance(100);
        arrow->Step(KryMathTransformation::Rotation(iAngle, kAxisY));
        return kAxisX.GetAngleTo(arrow->Arrowhead().Pose() * kAxisX);
    };
    headingAfterTurningTo(0);
    arrow->Mode(QoArrowModeId::Horizontal);
    // The arrowhead was already shown when the mode changed, so it still follows unsmoothed: the
    // full turn of 1 arrives at once.
    EXPECT_NEAR(headingAfterTurningTo(1), 1, 1e-6);

    arrow->Mode(QoArrowModeId::Hidden);
    headingAfterTurningTo(1);
    EXPECT_FALSE(arrow->Arrowhead().Display());

    arrow->Mode(QoArrowModeId::Horizontal);
    // On reappearing it starts at the given pose, without easing in from the old angle of 1.
    EXPECT_NEAR(headingAfterTurningTo(0), 0, 1e-6);
    // Smoothed now: after 100 ticks the heading has covered 1 - 1/e of the turn, about 0.632.
    EXPECT_NEAR(headingAfterTurningTo(1), 1 - std::exp(-1.0), 1e-6);
}

TEST_F(VirtualDevices, TheJumpLaserKeepsItsSizeInTheRoom) {
    room.ic->SetMatrix(UprightRoom() * KryMathTransformation::Scaling(2));
    const auto jump = Jump(headset.handle);
    const QoLaserRenderRep& laser = jump->Laser();
    EXPECT_FALSE(laser.Display());

    jump->PickTarget({});
    EXPECT_TRUE(laser.Display());
    // At a scale of 2, the hand at 200 in the room is at 400 in the world. Without a target the
    // laser runs 1000 ahead in the world, and its radius of 10 is 5 in the room.
    EXPECT_TRUE(IsNear(laser.Start(), {400, 0, 0}));
    EXPECT_TRUE(IsNear(laser.End(), {400, 1000, 0}));
    EXPECT_DOUBLE_EQ(laser.Radius(), 10);

    jump->PickTarget(KryMathPoint(1, 2, 3));
    EXPECT_TRUE(IsNear(laser.End(), {1, 2, 3}));

    // A target alone isn't enough: without a tracked hand the laser is hidden.
    headset->LoseTracker(kRight.tracker);
    jump->PickTarget(KryMathPoint(1, 2, 3));
    EXPECT_FALSE(laser.Display());
}

TEST_F(VirtualDevices, JumpModesLabelTheRightPadAndShowTheLaserForThePreview) {
    const auto jump = Jump(headset.handle);
    EXPECT_TRUE(jump->Mode(QoJumpModeId::JumpPreview));
    // An unknown mode is refused and changes neither label nor laser, as the next two checks show.
    EXPECT_FALSE(jump->Mode(QoJumpModeId{7}));
    EXPECT_EQ(PadOf(room.rightController), Texts{"NavJump_Preview"});
    EXPECT_TRUE(jump->Laser().Display());

    EXPECT_TRUE(jump->Mode(QoJumpModeId::JumpIdle));
    EXPECT_EQ(PadOf(room.rightController), Texts{"NavJump_Idle"});
    EXPECT_FALSE(jump->Laser().Display());

    EXPECT_TRUE(jump->Mode(QoJumpModeId::NoJump));
    EXPECT_EQ(PadOf(room.rightController), Texts{""});
}

TEST_F(VirtualDevices, RotateModesLabelTheSidesOfTheLeftPad) {
    const auto rotate = Rotate(headset.handle);
    EXPECT_TRUE(rotate->Mode(QoRotateModeId::Rotate));
    EXPECT_FALSE(rotate->Mode(QoRotateModeId{2}));
    // Of the four slots only the second and fourth, right and left, carry labels; NoRotate keeps
    // the slots and empties them.
    EXPECT_EQ(PadOf(room.leftController), (Texts{"", "NavRotate_Right", "", "NavRotate_Left"}));
    EXPECT_TRUE(rotate->Mode(QoRotateModeId::NoRotate));
    EXPECT_EQ(PadOf(room.leftController), (Texts{"", "", "", ""}));

    room = TestRoom();
    EXPECT_TRUE(Rotate(headset.handle)->Mode(QoRotateModeId::Rotate)) << "a user without controllers is skipped";
}

TEST_F(VirtualDevices, AirGrabModesLightTheGrabbingHandsAndLabelOnlyRealPads) {
    using enum QoAirGrabModeId;
    // The order makes rows undo what came before: Idle has to clear the left hand, and Off both
    // hands, the label and the link.
    const struct {
        QoAirGrabModeId mode;
        Look left;
        Look right;
        const char* rightPad;
    } cases[] = {{LeftHand, Look::Acting, Look::Idle, "NavAirGrab_ResetScale"},
                 {Idle, Look::Idle, Look::Idle, ""},
                 {RightHand, Look::Idle, Look::Acting, "NavAirGrab_ResetScale"},
                 {BothHands, Look::Acting, Look::Acting, "NavAirGrab_ResetScale"},
                 {Off, Look::Idle, Look::Idle, ""}};
    // Hands without controllers light up as well, but get no pad label and no link.
    for (const bool onControllers : {false, true}) {
        const auto grab = AirGrab(onControllers ? headset.handle : ReadyHololens().handle);
        for (const auto& [mode, left, right, rightPad] : cases) {
            EXPECT_TRUE(grab->Mode(mode));
            // The refused mode must leave the current one in force, which the step and the checks
            // below rely on.
            EXPECT_FALSE(grab->Mode(QoAirGrabModeId{5}));
            grab->Step();
            EXPECT_EQ(LookOf(QoAvatar::HandLeft), left);
            EXPECT_EQ(LookOf(QoAvatar::HandRight), right);
            EXPECT_EQ(PadOf(room.rightController), Texts{onControllers ? rightPad : ""});
            EXPECT_EQ(!ShownUnder(*scene).empty(), onControllers && mode == BothHands);
        }
    }
}

TEST_F(VirtualDevices, TheAirGrabLinkJoinsTheGripsAndShowsTheScale) {
    room.ic->SetMatrix(PoseAt(0, 0, 1000));
    const auto grab = AirGrab(headset.handle);
    grab->Mode(QoAirGrabModeId::BothHands);
    grab->Step();
    const QoLaserRenderRep& link = grab->RenderRep()->Link();
    // The grips lie 19.2 inwards of the trackers, 17.2 lower and 88 further along Z: -200 + 19.2
    // is -180.8, and 1000 + 88 is 1088.
    EXPECT_TRUE(IsNear(link.Start(), {-180.8, -17.2, 1088}));
    EXPECT_TRUE(IsNear(link.End(), {180.8, -17.2, 1088}));
    EXPECT_EQ(link.Color(), (KryColor{0, 200, 255, 255}));
    // The label sits at the link's midpoint, moved by 30 along -Z: 1088 - 30 is 1058.
    EXPECT_TRUE(IsNear(grab->RenderRep()->Label().Pose(),
                       KryMathTransformation::Frame({0, -17.2, 1058}, kAxisX, -kAxisZ, kAxisY)));
    EXPECT_EQ(TextsUnder(*scene), Texts{"1"});

    const ExpectedChecks checks{"iScale > 0."};
    grab->Scale(0.5);
    // A scale of 0 trips the check and the 0.5 stays.
    grab->Scale(0);
    grab->Step();
    EXPECT_EQ(TextsUnder(*scene), Texts{"0.5"});

    auto holographic = AirGrab(ReadyHeadset(QoHeadsetSpec::Opaque("holographic")).handle);
    holographic->Step();
    // The grip's place depends on the controller model: here it is 17 inwards of the tracker
    // instead of 19.2.
    EXPECT_TRUE(IsNear(holographic->RenderRep()->Link().End(), {183, -10.178824, 1097.464652}));
    holographic.Reset();

    // Losing one hand takes away both link and label, as the link needs two ends.
    headset->LoseTracker(kLeft.tracker);
    grab->Step();
    EXPECT_TRUE(ShownUnder(*scene).empty());
}

} // namespace
