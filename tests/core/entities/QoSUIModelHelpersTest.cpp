/*
 * Tests the free functions that walk the element tree and the one that copies a headset's
 * properties onto the user's head screen. The first tests call the walkers on complete, partial
 * and null input. The HeadsetScreen fixture then holds a room, a screen on its head and a headset
 * description; each test edits the description, calls Configure and reads the result from the
 * screen and the eyes. Expected checks are listed in the order in which the calls trigger them.
 */
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using namespace QoSUIModelHelpers;

TEST(ModelHelpers, WalkDownToTheFirstUsersPartsAndUpToTheContext) {
    TestRoom room;
    room.AddControllers();
    // A second, empty user: the helpers must still answer with the parts of the first one.
    room.ic->AddUser(qoMake<QoSUIUser>().Get());
    const auto front = room.AddWall("Front", 3000, 2000, {});
    const auto floor = room.AddWall("Floor", 3000, 3000, {});
    const auto eyeScreen = room.AddHeadsetScreen();

    EXPECT_EQ(qoGetUserHead(room.ic), room.head);
    EXPECT_EQ(qoGetUserLeftHand(room.ic), room.leftHand);
    EXPECT_EQ(qoGetUserRightHand(room.ic), room.rightHand);
    EXPECT_EQ(qoGetUserLeftController(room.ic), room.leftController);
    EXPECT_EQ(qoGetUserRightController(room.ic), room.rightController);
    EXPECT_EQ(qoGetUserHeadScreen(room.ic), eyeScreen);
    EXPECT_EQ(qoGetEnvironmentScreens(room.ic), (ScreenList{front, floor}));
    // The head's screen comes first, then the walls in the order in which they were added.
    EXPECT_EQ(qoGetAllScreens(room.ic), (ScreenList{eyeScreen, front, floor}));
    EXPECT_EQ(qoGetLeftEyeMatrix(room.head), PoseAt(-32.5, 0, 0));
    EXPECT_EQ(qoGetRightEyeMatrix(room.head), PoseAt(32.5, 0, 0));
    EXPECT_EQ(qoGetPupillaryDistance(room.head), 65.0);
    EXPECT_EQ(qoGetInteractionContext(room.rightEye), room.ic);
    EXPECT_EQ(qoGetInteractionContext(room.ic), room.ic);
}

TEST(ModelHelpers, ListNoScreensAtAllWithoutAHeadOrARoom) {
    const TestRoom headless;
    headless.AddWall("Front", 3000, 2000, {});
    // Losing the head also hides the wall, and losing the room below also hides the head's screen:
    // the combined list needs both branches. The list for the head alone still works.
    headless.user->RemoveChild(headless.head.Get());
    EXPECT_TRUE(qoGetAllScreens(headless.ic).empty());

    const TestRoom roomless;
    roomless.AddHeadsetScreen();
    roomless.ic->RemoveChild(roomless.environment.Get());
    EXPECT_TRUE(qoGetAllScreens(roomless.ic).empty());
    EXPECT_EQ(qoGetUserHeadScreens(roomless.ic).size(), 1U);
}

TEST(ModelHelpers, ReportNullArgumentsAndMissingEyesButNoOtherGap) {
    const auto ic = qoMake<QoSUIInteractionContext>();
    const auto head = qoMake<QoSUIHead>();
    // A part missing from the tree gives null, an empty list or -1 and trips no check, so these
    // calls stand before the list of expected ones.
    EXPECT_FALSE(qoGetUserHeadScreen(ic) || qoGetUserLeftHand(ic) || qoGetUserRightController(ic));
    EXPECT_TRUE(qoGetUserHeadScreens(ic).empty() && qoGetEnvironmentScreens(ic).empty());
    EXPECT_FALSE(qoGetInteractionContext(head));
    EXPECT_EQ(qoGetPupillaryDistance(head), -1.0);

    const ExpectedChecks checks{"iIC.Get()",   "iUser.Get()",   "iPhyEnv.Get()", "iElt.Get()",
                                "iHead.Get()", "cyclops.Get()", "leftEye.Get()", "rightEye.Get()"};
    EXPECT_TRUE(qoGetAllScreens(nullptr).empty());
    EXPECT_FALSE(qoGetHead(nullptr));
    EXPECT_TRUE(qoGetPhysicalEnvironmentScreens(nullptr).empty());
    EXPECT_FALSE(qoGetInteractionContext(nullptr));
    EXPECT_EQ(qoGetPupillaryDistance(nullptr), -1.0);
    EXPECT_EQ(qoGetLeftEyeMatrix(head), KryMathTransformation());
    // With a cyclops in place, the lookup gets one step further and misses the eyes instead. The
    // matrix is the identity in either case.
    head->SetCyclops(qoMake<QoSUICyclops>().Get());
    EXPECT_EQ(qoGetLeftEyeMatrix(head), KryMathTransformation());
    EXPECT_EQ(qoGetRightEyeMatrix(head), KryMathTransformation());
}

