/*
 * Drives the avatar's render model through a simulated headset and checks what then stands in the
 * scene. Tests move or lose trackers, touch pads or set looks, call Step() where the change has to
 * be taken over, and read the result either from the model's own answers or from the parts, texts
 * and boxes found under the scene. Rooms and hands start at the fixture's default places, with the
 * hands at X = -200 and 200.
 */
#include "avatars/QoAvatarRenderModel.h"

#include "core/entities/QoSUIController.h"
#include "support/Checks.h"
#include "support/Pictures.h"
#include "support/RecordedErrors.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"

namespace {

using namespace QoAvatar;

constexpr QoAtomicID kStylusTracker = 5;

// Two tracker ids carry the stylus name: the right hand's and kStylusTracker. The tests give the
// second one a pose themselves when the stylus is to appear.
TestDevice HeadsetWithStylus() {
    QoHeadsetSpec spec = QoHeadsetSpec::Opaque();
    spec.foreignTrackers = {{QoHeadsetIDs::kRight.tracker, "logitech_stylus"}, {kStylusTracker, "logitech_stylus"}};
    return ReadyHeadset(spec);
}

// Stickers are the only parts counted here: whatever is shown without a texture is dropped.
std::vector<Shown> StickersOf(const TestAvatar& iAvatar) {
    std::vector<Shown> shown = ShownUnder(*iAvatar.scene);
    std::erase_if(shown, [](const Shown& iShown) { return !iShown.texture; });
    return shown;
}

TEST(AvatarRenderModel, DrawsTheHandsButNotTheUsersOwnHeadset) {
    TestAvatar avatar;
    const KryBoundingBox drawn = avatar.scene->ComputeBoundingBox();
    EXPECT_LT(drawn.GetMin().x, -200);
    EXPECT_GT(drawn.GetMax().x, 200);
    // The head is at a height of 1700, so a top below 1300 shows that the headset is left out of
    // the drawing.
    EXPECT_LT(drawn.GetMax().y, 1300);
    // The ray passes close to the right hand and must hit nothing, since the avatar is not to get
    // in the way of picking.
    EXPECT_EQ(PickAlong(*avatar.scene, {200, 1195, -1000}, kAxisZ).GetPathCount(), 0);
    // The undrawn headset still has bounds, which other code can measure against.
    EXPECT_TRUE(IsNear(avatar->BoundingSphere(HMD)->GetCenter(), {0, 1700, 0}, 50));

    avatar->Display(false);
    EXPECT_TRUE(ShownUnder(*avatar.scene).empty());
    avatar->Display(true);
    // Dropping the model must take its parts out of the scene, too. This is why the avatar is not
    // const here.
    avatar.model.Reset();
    EXPECT_TRUE(ShownUnder(*avatar.scene).empty());
}

TEST(AvatarRenderModel, ALostHandIsHiddenKeepsItsAimAndComesBack) {
    const TestAvatar avatar;
    avatar->Laser(HandRight, PoseAt(0, 0, -900), {});
    avatar.Move(HandRight, PoseAt(1, 2, 3));
    const QoTrackedObjectRenderRep& hand = avatar.Rep(HandRight);
    ASSERT_TRUE(hand.Laser());

    avatar.Lose(HandRight);
    EXPECT_FALSE(hand.Display());
    // The laser goes with the hand, and there is no tracked pose any more, but the aim still gives
    // the last place, (1, 2, 3).
    EXPECT_FALSE(hand.Laser());
    EXPECT_FALSE(avatar->TrackedPose(HandRight));
    EXPECT_TRUE(IsNear(*avatar->Aim(HandRight), PoseAt(1, 2, 3)));

    avatar.Move(HandRight, PoseAt(4, 5, 6));
    // The hand comes back as the same object, so a reference taken before the loss stays good.
    EXPECT_EQ(&avatar.Rep(HandRight), &hand);
    EXPECT_TRUE(hand.Display());
}

TEST(AvatarRenderModel, ALaserRunsFromTheHandAndCanBeFrozenToIt) {
    const TestAvatar avatar;
    const QoTrackedObjectRenderRep& hand = avatar.Rep(HandLeft);
    avatar->Laser(HandLeft, PoseAt(0, 0, -900), {4.0, 255, 0, 0, 255, QoCollabVisibility::Everybody});
    avatar.Move(HandLeft, PoseAt(0, 0, -100));
    const auto shown = ShownUnder(*avatar.scene);
    // The beam is found by its pure red, which has to differ from the colours of the other parts.
    const auto beam = std::ranges::find(shown, KryColor{255, 0, 0}, &Shown::color);
    ASSERT_NE(beam, shown.end());
    // A width of 4 gives 2 to each side, and the beam spans from the hand at Z = -100 to the given
    // end at -900.
    EXPECT_TRUE(IsNear(beam->worldBox.GetMin(), {-2, -2, -900}, 0.5));
    EXPECT_TRUE(IsNear(beam->worldBox.GetMax(), {2, 2, -100}, 0.5));

    avatar->FreezeLaser(HandLeft);
    avatar.Move(HandLeft, PoseAt(50, 0, -100));
    // Freezing without a length keeps the present one. The beam was 800 long, so a hand at (50, 0,
    // -100) puts the end at (50, 0, -900).
    EXPECT_TRUE(IsNear(hand.Laser()->End(), {50, 0, -900}));

    avatar->FreezeLaser(HandLeft, 300);
    avatar.Move(HandLeft, PoseAt(70, 0, 0));
    // With a length the old end no longer matters: 300 ahead of a hand at (70, 0, 0) is (70, 0,
    // -300).
    EXPECT_TRUE(IsNear(hand.Laser()->End(), {70, 0, -300}));

    avatar->ResetLaser(HandLeft);
    avatar->Step();
    EXPECT_FALSE(hand.Laser());
}

TEST(AvatarRenderModel, AControllerAimsLasersAndFreezesThemWhereItsDevicePointsIt) {
    const TestAvatar avatar;
    // Ahead of the grip and tilted down, as a wand's tip is; turned, so that composing in either order shows.
    const KryMathTransformation handFromAim = PoseAt(0, -20, -60) * KryMathTransformation::Rotation(-0.5, kAxisX);
    avatar.headset->SetControllerAim(SystemType::Lighthouse, handFromAim);
    const KryMathTransformation roomFromHand =
        PoseAt(100, 1000, -300) * KryMathTransformation::Rotation(KryPI / 2, kAxisY);
    avatar->Laser(HandRight, PoseAt(0, 0, -900), {4.0, 255, 0, 0, 255, QoCollabVisibility::Everybody});
    avatar.Move(HandRight, roomFromHand);

    EXPECT_TRUE(IsNear(*avatar->AimLocal(HandRight), handFromAim));
    // The aim is given relative to the hand, so it is multiplied on the right. The hand's quarter
    // turn makes the swapped product differ.
    EXPECT_TRUE(IsNear(*avatar->Aim(HandRight), roomFromHand * handFromAim));
    EXPECT_TRUE(IsNear(*avatar->Aim(HMD), *avatar->TrackedPose(HMD))) << "a headset has no controller's aim";
    const QoTrackedObjectRenderRep& hand = avatar.Rep(HandRight);
    ASSERT_TRUE(hand.Laser());
    EXPECT_TRUE(IsNear(hand.Laser()->Start(), (roomFromHand * handFromAim).GetOrigin()));

    avatar->FreezeLaser(HandRight, 300);
    // A turn about another axis shows that the frozen end follows the hand's rotation as well as
    // its place.
    const KryMathTransformation roomFromMovedHand = PoseAt(0, 1200, 0) * KryMathTransformation::Rotation(1.0, kAxisZ);
    avatar.Move(HandRight, roomFromMovedHand);
    // The 300 are measured along the aim's own -Z, from the aim's origin and not from the grip.
    EXPECT_TRUE(IsNear(hand.Laser()->End(), roomFromMovedHand * handFromAim * KryMathPoint(0, 0, -300)));
}

TEST(AvatarRenderModel, ALaserForPeersOrWithoutALookIsNotDrawn) {
    const TestAvatar avatar;
    avatar->Laser(HandRight, {}, {2.0, 0, 0, 0, 255, QoCollabVisibility::PeersOnly});
    // This hand was never given a laser, so freezing it leaves a length with no width or colour to
    // draw.
    avatar->FreezeLaser(HandLeft, 100);
    // Opened just before Step(), because that is where the check fails; the two calls above must
    // pass without one.
    const ExpectedChecks checks{"Internal error"};
    avatar->Step();
    EXPECT_FALSE(avatar.Rep(HandRight).Laser());
    EXPECT_FALSE(avatar.Rep(HandLeft).Laser());
}

TEST(AvatarRenderModel, AnExtraTrackerIsLabelledInOneStepAndPosedInTheNext) {
    const TestAvatar avatar;
    avatar.headset->SetTracker(100, PoseAt(7, 8, 9));
    avatar->Step();
    const auto tracker = avatar->RenderRep()->GenericTrackedObjects().at(100);
    // The label counts the extra trackers from 1 and is not the id, which is 100.
    EXPECT_EQ(tracker->Info(), "1");
    // The first step only creates and labels the tracker. It is shown and posed by the second.
    EXPECT_FALSE(tracker->Display());

    avatar->Step();
    EXPECT_EQ(TextsUnder(*avatar.scene), std::vector<std::string>{"1"});
    EXPECT_TRUE(IsNear(tracker->Pose(), PoseAt(7, 8, 9)));

    avatar.headset->LoseTracker(100);
    avatar->Step();
    EXPECT_FALSE(tracker->Display());
}

TEST(AvatarRenderModel, TheFeedbackMarkFollowsAThumbThatIsOffBothAxes) {
    const TestAvatar avatar;
    // Steps after each touch, because the mark is updated there.
    const auto markAt = [&](double iX, double iY) {
        avatar.headset.TouchPad(QoHandId::Left, iX, iY);
        avatar->Step();
        return avatar.Rep(HandLeft).FeedbackMark();
    };
    KryMathTransformation pad;
    KryMathTransformation world;
    float width = 0;
    float height = 0;
    ASSERT_TRUE(avatar->GetComponentPosition(QoAtomicType::ANALOG, 10, pad, world, width, height));
    // The pad's pose is relative to the hand, so the left hand's pose goes in front of it.
    EXPECT_TRUE(IsNear(world, PoseAt(-200, 1200, -300) * pad));

    // Touch values run from the centre to the edge, so they scale half the pad: x = 1 gives width
    // / 2, and y = -0.5 gives -height / 4.
    EXPECT_TRUE(IsNear(*markAt(1, -0.5), pad * PoseAt(width / 2, -height / 4, 0)));
    EXPECT_FALSE(avatar.Rep(HandRight).FeedbackMark());
    // An offset of exactly 0.01 still counts as on the axis, however far the other one is. Both
    // have to exceed it, in either direction, as 0.0101 and -0.0101 do.
    EXPECT_FALSE(markAt(0.01, 1));
    EXPECT_TRUE(markAt(0.0101, -0.0101));

    avatar->DisplayAnalogFeedback(false, HandLeft);
    EXPECT_FALSE(markAt(1, 1));
}

TEST(AvatarRenderModel, AStylusTakesOverTheRightHandsComponents) {
    const TestAvatar avatar(HeadsetWithStylus());
    KryMathTransformation local;
    KryMathTransformation world;
    float extent = 0;
    // Without a pose for the stylus there is no answer for component 0. The same variable takes
    // width and height, as neither is read.
    EXPECT_FALSE(avatar->GetComponentPosition(QoAtomicType::ANALOG, 0, local, world, extent, extent));

    avatar.headset->SetTracker(kStylusTracker, PoseAt(5, 0, 0));
    ASSERT_TRUE(avatar->GetComponentPosition(QoAtomicType::ANALOG, 0, local, world, extent, extent));
    EXPECT_TRUE(IsNear(world, PoseAt(5, 0, 0) * local));
    // The component was found without a step since the tracker appeared, while the stylus itself
    // is not shown yet.
    EXPECT_FALSE(avatar.Rep(Stylus).Display());
}

TEST(AvatarRenderModel, AStylusWithoutARightHandShowsNoFeedbackMark) {
    const TestAvatar avatar(HeadsetWithStylus());
    avatar.headset->SetTracker(kStylusTracker, {});
    // The touch comes from the right controller, yet the mark is expected on the stylus.
    avatar.headset.TouchPad(QoHandId::Right, 1, 1);
    avatar->Step();
    ASSERT_TRUE(avatar.Rep(Stylus).FeedbackMark());

    avatar.Lose(HandRight);
    // The stylus is still tracked; losing the right hand alone removes the mark.
    EXPECT_FALSE(avatar.Rep(Stylus).FeedbackMark());
}

TEST(AvatarRenderModel, AlphaLookAndHiddenControllersLastOverSteps) {
    const TestAvatar avatar;
    avatar->Look(HandRight, Look::Acting);
    avatar->DisplayController(false, HandLeft);
    avatar->Alpha(100);
    avatar->Step();

    EXPECT_EQ(avatar.Rep(HandRight).Look(), Look::Acting);
    const auto shown = ShownUnder(*avatar.scene);
    // Without this the loop below would pass on an empty scene.
    ASSERT_FALSE(shown.empty());
    for (const Shown& part : shown) {
        EXPECT_EQ(part.color.alpha, 100);
        // The left hand was at negative X, so a part centred there would be one of the hidden
        // controller.
        EXPECT_GT(part.worldBox.GetCenter().x, 0);
    }
}

TEST(AvatarRenderModel, LabelsAndTooltipsComeAndGo) {
    const TestAvatar avatar;
    avatar->Info(HandLeft, "Old");
    // A second text replaces the first, so "Old" must not be among the texts found.
    avatar->Info(HandLeft, "Pat");
    avatar->UpdateTooltip(HandRight, kGripItem, "Air grab");
    EXPECT_EQ(TextsUnder(*avatar.scene), (std::vector<std::string>{"Air grab", "Pat"}));

    avatar->ResetInfo(HandLeft);
    // An empty text removes the tooltip.
    avatar->UpdateTooltip(HandRight, kGripItem, "");
    EXPECT_TRUE(TextsUnder(*avatar.scene).empty());
}

TEST(AvatarRenderModel, StickersShareAControlSideBySide) {
    InstallPicture("textures/Turn.png");
    const TestAvatar avatar;
    avatar.Move(HandRight, {});
    // The second round sets the same slots again and must replace the stickers instead of piling
    // them up: two are counted below, not four.
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (const int slot : {0, 1})
            avatar->Texture(HandRight, Location::PadButton, "Turn", slot, 2, false, 0.04);
    }
    // Neither of these adds a sticker: the first has no picture, and the second reaches an
    // existing picture by a path where a plain name is wanted.
    avatar->Texture(HandRight, Location::MenuButton, "Missing", 0, 1, false, 0.03);
    avatar->Texture(HandRight, Location::GripButton, "../textures/Turn", 0, 1, false, 0.03);

