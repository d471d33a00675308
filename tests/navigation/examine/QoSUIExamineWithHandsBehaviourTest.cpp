/*
 * Drives the two-handed examine behaviour with a simulated headset and compares where the scene
 * ends up in the room with the hand movements that should have put it there. The fixture ties a
 * button to each hand through a navigation mode and the device mappings, then builds and activates
 * the behaviour. A test presses with Grab, moves with MoveHands and reads the result through Scene
 * and Grabs. Input and poses take effect when the behaviour is stepped, so the number of steps
 * between two changes is part of what a test checks.
 */
#include "navigation/examine/QoSUIExamineWithHandsBehaviour.h"
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationMode.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"
#include "support/UpdateCounter.h"

namespace {

using QoAvatar::HandLeft;
using QoAvatar::HandRight;
using QoAvatar::Look;
using Transformation = KryMathTransformation;

// The hands lie 200 apart along X with their midpoint at x = 0, so moving each outwards by 10
// gives a distance of 220 and a ratio of 1.1.
constexpr KryMathPoint kRightAtRest(100, 1200, -300);
constexpr KryMathPoint kLeftAtRest(-100, 1200, -300);

/// Bare hands, 200 apart, over a wide floor. The room's frame is the scene's, to begin with.
class ExamineWithHands : public testing::Test {
protected:
    // The mode and both mappings must be in place before Build, which resolves the buttons from
    // them. The hands are put at rest after activation, so every test starts from a step with
    // known poses.
    ExamineWithHands() {
        SetMode(avatar.room.rightHand.Get(), avatar.room.leftHand.Get());
        mappings->AddButtonMapping({"Vive.bTrigger_1", "RightExamineActivation"});
        mappings->AddButtonMapping({"Vive.bTrigger_2", "LeftExamineActivation"});
        examine = Build();
        examine->Activate();
        MoveHands(kRightAtRest, kLeftAtRest);
    }

    // Replaces the "Examine" mode, so a test can describe a different pair of hands and call Build
    // again. The name of a transform is also the name its button mapping uses, which is how a
    // button finds its hand. The state attribute tells the right side from the left.
    void SetMode(QoSUIPositionedElement* iRight, QoSUIPositionedElement* iLeft,
                 const char* iLeftState = "LeftActivation") {
        const auto mode = modes["Examine"] = qoMake<QoSUINavigationMode>("Examine", true);
        const auto add = [&](const char* iName, QoSUIPositionedElement* iHand, const char* iState) {
            const auto transform = qoMake<QoSUINavigationExamine>(iName);
            transform->SetHandElement(iHand);
            transform->AddAttribute(QoSUINavigationTransform::kStateAttribute, iState);
            mode->AddTransform(transform);
        };
        add("RightExamineActivation", iRight, "RightActivation");
        add("LeftExamineActivation", iLeft, iLeftState);
    }

    QoUnknownPtr<QoSUIExamineWithHandsBehaviour> Build() const {
        return QoSUIExamineWithHandsBehaviour::Create(avatar.model, ic, avatar.renderTarget, modes,
                                                      {avatar.headset.handle}, mappings);
    }

    // These are the headset's own identifiers for the buttons that the constructor maps by name.
    static QoAtomicID PinchOf(QoAvatar::Role iHand) {
        return (iHand == HandRight ? QoHeadsetIDs::kRight : QoHeadsetIDs::kLeft).triggerButton;
    }

    void Frames(int iCount) const {
        for (int frame = 0; frame < iCount; ++frame) {
            avatar.headset->Feed({});
            examine->Step(16);
        }
    }

    // Two steps are enough for a headset press to become a grab, whereas a release in LetGo takes
    // effect at the next step.
    void Grab(QoAvatar::Role iHand) const {
        avatar.headset->SetButton(PinchOf(iHand), true);
        Frames(2);
    }

    void LetGo(QoAvatar::Role iHand) const {
        avatar.headset->SetButton(PinchOf(iHand), false);
        examine->Step(16);
    }