class HeadsetScreen : public testing::Test {
protected:
    // Members are built before this body runs, so the room and the screen already exist.
    HeadsetScreen() { room.head->AddScreen(screen.Get()); }

    bool Configure() const {
        // Builds a new headset on each call, so edits to the description take effect at the next
        // Configure. Unplugging it keeps one call's device from lasting into the next.
        const TestDevice headset = ReadyHeadset(spec);
        const bool configured = qoConfigureSUIScreensForHMD(room.ic, headset.handle);
        headset->Unplug();
        return configured;
    }

    TestRoom room;
    QoUnknownPtr<QoSUIScreen> screen = qoMake<QoSUIScreen>();
    QoHeadsetSpec spec = QoHeadsetSpec::Opaque();
};

TEST_F(HeadsetScreen, SplitsIntoOneWindowPerEye) {
    ASSERT_TRUE(Configure());
    EXPECT_EQ(screen->GetStereoscopyMode(), e_QO_Stereoscopy_Passive_SideBySide_Compositor);
    EXPECT_EQ(screen->GetStereoOption(), 0U);

    // A distance of 64 puts the windows at -32 and 32. Each is 20000 wide at a depth of 10000, so
    // from its centre it spans 45 degrees to either side.
    screen->CreateSideScreens(64);
    EXPECT_EQ(screen->GetPhysicalLocalMatrix(), PoseAt(0, 0, -10000));
    for (const auto& [side, x] : {std::pair(QoSUISide::Left, -32.0), std::pair(QoSUISide::Right, 32.0)}) {
        EXPECT_EQ(screen->GetSideScreen(side)->PhysicalSize(), std::pair(20000.0, 20000.0));
        EXPECT_EQ(screen->GetSideScreen(side)->GetPhysicalLocalMatrix(), PoseAt(x, 0, 0));
    }
}

TEST_F(HeadsetScreen, GivesTheFirstScreenAndTheEyesWhatTheHeadsetReports) {
    const auto second = qoMake<QoSUIScreen>();
    room.head->AddScreen(second.Get());
    spec.system->displayKind = QoHMDDisplayKind::SeeThrough;
    spec.renderTarget = QoHMDRenderTarget{3024, 1680};
    spec.display = QoDisplayGeometry{1920, 40, 2880, 1600};
    // The eyes are deliberately uneven: -30 and 31 must arrive as reported, not as half of 61 on
    // each side.
    spec.physical = QoHMDPhysicalProperties{61, {1, 2, 3, 4}, {5, 6, 7, 8}, PoseAt(-30, 1, 0), PoseAt(31, 2, 0), true};

    ASSERT_TRUE(Configure());
    EXPECT_EQ(screen->GetStereoOption(), 1U);
    EXPECT_EQ(screen->GetRenderTargetSize(), std::pair(3024U, 1680U));
    EXPECT_EQ(screen->DisplayPosition(), std::pair(1920U, 40U));
    EXPECT_EQ(screen->DisplayResolution(), std::pair(2880U, 1600U));
    EXPECT_EQ(*screen->GetFOV(QoSUISide::Left), (QoSUIScreenFov{1, 2, 3, 4}));
    EXPECT_EQ(*screen->GetFOV(QoSUISide::Right), (QoSUIScreenFov{5, 6, 7, 8}));
    EXPECT_EQ(room.cyclops->PupillaryDistance(), 61.0);
    EXPECT_EQ(room.leftEye->GetPhysicalLocalMatrix(), PoseAt(-30, 1, 0));
    EXPECT_EQ(room.rightEye->GetPhysicalLocalMatrix(), PoseAt(31, 2, 0));
    // Only the first screen on the head is configured.
    EXPECT_EQ(second->GetStereoscopyMode(), e_QO_Stereoscopy_None);
}

