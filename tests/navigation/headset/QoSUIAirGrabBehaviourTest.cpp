/*
 * Drives air grabbing with simulated controllers and checks what one hand, two hands and bare
 * hands do to the scene. A test places the trackers, presses the grips, lets frames pass and reads
 * the result. One hand moves the interaction context's matrix, while two hands scale the bundle's
 * model pose and leave that matrix alone. Modes are taken when a grab begins, so the order of mode
 * calls and grip presses matters.
 */
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "HeadsetFixture.h"
#include "platform/devcore/gestures/QoGestureFactory.h"

namespace {

using Texts = std::vector<std::string>;

/// Long enough for the smoothing to settle.
constexpr QoTicks kSettle = 10000;

struct AirGrabNavigation : HeadsetFixture {
    AirGrabNavigation() { Spread(200); }

    /// Holds the controllers that far apart, on a line that rises by `iTilt` degrees.
    void Spread(double iDistance, double iTilt = 0.0) const {
        // Both hands keep the same distance from (0, 1200, -300), so a new spread or tilt leaves
        // their midpoint in place.
        const KryMathTransformation line = PoseAt(0, 1200, -300) * Turn(iTilt, kAxisZ);
        headset->SetTracker(kLeft.tracker, line * PoseAt(-iDistance / 2, 0, 0));
        headset->SetTracker(kRight.tracker, line * PoseAt(iDistance / 2, 0, 0));
    }

    void GripBoth(bool iPressed) const {
        headset->SetButton(kLeft.gripButton, iPressed);
        Button(kRight.gripButton, iPressed);
    }

    double ScaleAfterSpreading(double iDistance, double iTilt = 0.0) const {
        Spread(iDistance, iTilt);
        Frame();
        return bundle->ModelPose().GetScale();
    }

    /// Left, then right.
    Texts GripTexts() const {
        KryUnicodeString left, right;
        avatar.room.leftController->GetItemTooltip(kGripItem, left);
        avatar.room.rightController->GetItemTooltip(kGripItem, right);
        return {left.Utf8(), right.Utf8()};
    }