    const auto stickers = StickersOf(avatar);
    ASSERT_EQ(stickers.size(), 2u);
    EXPECT_TRUE(IsNear(stickers[0].worldBox.GetCenter(), {-10, 6, 49}, 1));
    EXPECT_TRUE(IsNear(stickers[1].worldBox.GetCenter(), {10, 6, 49}, 1));
    double x = 0;
    double y = 0;
    avatar->GetStickerPose(HandRight, 0, 2, false, x, y);
    // Slot 0 of 2 sits at -0.5, halfway to the left, which fits its centre at X = -10 and that of
    // its neighbour at 10.
    EXPECT_EQ(x, -0.5);

    // Clears one slot and leaves the neighbour on the same control.
    avatar->ResetTexture(HandRight, Location::PadButton, 0);
    EXPECT_EQ(StickersOf(avatar).size(), 1u);
    avatar->ResetTextures(HandRight);
    EXPECT_TRUE(StickersOf(avatar).empty());
}

TEST(AvatarRenderModel, AStickerWhosePictureIsRefusedIsToldWithItsPathAndIsNoFailedCheck) {
    InstallPicture("textures/Turn.png");
    // The file exists under a fitting name but holds plain text, so it is found and then fails to
    // be read.
    const std::string broken = WriteTestFile("resources/graphic/textures/Broken.png", "no picture").string();
    const TestAvatar avatar;
    avatar.Move(HandRight, {});
    // Collects failed checks without expecting any, so the test can show that a bad picture is
    // reported as an error only.
    const CapturedChecks checks;
    avatar->Texture(HandRight, Location::PadButton, "Broken", 0, 1, false, 0.04);

    EXPECT_THAT(checks.Texts(), testing::IsEmpty());
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].key, QoSUIErrorKey::kPictureFile);
    EXPECT_THAT(errors[0].diagnostic,
                testing::AllOf(testing::HasSubstr(broken), testing::HasSubstr("it is no PNG, JPEG or BMP picture")));
}