TEST_F(HeadsetScreen, TranslatesEachCompositorMode) {
    using Outcome = std::array<unsigned int, 3>; // stereoscopy, off-screen frame buffer, render-target flag
    // The position of a row is the mode's number, so mode 1 expects 5, 1, 1. The same screen is
    // reused, and each call has to overwrite all three values.
    for (unsigned int mode = 0; const Outcome& expected : {Outcome{4, 0, 0}, {5, 1, 1}, {4, 0, 1}, {4, 1, 1}}) {
        spec.rendering->stereoMode = static_cast<QoHMDStereoMode>(mode++);
        ASSERT_TRUE(Configure());
        Outcome actual{screen->GetStereoscopyMode()};
        screen->GetUseOffscreenFrameBuffer(actual[1]);
        screen->GetRenderTargetFlag(actual[2]);
        EXPECT_EQ(actual, expected);
    }
    const ExpectedChecks checks{"Internal error", "Internal error"};
    // One past the last known mode. The description is then reset, so that the unknown display
    // kind is the sole cause of the second failure.
    spec.rendering->stereoMode = static_cast<QoHMDStereoMode>(4);
    EXPECT_FALSE(Configure());
    spec = QoHeadsetSpec::Opaque();
    spec.system->displayKind = static_cast<QoHMDDisplayKind>(2);
    EXPECT_FALSE(Configure());
}

TEST_F(HeadsetScreen, TranslatesEachKindOfClipping) {
    using Clipping = QoSUIScreenClipping;
    const ExpectedChecks unknownKind{"Internal error"};
    // Near 10 and far 900 are offered every time, but a kind fills only the fields it uses. Kind 5
    // is unknown: it trips the check, yet configuring succeeds, and the default clipping replaces
    // the range left by kind 4.
    for (unsigned int kind = 0; const Clipping& expected : {Clipping(),
                                                            {Clipping::FixedNear, 10, 0, 0, 0},
                                                            {Clipping::FixedFar, 0, 900, 0, 0},
                                                            {Clipping::FixedNearAndFar, 10, 900, 0, 0},
                                                            {Clipping::Range, 0, 0, 10, 900},
                                                            Clipping()}) {
        spec.rendering->clipping = {static_cast<QoHMDClippingMode>(kind++), 10, 900};
        ASSERT_TRUE(Configure());
        // The counter has already moved on, so the message subtracts 1 to name the kind under
        // test.
        EXPECT_EQ(screen->GetClipping(), expected) << kind - 1;
    }
}

TEST_F(HeadsetScreen, SucceedsWithoutUsableEyes) {
    const ExpectedChecks checks{"iDist>0.", "iDist>0.", "rightEye.Get()"};
    // A distance of 0 is refused in both calls, which keeps 65. The left eye's -1 is ignored first
    // because the flag is off, and then because the right eye is missing: the eyes are moved
    // together or not at all.
    spec.physical->pupillaryDistance = 0.0;
    spec.physical->leftEye = PoseAt(-1, 0, 0);
    spec.physical->hasEyeTransformations = false;
    EXPECT_TRUE(Configure());
    spec.physical->hasEyeTransformations = true;
    room.cyclops->RemoveChild(room.rightEye.Get());
    EXPECT_TRUE(Configure());

    EXPECT_EQ(room.cyclops->PupillaryDistance(), 65.0);
    EXPECT_EQ(room.leftEye->GetPhysicalLocalMatrix(), PoseAt(-32.5, 0, 0));
}

TEST_F(HeadsetScreen, FailsWhenAnyQueryFails) {
    const std::vector<std::function<void()>> losses{
        [&] { spec.system.reset(); },   [&] { spec.rendering.reset(); }, [&] { spec.renderTarget.reset(); },
        [&] { spec.physical.reset(); }, [&] { spec.display.reset(); },
    };
    for (const auto& lose : losses) {
        // Restores the whole description first, so exactly one query fails in each round.
        spec = QoHeadsetSpec::Opaque();
        lose();
        const ExpectedChecks checks{"QoResult is tagged as failed, calling Get() is illegal"};
        EXPECT_FALSE(Configure());
    }
}

TEST_F(HeadsetScreen, NeedsADeviceAndAScreenOnTheUsersHead) {
    const ExpectedChecks checks{"iHMD.Get()", "screens.size()", "userHead.Get()", "user.Get()", "iIC.Get()"};
    EXPECT_FALSE(qoConfigureSUIScreensForHMD(room.ic, nullptr));
    // Takes the tree apart from the leaf upwards, so each round stops one step earlier: no screen,
    // then no head, then no user. The list holds its own references, which keep the removed
    // elements alive.
    for (const auto& element : std::vector<QoUnknownPtr<QoSUIElement>>{screen, room.head, room.user}) {
        element->Parent()->RemoveChild(element.Get());
        EXPECT_FALSE(Configure());
    }
    room.ic.Reset();
    EXPECT_FALSE(Configure());
}

} // namespace