    /// In the room, in one step.
    void MoveHands(const KryMathPoint& iRight, const KryMathPoint& iLeft = kLeftAtRest) const {
        // Both hands are placed before the single step, so the behaviour sees the whole
        // displacement at once. The limits on what it follows apply per step, and splitting a move
        // over two steps would change the outcome.
        avatar.Move(HandRight, Transformation::Translation(iRight.AsVector()));
        avatar.Move(HandLeft, Transformation::Translation(iLeft.AsVector()));
        examine->Step(16);
    }

    // The look tells that a hand is grabbing, not that it has hold of the scene: a hand that found
    // nothing to grip looks the same.
    bool Grabs(QoAvatar::Role iHand) const { return avatar.Rep(iHand).Look() == Look::Acting; }
    /// The scene as the user finds it in the room.
    Transformation Scene() const { return ic->GetMatrix().Inverse(); }

    // The order of these members matters: the bundle needs the viewer, the avatar needs the
    // bundle, and the context comes from the avatar's room.
    TestViewer viewer;
    /// Picks as in a scenario.
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar{ReadyHeadset(QoHeadsetSpec::Opaque("meta")), bundle};
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    Kry3DRep* const floor = AddBox(viewer.Scene(), {-9000, -100, -9000}, {9000, 0, 9000});
    QoSUINavigationModes modes;
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
    QoUnknownPtr<QoSUIExamineWithHandsBehaviour> examine;
};

} // namespace

TEST_F(ExamineWithHands, OneHandDragsTheSceneWhichThenStaysStill) {
    const UpdateCounter updates(ic);
    Grab(HandRight);
    EXPECT_TRUE(Grabs(HandRight) && !Grabs(HandLeft));
    MoveHands(kRightAtRest + kAxisX * 20.0);
    // Further steps with a resting hand must not add the 20 again.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(IsNear(Scene(), PoseAt(20, 0, 0)));
        Frames(1);
    }

    LetGo(HandRight);
    MoveHands(kRightAtRest);
    EXPECT_FALSE(Grabs(HandRight));
    EXPECT_TRUE(IsNear(Scene(), PoseAt(20, 0, 0)));
    EXPECT_EQ(updates.Count(), 0);
}

TEST_F(ExamineWithHands, AJumpOfTheHandOnlyMovesTheGrip) {
    Grab(HandLeft);
    // A step of 31 is too long to follow, but the grip is taken anew where the hand arrives. The
    // next step goes from 31 to 61, and its 30 is followed in full, so the scene ends at 30 rather
    // than 61.
    MoveHands(kRightAtRest, kLeftAtRest + kAxisY * 31.0);
    EXPECT_TRUE(IsNear(Scene(), {}));
    MoveHands(kRightAtRest, kLeftAtRest + kAxisY * 61.0);
    EXPECT_TRUE(IsNear(Scene(), PoseAt(0, 30, 0)));
}

TEST_F(ExamineWithHands, OneHandGripsNothingUnlessTheSceneLiesBeyondItAtTheGrab) {
    AddCube(viewer.Scene(), {50, 1450, -150}, 40); // between the head and the hand
    // With the floor hidden, the cube is all there is to pick, and it lies on the near side of the
    // hand. Showing the floor again before the move proves that the choice was made at the grab
    // and is not repeated while the hand drags.
    floor->SetShowMode(KryRep::kHidden);
    Grab(HandRight);
    floor->SetShowMode(KryRep::kShown);
    MoveHands(kRightAtRest + kAxisX * 20.0);
    EXPECT_TRUE(Grabs(HandRight));
    EXPECT_TRUE(IsNear(Scene(), {}));
}

TEST_F(ExamineWithHands, SpreadingTwoHandsEnlargesTheSceneWhichThenStaysStill) {
    Grab(HandRight);
    Grab(HandLeft);
    EXPECT_TRUE(Grabs(HandRight) && Grabs(HandLeft));
    MoveHands(kRightAtRest + kAxisX * 10.0, kLeftAtRest - kAxisX * 10.0);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(ic->GetInvInteractionContextScale(), 1.1, 1e-9);
        // The hands spread evenly, yet the scene grows about the place where the right hand was
        // before the step. The other two-handed test expects the same pivot although the left hand
        // grabs first there.
        EXPECT_TRUE(IsNear(Scene(), Transformation::Scaling(1.1, kRightAtRest)));
        Frames(1);
    }
}

