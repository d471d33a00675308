/*
 * Splits a headset's screen into one child screen per eye with CreateSideScreens and checks the
 * size, pose and settings that the children receive. The fixture's TestRoom supplies a screen that
 * is ready to be split, and a test then changes its fields of view, clipping or children first.
 * Sizes and offsets come from the fields of view, so these are set before the split. A refused
 * split shows up as failed checks, which an ExpectedChecks object names before the calls that
 * cause them.
 */
#include "core/entities/QoSUIMarker.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

namespace {

class ScreenSplit : public testing::Test {
protected:
    // Declared before the screen, because members are initialised in this order and the screen's
    // initialiser calls the room.
    TestRoom room;
    QoUnknownPtr<QoSUIScreen> screen = room.AddHeadsetScreen();
};

// The values of a field of view are scaled by a distance of 10000. The left side is (1 + 0.25) *
// 10000 = 12500 wide and (0.5 + 1) * 10000 = 15000 high. Its centre lies at (0.25 - 1) / 2 * 10000
// = -3750, and half of the 60 between the eyes moves it on to -3780. The parent takes the mean of
// both sizes, such as (12500 + 15000) / 2 = 13750.
TEST_F(ScreenSplit, LaysEachSideOverItsEyesFieldOfView) {
    const QoSUIScreenClipping clipping{.mode = QoSUIScreenClipping::FixedNear, .near = 100};
    screen->SetClipping(clipping);
    screen->SetFOV(QoSUISide::Left, {.up = 0.5, .down = 1, .left = 1, .right = 0.25});
    // Side 7 counts as the right side, as the later lookups with QoSUISide::Right confirm.
    screen->SetFOV(7, {.up = 2, .down = 1, .left = 0.5, .right = 1});
    screen->CreateSideScreens(60);

    const auto left = screen->GetSideScreen(QoSUISide::Left);
    const auto right = screen->GetSideScreen(7);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->PhysicalSize(), std::pair(12500.0, 15000.0));
    EXPECT_EQ(right->PhysicalSize(), std::pair(15000.0, 30000.0));
    EXPECT_EQ(screen->PhysicalSize(), std::pair(13750.0, 22500.0));
    EXPECT_TRUE(IsNear(left->GetPhysicalLocalMatrix(), PoseAt(-3780, -2500, 0)));
    // The centre is (2500 + 30, 5000) within the parent; the remaining 1700 and -10000 come from
    // the poses above it.
    EXPECT_TRUE(IsNear(right->GetPhysicalGlobalMatrix(), PoseAt(2530, 1700 + 5000, -10000)));

    EXPECT_EQ(left->GetStereoscopyMode(), e_QO_Stereoscopy_Passive_Left);
    EXPECT_EQ(right->GetStereoscopyMode(), e_QO_Stereoscopy_Passive_Right);
    EXPECT_EQ(right->DisplayResolution(), screen->DisplayResolution());
    EXPECT_EQ(right->GetClipping(), clipping);
    EXPECT_EQ(*right->GetFOV(QoSUISide::Right), *screen->GetFOV(QoSUISide::Right));
    EXPECT_FALSE(right->GetFOV(QoSUISide::Left));
}

TEST_F(ScreenSplit, HappensOnlyOnce) {
    screen->CreateSideScreens(64);
    const ExpectedChecks checks{"!this->GetSideScreen(iLeftOrRight)", "leftScreen.Get()"};
    screen->CreateSideScreens(10);

    EXPECT_EQ(screen->GetChildCount(), 2U);
    // The offset is still half of 64, so the refused second call with 10 moved nothing.
    EXPECT_TRUE(IsNear(screen->GetSideScreen(0)->GetPhysicalLocalMatrix(), PoseAt(-32, 0, 0)));
}

TEST_F(ScreenSplit, NeedsSideBySideStereoAndBothFieldsOfView) {
    const auto oneEyed = qoMake<QoSUIScreen>();
    oneEyed->SetFOV(QoSUISide::Left, {1, 1, 1, 1});
    const ExpectedChecks checks{"_stereoscopyMode != e_QO_Stereoscopy_None",
                                "_stereoscopyMode==e_QO_Stereoscopy_Passive_SideBySide || "
                                "_stereoscopyMode==e_QO_Stereoscopy_Passive_SideBySide_Compositor",
                                "!!sideFOV", "rightScreen.Get()"};
    // The stereoscopy mode has not been set yet, so the option is refused and stays 0.
    oneEyed->SetStereoOption(1);
    EXPECT_EQ(oneEyed->GetStereoOption(), 0U);
    oneEyed->SetStereoscopyMode(e_QO_Stereoscopy_Active);
    oneEyed->CreateSideScreens(64);
    oneEyed->SetStereoscopyMode(e_QO_Stereoscopy_Passive_SideBySide);
    // The mode fits now, but the right field of view is absent, and no left screen may remain on
    // its own.
    oneEyed->CreateSideScreens(64);

    EXPECT_EQ(oneEyed->GetChildCount(), 0U);
    EXPECT_EQ(oneEyed->PhysicalSize(), std::pair(0.0, 0.0));
}

TEST_F(ScreenSplit, PlacesAScreenWithOtherChildrenWithoutAddingSides) {
    screen->AddChild(qoMake<QoSUIMarker>().Get());
    const ExpectedChecks checks{"SUCCEEDED(this->GetChildCount(count)) && !count"};
    screen->CreateSideScreens(64);

    EXPECT_FALSE(screen->GetSideScreen(0));
    // The size is set although the split is refused: (1 + 1) * 10000 in both directions.
    EXPECT_EQ(screen->PhysicalSize(), std::pair(20000.0, 20000.0));
}

} // namespace
