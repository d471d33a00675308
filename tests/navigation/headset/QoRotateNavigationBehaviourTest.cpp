/*
 * Turns the user with the left pad, either steadily while a side is held or by a fixed angle per
 * click, and compares the context's matrix with a rotation about the head. Press and Release each
 * run one frame, and Run lets the turn proceed. The behaviour starts out in continuous mode.
 */
#include "navigation/headset/QoRotateNavigationBehaviour.h"
#include "HeadsetFixture.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/uitools/KryBexSubscription.h"

namespace {

constexpr double kLeftSide = -1.0;
constexpr double kRightSide = 1.0;

struct RotateNavigation : HeadsetFixture {
    RotateNavigation() {
        // The head stands away from the room's origin, above (500, 300) in the scene, so a turn
        // about the wrong point would not match.
        headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(500, 1700, -300));
        Start(rotate);
    }

    void Press(double iSide) const {
        headset.TouchPad(QoHandId::Left, iSide, 0);
        Button(kLeft.padButton, true);
    }

    void Release() const { Button(kLeft.padButton, false); }

    testing::AssertionResult HasTurnedLeftBy(double iDegrees) const {
        return IsNear(ic->GetMatrix(),
                      KryMathTransformation::Rotation(iDegrees * KryDegreeToRadian, kAxisZ, {500, 300, 0}) *
                          UprightRoom());
    }

    const QoUnknownPtr<QoRotateNavigationBehaviour> rotate =
        qoCreateRotateNavigation(headset.handle, ic, bundle, avatar.model);
};

TEST_F(RotateNavigation, TurnsAboutTheHeadWhileASideIsHeldOrByOneIncrementPerClick) {
    Press(kLeftSide);
    Run(1000);
    Release();
    Run(100);
    // A held side turns 60 degrees in 1000 ticks, and the frames of the press and the release add
    // nothing.
    EXPECT_TRUE(HasTurnedLeftBy(60));
    EXPECT_EQ(headset->Pulses(), (std::vector<QoHapticPulse>{{kLeft.tracker, 1.0, 0}}));

    rotate->SetContinuousRotation(false);
    Press(kLeftSide);
    Release();
    EXPECT_FALSE(HasTurnedLeftBy(60) || HasTurnedLeftBy(90)) << "a snap turn is eased";
    // The snap turn from 60 to 90 is still under way, so this click does not count, and holding it
    // starts no turn later. After a release, the next click to the right takes 45 off the 90.
    Press(kRightSide);
    Run(1000);
    EXPECT_TRUE(HasTurnedLeftBy(90)) << "a click during the turn is lost";
    EXPECT_FALSE(rotate->Engaged());

    Release();
    rotate->SetRotationIncrement(45);
    Press(kRightSide);
    Run(1000);
    EXPECT_TRUE(HasTurnedLeftBy(45));
}

TEST_F(RotateNavigation, TheRightSideWinsATieAndIsNotEndedByTheLeft) {
    rotate->SetRotationSpeed(90);
    headset.TouchPad(QoHandId::Left, kLeftSide, 0);
    // The left click and the right press reach the behaviour in one frame. The right side wins,
    // and 500 ticks at 90 degrees per 1000 give 45 to the right.
    headset.Click(kLeft.padButton);
    Press(kRightSide);
    Run(500);
    EXPECT_TRUE(HasTurnedLeftBy(-45));
}

TEST_F(RotateNavigation, ALostHeadEndsTheTurnUntilTheNextPress) {
    Press(kLeftSide);
    Run(100);
    headset->LoseTracker(QoHeadsetIDs::kHead);
    Frame();
    // The head returns to its place with the button still down, yet the angle stays at the 6
    // degrees reached before the loss.
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(500, 1700, -300));
    Run(100);
    EXPECT_TRUE(HasTurnedLeftBy(6));
}

TEST_F(RotateNavigation, AChangeOfModeEndsTheTurn) {
    const ExpectedChecks checks{"evt", "m_ROTATE_icPoseTrack", "evt", "m_ROTATE_CONT_lastTicks"};
    // The first pass switches a held continuous turn to snap mode, and the second switches a snap
    // turn back.
    for (const bool continuous : {false, true}) {
        Press(kLeftSide);
        rotate->SetContinuousRotation(continuous);
        Run(20);
        EXPECT_FALSE(rotate->Engaged());
        Release();
    }
}

TEST_F(RotateNavigation, AListenerOfTheContextMayDeactivateItInMidTurn) {
    // The turn moves the head, whose update event calls the listener from within the behaviour's
    // own step. That step must cope with being deactivated before it returns.
    const KryBexSubscription listener(avatar.room.head, QoSUIEvents::SUIEntityUpdated(),
                                      qoFunctionHandler([this] { rotate->Deactivate(); }));
    Press(kLeftSide);
    EXPECT_FALSE(rotate->IsActivated() || rotate->Engaged());
}

} // namespace