TEST_F(ExamineWithHands, TwoHandsFollowOnlyWhatHandsCanDoInOneStep) {
    const auto turn = [](double iAngle) {
        return Transformation::Rotation(iAngle, kAxisY, KryMidpoint(kRightAtRest, kLeftAtRest));
    };
    const auto spread = [](double iRatio) {
        return Transformation::Scaling(iRatio, KryMidpoint(kRightAtRest, kLeftAtRest));
    };
    // Each row gives a motion of both hands and the scene expected from it. The midpoint carries
    // the scene, while turns and changes of size pivot on the right hand's old place. The pairs
    // enclose the limits: a move of 30 or 31, a turn of 0.29 or 0.31 radians, a ratio of 0.81 or
    // 0.79. A step beyond a limit is dropped whole: "burst" loses its permitted move of 10 along
    // with its ratio of 1.21. "join" brings the hands to one point, where they have no direction
    // left.
    const struct {
        const char* name;
        Transformation hands, scene;
    } cases[] = {{"move", PoseAt(0, 30, 0), PoseAt(0, 30, 0)},
                 {"jump", PoseAt(0, 31, 0), {}},
                 {"turn", turn(0.29), Transformation::Rotation(0.29, kAxisY, kRightAtRest)},
                 {"spin", turn(0.31), {}},
                 {"swap", Transformation::Frame({}, -kAxisX, kAxisY, kAxisZ), {}},
                 {"narrow", spread(0.81), Transformation::Scaling(0.81, kRightAtRest)},
                 {"clap", spread(0.79), {}},
                 {"burst", PoseAt(0, 10, 0) * spread(1.21), {}},
                 {"join", spread(0.0), {}}};
    for (const auto& [name, hands, scene] : cases) {
        Grab(HandLeft);
        Grab(HandRight);
        MoveHands(hands * kRightAtRest, hands * kLeftAtRest);
        // One more step at the same place shows that a refused motion is not made up for later.
        Frames(1);
        EXPECT_TRUE(IsNear(Scene(), scene)) << name;
        LetGo(HandLeft);
        LetGo(HandRight);
        // The scene is reset and the hands return after both have let go, so the way back drags
        // nothing and the next row starts afresh.
        ic->SetMatrix({});
        MoveHands(kRightAtRest);
    }
}

TEST_F(ExamineWithHands, TheHandThatKeepsHoldingGoesOnDragging) {
    Grab(HandRight);
    Grab(HandLeft);
    LetGo(HandRight);
    EXPECT_TRUE(!Grabs(HandRight) && Grabs(HandLeft));
    // Both hands move, but the scene follows the 20 of the left and ignores the 5 of the right,
    // which has let go.
    MoveHands(kRightAtRest + kAxisX * 5.0, kLeftAtRest + kAxisZ * 20.0);
    EXPECT_TRUE(IsNear(Scene(), PoseAt(0, 0, 20)));

    Grab(HandRight);
    // This release gets no step of its own, so both hands let go within the one step that LetGo
    // runs.
    avatar.headset->SetButton(PinchOf(HandLeft), false);
    LetGo(HandRight);
    EXPECT_FALSE(Grabs(HandRight) || Grabs(HandLeft));
}

// Pressed steps add up across releases until the fifth makes a grab, and the count then starts
// again: presses 5 and 10 grab, while 6 to 9 do not.
TEST_F(ExamineWithHands, AGrabTakesFivePressedUpdatesWhichNeedNotBeInARow) {
    const TestDevice gamepad = ReadyGamepad();
    constexpr QoAtomicID kButton = 0;
    examine = QoSUIExamineWithHandsBehaviour::Create(avatar.model, ic, avatar.renderTarget, HandRight, HandLeft,
                                                     {gamepad.handle, QoAtomicType::BUTTON, kButton},
                                                     {avatar.headset.handle, QoAtomicType::BUTTON, PinchOf(HandLeft)});
    examine->Activate();
    Frames(1);
    for (int press = 1; press <= 10; ++press) {
        gamepad->SetButton(kButton, true);
        Frames(1);
        EXPECT_EQ(Grabs(HandRight), press % 5 == 0) << press;
        gamepad->SetButton(kButton, false);
        Frames(1);
    }
}