TEST(AvatarRenderModel, APulledTriggerMovesAndReturns) {
    const TestAvatar avatar;
    // Takes the pose of each shown part, so a movement anywhere in the avatar shows up as a
    // difference.
    const auto poses = [&] {
        std::vector<KryMathTransformation> all;
        for (const Shown& part : ShownUnder(*avatar.scene))
            all.push_back(part.worldFromLocal);
        return all;
    };
    const auto atRest = poses();
    avatar->UpdateButtonState(HandRight, kTriggerItem, true, 0.5);
    EXPECT_NE(poses(), atRest);
    avatar->UpdateButtonState(HandRight, kTriggerItem, false, 0.0);
    // A press for no role must move nothing, so the poses still equal those at rest.
    avatar->UpdateButtonState(RoleUndef, kSystemItem, true, 0.0);
    EXPECT_EQ(poses(), atRest);
}

TEST(AvatarRenderModel, AControllersOwnMeshReplacesTheBuiltInShapeWhileItCanBeRead) {
    TestAvatar avatar;
    avatar.room.AddControllers();
    // Sets the right controller's mesh only, applies both controllers, and returns the size that
    // results.
    const auto radiusWith = [&](const std::string& iMesh) {
        avatar.room.rightController->SetComponentMesh(iMesh, QoSUIController::kEveryComponentType);
        avatar->UpdateRenderModelMesh(avatar.room.leftController, avatar.room.rightController);
        return avatar->BoundingSphere(HandRight)->GetRadius();
    };
    const double builtIn = radiusWith("");
    // The box is 2000 long, so its bounding sphere has a radius of at least 1000.
    EXPECT_GT(radiusWith(WriteTestFile("pole.wvr", "wvr 1\nbox 0 0 0 1 1 2000\n")), 999);
    // The left hand got no mesh and keeps the built-in size, which is the same for both hands.
    EXPECT_EQ(avatar->BoundingSphere(HandLeft)->GetRadius(), builtIn);
    const std::string broken = WriteTestFile("broken.wvr", "?").string();
    EXPECT_EQ(radiusWith(broken), builtIn);
    // The user is told, in words that name the file; it is no failed check.
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].key, QoSUIErrorKey::kModelFile);
    EXPECT_THAT(errors[0].request + errors[0].diagnostic, testing::HasSubstr(broken + ", line 1"));
}

TEST(AvatarRenderModel, ReportsBadArguments) {
    const TestAvatar avatar;
    // Listed in the order of the calls below, one for each.
    const ExpectedChecks checks{"iRole != QoAvatar::RoleUndef",
                                "iSide != QoAvatar::RoleUndef",
                                "iMM > 0.",
                                "iComponentType != QoAtomicType::INVALID",
                                "iRole!=QoAvatar::RoleUndef",
                                "iModel.Get()"};
    EXPECT_FALSE(avatar->TrackedPose(RoleUndef));
    avatar->Laser(RoleUndef, {}, {});
    avatar->FreezeLaser(HandLeft, 0);
    KryMathTransformation pose;
    float extent = 0;
    EXPECT_FALSE(avatar->GetComponentPosition(QoAtomicType::INVALID, 0, pose, pose, extent, extent));
    // No role has a button 16, so this fails on the role and not on the type.
    EXPECT_FALSE(avatar->GetComponentPosition(QoAtomicType::BUTTON, 16, pose, pose, extent, extent));
    EXPECT_FALSE(QoAvatarRenderModel::Create(nullptr));
}

} // namespace
