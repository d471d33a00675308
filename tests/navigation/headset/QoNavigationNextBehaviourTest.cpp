/*
 * Tests the behaviour that combines flying, jumping, turning and grabbing, and above all which of
 * them gives way when their inputs overlap. The grab behaviour is created first and handed over,
 * and the combined behaviour activates and deactivates it as needed. Tests feed buttons, pads and
 * triggers, then look at the context's matrix, the model pose and the colours on display to tell
 * which navigation ran. Several inputs set before one frame test priority, while inputs set in
 * separate frames test what a running navigation still allows.
 */
#include "navigation/headset/QoNavigationNextBehaviour.h"
#include "HeadsetFixture.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"

namespace {

struct NavigationNext : HeadsetFixture {
    NavigationNext() { Start(next); }

    /// Degrees to the left, from the scene's +Y.
    double Heading() const { return kAxisX.GetAngleTo(ic->GetMatrix() * kAxisX, kAxisZ) * KryRadianToDegree; }

    /// Holds the left side of the left pad for 100 ticks.
    void TryToTurn() const {
        // At the default speed these 100 ticks turn the user by 6 degrees, the figure the tests
        // below count in.
        headset.TouchPad(QoHandId::Left, -1, 0);
        Button(kLeft.padButton, true);
        Run(100);
        Button(kLeft.padButton, false);
    }

    // Must be declared before the combined behaviour, whose creation takes it.
    const QoUnknownPtr<QoSUIAirGrabBehaviour> grab =
        qoCreateAirGrabNavigation(headset.handle, ic, bundle, avatar.model);
    const QoUnknownPtr<QoNavigationNextBehaviour> next =
        QoNavigationNextBehaviour::Create(ic, bundle, headset.handle, avatar.model, grab);
    const QoINavigationNextBehaviour_var settings = next;
};

TEST_F(NavigationNext, AJumpStandsTheUserOnAFloorButBringsTheControllerToAWall) {
    const KryMathPoint target(200, 2000, 1200);
    Kry3DBagRep* const slope = AddBag(viewer.Scene());
    // The top of the box passes through its local origin, so whatever the tilt, the laser meets it
    // at the target.
    AddBox(*slope, {-300, -500, -10}, {500, 400, 0});
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(50, 1700, 30));

    // At 39 degrees the surface is a floor, and the point below the head, (50, 0, 30) in the room,
    // lands on the target. At 41 it is a wall, and the controller's own place goes there instead.
    for (const auto& [degrees, landing] : {std::pair{39.0, KryMathPoint(50, 0, 30)}, {41.0, {200, 1200, -300}}}) {
        ic->SetMatrix(UprightRoom());
        slope->SetMatrix(KryMathTransformation::Translation(target.AsVector()) * Turn(degrees, kAxisX));
        Run(16, 8);
        EXPECT_TRUE(Shows(kLevelArrow));
        headset.TouchPad(QoHandId::Right, 0.1, 0);
        Run(24, 8);
        EXPECT_FALSE(Shows(kLevelArrow));
        headset.Click(kRight.padButton);
        Frame(8);
        EXPECT_TRUE(IsNear(ic->GetMatrix() * landing, target)) << degrees;
        // Ends the touch, so the next pass starts without a preview and with the arrow back.
        headset.TouchPad(QoHandId::Right, 0, 0);
    }
}

TEST_F(NavigationNext, OneGripDragsTwoScaleAndATapRestores) {
    headset->SetTracker(kLeft.tracker, PoseAt(-100, 1200, -300));
    Button(kRight.gripButton, true);
    EXPECT_EQ(avatar.Rep(QoAvatar::HandLeft).Look(), QoAvatar::Look::Acting) << "whichever hand grabs";
    // The hand moves 100 to the left, so the room moves 100 to the right in the scene.
    headset->SetTracker(kRight.tracker, PoseAt(100, 1200, -300));
    Run(5000, 100);
    EXPECT_TRUE(IsNear(Position(), {100, 0, 0}));
    EXPECT_FALSE(Shows(kGrabLink) || Shows(kLevelArrow));

    Button(kLeft.gripButton, true);
    EXPECT_TRUE(Shows(kGrabLink));
    // The hands go from 200 to 400 apart, which doubles the model.
    headset->SetTracker(kRight.tracker, PoseAt(300, 1200, -300));
    Frame();
    EXPECT_TRUE(IsNear(bundle->ModelPose(), KryMathTransformation::Scaling(2)));

    // With both grips held, a press of the left pad restores the model's size and ends the grab.
    // The earlier drag of 100 remains.
    TryToTurn();
    EXPECT_TRUE(IsNear(bundle->ModelPose(), {}));
    EXPECT_TRUE(IsNear(ic->GetMatrix(), PoseAt(100, 0, 0) * UprightRoom())) << "the press was a tap, not a turn";
    EXPECT_TRUE(Shows(kLevelArrow) && !Shows(kGrabLink));
}

