/*
 * Flies the user through the scene with the right controller's trigger and measures how far the
 * room's origin travels. The behaviour is started with the fixture, and Fly then pulls the
 * trigger, lets 100 ticks pass and releases it. A flight's first step moves nothing, so distances
 * count from the step after the pull. Direction and mode are settled when the flight starts, which
 * is why tests set the aim and the left trigger before pulling.
 */
#include "navigation/headset/QoArrowNavigationBehaviour.h"
#include "HeadsetFixture.h"
#include "support/UpdateCounter.h"

#include <cmath>

namespace {

struct ArrowNavigation : HeadsetFixture {
    ArrowNavigation() { Start(arrow); }

    void Pull(double iValue) const {
        headset->SetAnalog(kRight.triggerValue, iValue);
        Frame();
    }

    /// How far a whole flight takes the room in the 100 ticks after its first step.
    KryMathVector Fly(double iTrigger = 1.0) const {
        // Lets the behaviour take in a new aim or matrix before the flight starts and the start
        // position is read.
        Frame();
        const KryMathPoint start = Position();
        Pull(iTrigger);
        Run(100);
        Pull(0.0);
        return Position() - start;
    }

    const QoUnknownPtr<QoArrowNavigationBehaviour> arrow =
        qoCreateArrowNavigation(headset.handle, ic, bundle, avatar.model);
};

TEST_F(ArrowNavigation, FliesAsFastAsTheTriggerAndTheContextsScaleSayWithOnePulse) {
    const UpdateCounter updates(avatar.room.head);
    EXPECT_TRUE(IsNear(Fly(), {0, 200, 0}));
    EXPECT_EQ(headset->Pulses(), (std::vector<QoHapticPulse>{{kRight.tracker, 1.0, 0}}));
    EXPECT_EQ(updates.Count(), 11);

    ic->SetMatrix(UprightRoom() * KryMathTransformation::Scaling(3));
    // Half the trigger at three times the scale gives 200 * 0.5 * 3 = 300.
    EXPECT_TRUE(IsNear(Fly(0.5), {0, 300, 0}));
    EXPECT_TRUE(ic->NavigationMode().IsEmpty());
}

TEST_F(ArrowNavigation, FliesBackwardsOnlyWhenTheLeftTriggerCameFirst) {
    headset->SetAnalog(kLeft.triggerValue, 1.0);
    EXPECT_TRUE(IsNear(Fly(), {0, -50, 0}));
    arrow->SetMaxNavSpeed(2.0F);
    EXPECT_TRUE(IsNear(Fly(0.3), {0, -20, 0}));

    ic->SetMatrix(UprightRoom());
    headset->SetAnalog(kLeft.triggerValue, 0.0);
    // Here the right trigger comes first, so pulling the left one during the flight does not
    // reverse it.
    Pull(1.0);
    headset->SetAnalog(kLeft.triggerValue, 1.0);
    Run(100);
    EXPECT_TRUE(IsNear(Position(), {0, 200, 0}));
}

TEST_F(ArrowNavigation, TheArrowheadPointsBackOnlyDuringABackwardFlight) {
    const auto pointing = [this] {
        const std::vector<Shown> shown = ShownUnder(Display());
        const auto arrowhead = std::ranges::find(shown, kLevelArrow, &Shown::color);
        // The arrowhead points along its own -Z. Without one on display the result is a zero
        // vector, which fails the comparisons below.
        return arrowhead == shown.end() ? KryMathVector() : arrowhead->worldFromLocal * -kAxisZ;
    };
    headset->SetAnalog(kLeft.triggerValue, 1.0);
    Pull(1.0);
    EXPECT_TRUE(IsNear(pointing(), -kAxisY));
    Pull(0.0);
    EXPECT_TRUE(IsNear(pointing(), kAxisY));

    Pull(1.0);
    // Deactivation in the middle of a backward flight must also turn the arrowhead round, or it
    // would still point back after the restart.
    arrow->Deactivate();
    Pull(0.0);
    Start(arrow);
    EXPECT_TRUE(IsNear(pointing(), kAxisY));
}

TEST_F(ArrowNavigation, TheControllersSlopeChoosesALevelAFreeOrAVerticalFlight) {
    const auto cosine = [](double iDegrees) { return std::cos(iDegrees * KryDegreeToRadian); };
    // The modes change between 19 and 21 degrees and between 69 and 71. Level and vertical flights
    // lose speed with the angle between controller and path, so 19 degrees gives 200 * cos(19)
    // along -X. A free flight goes where the controller points at the full 200.
    const struct {
        double pitch;
        KryMathVector flight;
    } cases[] = {{19, {-200 * cosine(19), 0, 0}},
                 {-21, {-200 * cosine(21), 0, -200 * cosine(69)}},
                 {69, {-200 * cosine(69), 0, 200 * cosine(21)}},
                 {71, {0, 0, 200 * cosine(19)}},
                 {-90, {0, 0, -200}}};
    for (const auto& [pitch, flight] : cases) {
        AimRight(Turn(90, kAxisY) * Turn(pitch, kAxisX));
        EXPECT_TRUE(IsNear(Fly(), flight)) << pitch;
        // The target's X axis stays level and to the right of the heading, even when the
        // controller points straight down.
        EXPECT_TRUE(IsNear(*arrow->TargetPose() * kAxisX, kAxisY)) << pitch;
        EXPECT_TRUE(arrow->TargetPose()->IsIsometry()) << pitch;
    }
}

TEST_F(ArrowNavigation, AFlightKeepsItsModeAndSlowsAsTheControllerLeavesIt) {
    Pull(1.0);
    // A flight begun at this slope would be free and descend. This one stays level at cos(60),
    // half its speed, and at 90 degrees it stands still.
    AimRight(Turn(-60, kAxisX));
    Run(100);
    EXPECT_TRUE(IsNear(Position(), {0, 100, 0}));
    AimRight(Turn(-90, kAxisX));
    Run(100);
    EXPECT_TRUE(IsNear(Position(), {0, 100, 0}));
}

TEST_F(ArrowNavigation, AFlightEndsWithTheTriggerTheTrackingOrTheBehaviour) {
    EXPECT_TRUE(IsNear(*arrow->TargetPose(), PoseAt(200, 380, 1200) * UprightRoom()));
    // A trigger at 0.1 does not fly and 0.11 does, and falling back to 0.1 ends the flight.
    for (const double trigger : {0.1, 0.11, 0.1, 1.0}) {
        Pull(trigger);
        EXPECT_EQ(arrow->Engaged(), trigger != 0.1);
    }

    headset->LoseTracker(kRight.tracker);
    Frame();
    EXPECT_FALSE(arrow->Engaged() || arrow->TargetPose() || Shows(kLevelArrow));

    AimRight({});
    Pull(0.0);
    Pull(1.0);
    EXPECT_TRUE(Shows(kLevelArrow));
    EXPECT_EQ(arrow->Deactivate(), S_OK);
    Run(100);
    EXPECT_FALSE(arrow->Engaged() || Shows(kLevelArrow));
    Start(arrow);
    EXPECT_TRUE(IsNear(Position(), {0, 0, 0})) << "no flight's first step makes up for the time before it";
}

} // namespace