    const QoUnknownPtr<QoSUIAirGrabBehaviour> grab =
        qoCreateAirGrabNavigation(headset.handle, ic, bundle, avatar.model);
};

TEST_F(AirGrabNavigation, OneHandKeepsItsPointOfTheSceneAndTurnsItOnlyOnceUnlocked) {
    const KryMathTransformation start = UprightRoom() * KryMathTransformation::Scaling(2);
    // Turns of the hand within one grab, in degrees, with the turn the scene should show. The lock
    // gives way between 53 and 55; the scene then takes the full 55, not just the excess, and
    // still follows back to 10. The last case is a new grab and locked again, so the same 10 gives
    // 0.
    const struct {
        QoAirGrab::Grab1 mode;
        std::vector<std::pair<double, double>> handAndSceneTurns;
    } cases[] = {{QoAirGrab::Grab1::Translate, {{0, 0}, {90, 0}}},
                 {QoAirGrab::Grab1::TranslateAndTurn, {{53, 0}, {55, 55}, {10, 10}}},
                 {QoAirGrab::Grab1::TranslateAndTurn, {{10, 0}}}};
    Start(grab);
    for (const auto& [mode, turns] : cases) {
        ic->SetMatrix(start);
        grab->Grab1Mode(mode);
        AimRight({});
        Button(kRight.gripButton, true);
        // A change of mode in mid-grab must not matter: the 55 degree turn below still comes
        // through.
        grab->Grab1Mode(QoAirGrab::Grab1::Translate);
        for (const auto& [hand, scene] : turns) {
            headset->SetTracker(kRight.tracker, PoseAt(300, 1000, 0) * Turn(hand, kAxisY) * Turn(20, kAxisX));
            Frame(kSettle);
            // The room is doubled, so the hand's place at the grab, (200, 1200, -300), is scene
            // point (400, 600, 2400). The same scene point has to be under the hand at its new
            // place.
            EXPECT_TRUE(IsNear(ic->GetMatrix() * KryMathPoint(300, 1000, 0), {400, 600, 2400})) << hand;
            EXPECT_TRUE(IsNear(ic->GetMatrix() * kAxisX, start * Turn(-scene, kAxisY) * kAxisX)) << hand;
        }
        Button(kRight.gripButton, false);
    }
}

TEST_F(AirGrabNavigation, TheSceneEasesAfterTheHandAndGoesOnWhileItPointsStraightDown) {
    Start(grab);
    AimRight({});
    Frame();
    headset->SetButton(kRight.gripButton, true);
    Frame(0);
    AimRight(PoseAt(100, 0, 0));
    Frame(200);
    // After 200 ticks the scene has covered 1 - 1/e of the way, 63.2 of 100. The sign is negative
    // because the room moves against the hand.
    EXPECT_NEAR(Position().x, -63.2, 0.1);
    // The hand jumps on to 900 but points straight down, so this pose sets no new goal. The easing
    // still completes the way to the earlier one, at 100.
    AimRight(PoseAt(900, 0, 0) * Turn(-90, kAxisX));
    Frame(kSettle);
    EXPECT_TRUE(IsNear(Position(), {-100, 0, 0}));
}

TEST_F(AirGrabNavigation, TwoHandsScaleModelAndAmbianceFromTheirPosesAtActivationUntilATap) {
    const auto ambiance = KryMakeRep<Kry3DBagRep>();
    ambiance->SetMatrix(KryMathTransformation::Scaling(4));
    bundle->SetAmbianceRep(ambiance.Get());
    bundle->SetModelPose(PoseAt(10, 0, 0));
    Start(grab);

    GripBoth(true);
    EXPECT_NEAR(ScaleAfterSpreading(400), 2, kGeometryTolerance);
    EXPECT_TRUE(IsNear(bundle->ModelPose().GetOrigin(), {20, 0, 0}));
    EXPECT_NEAR(ambiance->GetPose().GetScale(), 8, kGeometryTolerance);
    EXPECT_EQ(std::ranges::count(TextsUnder(Display()), "0.125"), 1);
    // Hands this close are ignored; otherwise 49 / 200 would shrink the model to about a quarter.
    EXPECT_NEAR(ScaleAfterSpreading(49), 2, kGeometryTolerance);
    EXPECT_NEAR(ScaleAfterSpreading(600, 90), 2, kGeometryTolerance) << "one hand is above the other";
    GripBoth(false);
    EXPECT_FALSE(grab->Engaged());

    Spread(100);
    GripBoth(true);
    // The hands start 100 apart, so 300 means 3. That multiplies the pose from activation; on top
    // of the first grab's 2 it would be 6.
    EXPECT_NEAR(ScaleAfterSpreading(300), 3, kGeometryTolerance);
    EXPECT_TRUE(IsNear(ic->GetMatrix(), UprightRoom()));

    Button(kLeft.padButton, true);
    EXPECT_FALSE(grab->Engaged());
    EXPECT_TRUE(IsNear(bundle->ModelPose(), PoseAt(10, 0, 0)));
    EXPECT_TRUE(IsNear(ambiance->GetPose(), KryMathTransformation::Scaling(4)));
}

TEST_F(AirGrabNavigation, TwoHandsAlsoScaleAboutTheirOwnAxisButNotWithoutZoom) {
    grab->Grab2RotationMode(QoAirGrab::Rotation::AboutHandsAxis);
    Start(grab);
    GripBoth(true);
    // Set after the grips closed, so this grab still zooms to 400 / 200 = 2. The tilt of the line
    // between the hands adds no rotation to the model.
    grab->Grab2ZoomMode(QoAirGrab::Zoom::None);
    ScaleAfterSpreading(400, 90);
    EXPECT_TRUE(IsNear(bundle->ModelPose(), KryMathTransformation::Scaling(2)));

    GripBoth(false);
    GripBoth(true);
    // Without zoom the new grab goes back to the scale of 1 from activation, and keeps neither the
    // earlier 2 nor the hands' 800 / 400.
    EXPECT_NEAR(ScaleAfterSpreading(800, 10), 1, kGeometryTolerance);
}

TEST_F(AirGrabNavigation, TheHandThatStaysTakesHoldAnewAndTheGripsSayWhatTheyWouldDo) {
    Start(grab);
    EXPECT_EQ(GripTexts(), (Texts{"Air grab", "Air grab"}));
    Button(kRight.gripButton, true);
    EXPECT_EQ(GripTexts(), (Texts{"Rotate / Scale", ""}));
    Button(kLeft.gripButton, true);
    EXPECT_EQ(GripTexts(), (Texts{"", ""}));

    // This moves the left hand from X -100 to -200 before the right one is lost. The left then
    // takes hold where it is, so just its later rise of 50 counts; with the old hold the room
    // would also shift by 100 in X.
    Spread(400);
    headset->LoseTracker(kRight.tracker);
    Frame();
    EXPECT_EQ(GripTexts(), (Texts{"", "Rotate / Scale"}));
    headset->SetTracker(kLeft.tracker, PoseAt(-200, 1250, -300));
    Frame(kSettle);
    EXPECT_TRUE(IsNear(Position(), {0, 0, -50}));

    grab->Deactivate();
    EXPECT_EQ(GripTexts(), (Texts{"", ""}));
    grab->ToggleTooltips(false);
    Start(grab);
    EXPECT_EQ(GripTexts(), (Texts{"", ""}));
}

TEST_F(AirGrabNavigation, ARefusedGrabEndsAtOnce) {
    Start(grab);
    // With scaling off, the second hand ends the whole grab; the right hand does not go on
    // dragging alone.
    grab->ToggleScaling(false);
    Button(kRight.gripButton, true);
    Button(kLeft.gripButton, true);
    EXPECT_FALSE(grab->Engaged());
    GripBoth(false);

    grab->ToggleScaling(true);
    const ExpectedChecks checks{"pose", "pointerPos1"};
    for (const bool both : {false, true}) {
        Spread(200);
        headset->SetButton(kLeft.gripButton, true);
        headset->SetButton(kRight.gripButton, both);
        headset->LoseTracker(kLeft.tracker);
        Frame();
        EXPECT_FALSE(grab->Engaged());
        GripBoth(false);
    }
    EXPECT_TRUE(IsNear(ic->GetMatrix(), UprightRoom()));
}

TEST_F(AirGrabNavigation, BareHandsDragWithoutTapsOrABundle) {
    using QoGestureFactory::Gesture3DPoseDrag;
    const TestDevice holo = ReadyHololens();
    const auto device = QoSUIAirGrabVirtualDevice::Create(Gesture3DPoseDrag::FromArm(holo.handle, QoHandId::Left),
                                                          Gesture3DPoseDrag::FromArm(holo.handle, QoHandId::Right),
                                                          nullptr, nullptr, holo.handle, bundle, avatar.model, ic);
    Start(QoSUIAirGrabBehaviour::Create(device, ic, nullptr));
    holo->SetTracker(kLeft.tracker, PoseAt(-100, 0, 0));
    holo->SetTracker(kRight.tracker, PoseAt(100, 0, 0));
    holo->SetButton(kRight.triggerButton, true);
    Frame();
    holo->SetTracker(kRight.tracker, PoseAt(130, 0, 0));
    Frame(kSettle);
    EXPECT_TRUE(IsNear(Position(), {-30, 0, 0}));

    holo->SetButton(kLeft.triggerButton, true);
    Frame();
    holo->SetTracker(kRight.tracker, PoseAt(500, 0, 0));
    Frame();
    // The hands went from 230 to 600 apart, but the behaviour was created with a null bundle, so
    // the model keeps its pose.
    EXPECT_TRUE(IsNear(bundle->ModelPose(), {}));
}

} // namespace