TEST_F(NavigationNext, AFlightAllowsTurningButNeitherAGrabNorAJump) {
    headset->SetAnalog(kRight.triggerValue, 1.0);
    Frame();
    // The flight is already running when the touch and the grip arrive, so neither can take over.
    headset.TouchPad(QoHandId::Right, 0.1, 0);
    Button(kRight.gripButton, true);
    TryToTurn();
    EXPECT_NEAR(Heading(), 6, kGeometryTolerance);
    // The 130 ticks since the first step would cover 260 straight ahead, and turning costs a
    // little of that.
    EXPECT_GT(Position().y, 250);
    EXPECT_FALSE(grab->IsActivated());
}

TEST_F(NavigationNext, AJumpPreviewWinsOverEverythingElse) {
    headset.TouchPad(QoHandId::Right, 0.1, 0);
    headset->SetAnalog(kRight.triggerValue, 1.0);
    // This is the first frame that sees the touch, the trigger and the grip, so the preview wins
    // by rank and not by coming first.
    Button(kRight.gripButton, true);
    // Shifts the controller by 100, which would show up in the matrix if a grab were running.
    AimRight(PoseAt(100, 0, 0));
    TryToTurn();
    EXPECT_TRUE(IsNear(ic->GetMatrix(), UprightRoom()));
}

TEST_F(NavigationNext, ANavigationThatWasSwitchedOffReturnsAfterTheNextEpisodeOrActivation) {
    settings->ToggleNavigation(QO_NAVIGATION_TYPE::Rotate, false);
    settings->ToggleNavigation(QO_NAVIGATION_TYPE{4}, false);
    TryToTurn();
    EXPECT_NEAR(Heading(), 0, kGeometryTolerance);
    // One grip pressed and released makes a complete episode, after which turning is allowed
    // again.
    Button(kRight.gripButton, true);
    Button(kRight.gripButton, false);
    TryToTurn();
    EXPECT_NEAR(Heading(), 6, kGeometryTolerance);

    Button(kLeft.gripButton, true);
    EXPECT_EQ(next->Deactivate(), S_OK);
    EXPECT_FALSE(grab->IsActivated() || grab->Engaged());
    // Turning while inactive adds nothing, so the last check finds 12 degrees and not 18. The left
    // grip is still down after the restart and does not hinder the turn.
    TryToTurn();
    Start(next);
    EXPECT_EQ(next->Activate(), S_OK);
    TryToTurn();
    EXPECT_NEAR(Heading(), 12, kGeometryTolerance);
}

TEST_F(NavigationNext, HostsTuneItThroughItsInterface) {
    settings->SetMaxNavSpeed(5.0F);
    settings->SetContinuousRotation(false);
    settings->SetRotationAngle(45);
    settings->SetRotationSpeed(90);
    settings->ToggleScaling(false);
    EXPECT_EQ(settings->GetMaxNavSpeed(), 5.0F);
    EXPECT_FALSE(settings->GetContinuousRotation());
    EXPECT_DOUBLE_EQ(settings->GetRotationAngle(), 45);
    EXPECT_DOUBLE_EQ(settings->GetRotationSpeed(), 90);

    TryToTurn();
    Run(1000);
    // One press gives a single step of 45 degrees, however long it is held.
    EXPECT_NEAR(Heading(), 45, kGeometryTolerance);
    // Set without a frame of its own, so that both grips arrive together. With scaling off, such a
    // grab does not start.
    headset->SetButton(kLeft.gripButton, true);
    Button(kRight.gripButton, true);
    EXPECT_FALSE(grab->Engaged());
}

TEST_F(NavigationNext, CreationReportsWhatIsMissing) {
    // Eight checks are expected from six refused creations, so a single refusal can report more
    // than one.
    const ExpectedChecks checks{"iIC",      "iAirGrab", "arrowVirtualDevice", "arrowNav", "hand",
                                "arrowNav", "iDevice",  "pointerLeft"};
    const auto create = [&](const TestDevice& iDevice, const QoUnknownPtr<QoSUIAirGrabBehaviour>& iGrab) {
        return QoNavigationNextBehaviour::Create(ic, bundle, iDevice.handle, avatar.model, iGrab);
    };
    const TestDevice gamepad = ReadyGamepad();
    EXPECT_FALSE(QoNavigationNextBehaviour::Create({}, {}, {}, {}, {}));
    EXPECT_FALSE(create(headset, nullptr));
    EXPECT_FALSE(create(ReadyHololens(), grab));
    EXPECT_FALSE(create(gamepad, grab));
    EXPECT_FALSE(qoCreateAirGrabNavigation({}, {}, {}, {}));
    EXPECT_FALSE(qoCreateAirGrabNavigation(gamepad.handle, ic, bundle, avatar.model));
}

} // namespace