TEST_F(ExamineWithHands, AHandFarFromTheScenesOriginCannotGrab) {
    // The hand's distance from the scene's origin, multiplied by the scale of the matrix,
    // separates the rows. The products are about 3901 and 3539 for the two that grab, and 4091 and
    // 4964 for the two that do not. Distance alone would not do: in the scene the third hand is
    // 2482 away and is refused, while the fourth is 7077 away and grabs.
    const struct {
        Transformation sceneFromRoom;
        bool grabs;
    } cases[] = {{PoseAt(3600, 0, 0), true},
                 {PoseAt(3800, 0, 0), false},
                 {Transformation::Scaling(2.0), false},
                 {PoseAt(7000, 0, 0) * Transformation::Scaling(0.5), true}};
    for (const auto& [sceneFromRoom, grabs] : cases) {
        ic->SetMatrix(sceneFromRoom);
        Frames(1);
        Grab(HandRight);
        EXPECT_EQ(Grabs(HandRight), grabs) << sceneFromRoom;
        LetGo(HandRight);
    }
}

TEST_F(ExamineWithHands, AGrabEndsWithTheTrackingTheBehaviourOrTheAvatar) {
    Grab(HandRight);
    avatar.Lose(HandRight);
    avatar.Lose(HandLeft);
    // The button is still down here, so it is the loss of tracking that ends the grab.
    Frames(1);
    EXPECT_FALSE(Grabs(HandRight));

    LetGo(HandRight);
    MoveHands(kRightAtRest);
    Grab(HandRight);
    // Activating an active behaviour succeeds and leaves the grab in progress alone. Deactivating
    // twice succeeds as well.
    EXPECT_EQ(examine->Activate(), S_OK);
    ASSERT_TRUE(Grabs(HandRight));
    EXPECT_EQ(examine->Deactivate(), S_OK);
    EXPECT_EQ(examine->Deactivate(), S_OK);
    EXPECT_FALSE(Grabs(HandRight));
    MoveHands(kRightAtRest + kAxisX * 20.0);

    examine->Activate();
    // The behaviour goes on being stepped with the button down after the fixture has given up its
    // avatar model, and the scene must stay put.
    avatar.model.Reset();
    Frames(3);
    EXPECT_TRUE(IsNear(Scene(), {}));
}

TEST_F(ExamineWithHands, RefusesAModeThatDoesNotGiveTwoHands) {
    QoSUIPositionedElement* const right = avatar.room.rightHand.Get();
    // Build must return nothing for each row and report exactly these checks in this order. The
    // rows are a missing hand, two transforms for the right side, an element that is not a hand,
    // and one hand used for both sides.
    const struct {
        QoSUIPositionedElement* left;
        const char* leftState;
        std::vector<std::string> reports;
    } cases[] = {{nullptr, "LeftActivation", {"elem.Get()", "!!conf"}},
                 {avatar.room.leftHand.Get(), "RightActivation", {"transformLeft!=\"\"", "!!conf"}},
                 {avatar.room.user.Get(), "LeftActivation", {"left!=QoAvatar::RoleUndef"}},
                 {right, "LeftActivation", {"iRight!=iLeft"}}};
    for (const auto& [left, leftState, reports] : cases) {
        SetMode(right, left, leftState);
        // Capturing begins after SetMode, so the texts come from Build alone.
        const CapturedChecks checks;
        EXPECT_FALSE(Build());
        EXPECT_EQ(checks.Texts(), reports);
    }
}

TEST_F(ExamineWithHands, TellsTheUserOfAButtonThatDoesNotExist) {
    mappings = qoMake<QoSUIDeviceMappings>();
    mappings->AddButtonMapping({"Vive.bTrigger_1", "RightExamineActivation"});
    // The right button is valid, so the refusal is due to the left one.
    mappings->AddButtonMapping({"Vive.bMissing", "LeftExamineActivation"});
    const ExpectedChecks expected{"!!conf"};
    EXPECT_FALSE(Build());
    EXPECT_EQ(RecordedErrorKeys(), std::vector<std::string>(2, "InvalidElementInConfERR_0001"));
}
