/*
 * Drives the headset's examine behaviour with a simulated right hand above a small scene and
 * checks the laser, the drags and what other sites see. The fixture's helpers change one input and
 * then step the behaviour, since input takes effect in a step; RecordPointers gathers the
 * announced lasers in a vector that the tests read from the back. Touching the trigger shows the
 * laser, and pressing its button grabs the model or the turntable under it. Activation comes
 * first, so most tests begin with Start.
 */
#include "selection/examine/QoSUISelectExamineBehaviour.h"

#include "TurntableScene.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "selection/CountLasers.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/RenderBundle.h"
#include "support/SelectInteraction.h"

namespace {

using QoHeadsetIDs::kRight;

// Heights give the laser lengths: from 2000 down to the model's top at 910 is 1090, and down to
// the turntable at 710 is 1290.
constexpr double kHandHeight = 2000.0;

/// The right hand above a place, pointing straight down.
constexpr KryMathTransformation Above(double iX, double iY) {
    return PoseAt(iX, iY, kHandHeight);
}

constexpr KryMathTransformation kAboveModel = Above(500, 500);
// The turntable ends at x = 1000, so a laser straight down from x = 3000 passes it by and meets
// just the room's floor.
constexpr KryMathTransformation kAboveNothing = Above(3000, 0);

class SelectExamine : public testing::Test {
protected:
    SelectExamine() {
        QoClock::Set(1000);
        ic->Ambiance(scene.ambiance);
        ic->Turntable(scene.turntable);
        ic->Model(scene.model);
        ic->TurntableHeight(kTurntableHeight);
        scene.ambiance->SetPickMode(1);
        RecordPointers(*examine, pointers);
    }

    // Uses the fixture's one interaction object, so a test that changes that object changes what
    // the next call is given.
    QoUnknownPtr<QoSUISelectExamineBehaviour> Create(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) const {
        return QoSUISelectExamineBehaviour::Create(avatar.model, ic, bundle, {avatar.headset.handle}, iMappings,
                                                   {interaction});
    }

    /// Activates, and shows the laser.
    void Start(const KryMathTransformation& iAim) const {
        // The assertion returns from Start alone; a test goes on after a failed activation, with
        // the failure recorded.
        ASSERT_EQ(examine->Activate(), S_OK);
        // Half a pull is well past the 0.01 from which the trigger counts as touched, and it
        // leaves the button unpressed.
        Trigger(0.5);
        Aim(iAim);
    }

    /// @{
    /// An input, then a step.
    void Aim(const KryMathTransformation& iPose) const {
        avatar.Move(QoAvatar::HandRight, iPose);
        examine->Step(0.0);
    }
    void Trigger(double iValue) const {
        avatar.headset->SetAnalog(kRight.triggerValue, iValue);
        examine->Step(0.0);
    }
    void Button(bool iPressed) const {
        avatar.headset->SetButton(kRight.triggerButton, iPressed);
        examine->Step(0.0);
    }
    /// @}

    void Drag(const KryMathTransformation& iFrom, const KryMathTransformation& iTo) const {
        // The hand gets to its start before the press, so the grab is taken there and the target
        // then follows the movement relative to it.
        Aim(iFrom);
        Button(true);
        Aim(iTo);
        Button(false);
    }

    void ClickAtNothing(QoTicks iDuration) const {
        Aim(kAboveNothing);
        Button(true);
        // The clock moves between press and release without a step, so the click lasts exactly
        // iDuration.
        QoClock::Advance(iDuration);
        Button(false);
    }

    // Needs at least one announced pointer; back() on an empty vector is undefined.
    double LaserLength() const { return pointers.back().origin.DistanceTo(pointers.back().end); }

    // Looks at what the display really shows, whereas the pointers vector tells what the behaviour
    // announced.
    bool IsLaserDrawn() const {
        return std::ranges::any_of(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()),
                                   [](const Shown& iShown) { return iShown.rep->IsAKindOf("QoPointerRep"); });
    }

    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    const TurntableScene scene{viewer.Scene()};
    /// Beside the turntable in the ambiance: a floor below everything, which no laser reaches within 5000.
    Kry3DRep* const room = AddBox(*scene.ambiance, {-5000, -5000, -10}, {5000, 5000, 0});
    TestAvatar avatar{ReadyHeadset(), bundle};
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    const QoUnknownPtr<QoSUIInteractionMode> interaction = MapSelectInteraction(avatar, "SelectExamine");
    std::vector<QoPointerInfo> pointers;
    // Declared last because Create uses the members above, and so that it is destroyed first: its
    // pointer handler holds a reference to the vector before it.
    QoUnknownPtr<QoSUISelectExamineBehaviour> examine = Create(avatar.mappings);
};

TEST_F(SelectExamine, IsNotCreatedFromAnInteractionThatDoesNotResolve) {
    // Four refusals yield five reports, so at least one of them reports more than once.
    const ExpectedChecks checks{"!!conf", "side!=QoAvatar::RoleUndef", "aimName!=\"\"", "!!conf", "!!conf"};
    const auto misspelt = qoMake<QoSUIDeviceMappings>();
    misspelt->AddAnalogMapping({.analog = "Vive.aNothing", .action = "Hover"});
    misspelt->AddButtonMapping({.button = "Nobody.bTrigger_1", .action = "Press"});
    EXPECT_FALSE(Create(misspelt));

    interaction->SetAxisElement(avatar.room.leftEye);
    EXPECT_FALSE(Create(avatar.mappings));
    interaction->SetAxisElement(nullptr);
    // The changes add up: the axis element is still null when the type is changed next.
    EXPECT_FALSE(Create(avatar.mappings));
    interaction->SetType("Select");
    EXPECT_FALSE(Create(avatar.mappings));

    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 5U);
    EXPECT_NE((errors[0].request + errors[0].diagnostic).find("QoSUISelectExamineBehaviour"), std::string::npos);
    EXPECT_EQ(errors[4].key, QoSUIErrorKey::kIncompleteInteraction);
}

TEST_F(SelectExamine, SetsNothingUpWithoutAnAmbiance) {
    ic->Ambiance(nullptr);
    {
        const ExpectedChecks checks{"m_IC->Ambiance()"};
        EXPECT_EQ(examine->Activate(), E_FAIL);
    }
    EXPECT_FALSE(examine->IsActivated());
    EXPECT_EQ(CountLasers(*viewer.DisplayViewpoint(0).GetBag()), 0);
    // Set while the behaviour is inactive and without a step. Had the failed activation left its
    // listener behind, the later activation would start with a touched trigger and show a laser.
    avatar.headset->SetAnalog(kRight.triggerValue, 0.5);

    ic->Ambiance(scene.ambiance);
    ASSERT_EQ(examine->Activate(), S_OK);
    examine->Step(0.0);
    EXPECT_TRUE(pointers.empty()) << "the failed activation did not listen to the trigger";
}

TEST_F(SelectExamine, ShowsItsLaserWhileTheTriggerIsTouchedAndTheHandTracked) {
    ASSERT_EQ(examine->Activate(), S_OK);
    // The left trigger is fully pulled throughout, yet must not light the right hand's laser.
    avatar.headset->SetAnalog(QoHeadsetIDs::kLeft.triggerValue, 1.0);
    // The limit is exclusive and applies to the absolute value: 0.01 and -0.01 count as untouched,
    // 0.0101 and -0.0101 as touched.
    for (const auto& [value, isShown] : {std::pair{0.01, false}, {0.0101, true}, {-0.01, false}, {-0.0101, true}}) {
        Trigger(value);
        EXPECT_EQ(IsLaserDrawn(), isShown) << value;
        // While the laser shows, the room cannot be picked, so the beam passes through it; the
        // ambiance and the turntable stay pickable.
        EXPECT_EQ(room->IsPickable(), !isShown) << value;
        EXPECT_TRUE(scene.ambiance->IsPickable() && scene.turntable->IsPickable()) << value;
    }

    Aim(kAboveModel);
    pointers.clear();
    Aim(kAboveModel);
    // Stepping with an unchanged aim announces nothing.
    EXPECT_TRUE(pointers.empty());

    avatar.Lose(QoAvatar::HandRight);
    examine->Step(0.0);
    examine->Step(0.0);
    EXPECT_FALSE(IsLaserDrawn());
    // Two steps without tracking announce a single empty pointer, which tells listeners once that
    // the laser has gone.
    EXPECT_EQ(pointers, std::vector{QoPointerInfo()});

    Aim(kAboveModel);
    EXPECT_TRUE(IsLaserDrawn());
    // Destroying the behaviour in mid-aim has to clean up as well: the laser goes and the room can
    // be picked again.
    examine.Reset();
    EXPECT_FALSE(IsLaserDrawn());
    EXPECT_TRUE(room->IsPickable());
}

TEST_F(SelectExamine, GivesThePickBackExactlyWhatTheAimTookFromIt) {
    // Reps of the host's own in the ambiance: one that it made unpickable, and one that it takes out during an aim.
    Kry3DRep* const unpickable = AddBox(*scene.ambiance, {3000, 0, 0}, {3100, 100, 100});
    // Already unpickable before the aim, so the aim takes nothing from it and must not make it
    // pickable at the end.
    unpickable->SetPickMode(KryRep::kUnpickable);
    const KryRepOwner<Kry3DRep> takenOut = MakeBox({-3100, 0, 0}, {-3000, 100, 100});
    scene.ambiance->AddChild(takenOut.Get());
    ASSERT_EQ(examine->Activate(), S_OK);

    Trigger(0.5);
    EXPECT_FALSE(room->IsPickable() || unpickable->IsPickable() || takenOut->IsPickable());
    // Out of the ambiance when the aim ends, so it is restored only if the behaviour remembers the
    // reps it changed instead of walking the children again.
    scene.ambiance->RemoveChild(takenOut.Get());
    // Added during an aim, it keeps its pick mode until the next aim begins.
    Kry3DRep* const added = AddBox(*scene.ambiance, {0, 3000, 0}, {100, 3100, 100});
    Trigger(0.0);
    EXPECT_TRUE(room->IsPickable() && takenOut->IsPickable() && added->IsPickable());
    EXPECT_FALSE(unpickable->IsPickable());

    Trigger(0.5);
    EXPECT_FALSE(added->IsPickable()) << "from the next aim on";
    EXPECT_EQ(examine->Deactivate(), S_OK);
    EXPECT_TRUE(room->IsPickable() && added->IsPickable());
    EXPECT_FALSE(unpickable->IsPickable());
    EXPECT_TRUE(scene.ambiance->IsPickable() && scene.turntable->IsPickable());
}

TEST_F(SelectExamine, EndsItsLaserOnWhatItPickedWhenTheAimLastMovedFarEnough) {
    constexpr double kToModel = 1090.0;
    Start(Above(595, 500));
    EXPECT_TRUE(IsNear(pointers.back().end, {595, 500, 910}, kPickTolerance));
    // The hand has moved 10 since the last pick, which is not enough for a new one. The laser
    // keeps its length of 1090 although x = 605 is already off the model, whose edge lies at 600.
    Aim(Above(605, 500));
    EXPECT_NEAR(LaserLength(), kToModel, kPickTolerance);
    // Now 11 from the last pick, so the scene is picked again and the beam lands on the turntable
    // at 710.
    Aim(Above(606, 500));
    EXPECT_TRUE(IsNear(pointers.back().end, {606, 500, kTurntableHeight}, kPickTolerance));

    Aim(kAboveModel);
    // Turning counts too. At 0.19 rad the beam already misses the model, by about 210 sideways at
    // its top against a half width of 100, but the old length holds; 0.21 rad brings a new pick.
    Aim(kAboveModel * KryMathTransformation::Rotation(0.19, kAxisY));
    EXPECT_NEAR(LaserLength(), kToModel, kPickTolerance);
    Aim(kAboveModel * KryMathTransformation::Rotation(0.21, kAxisY));
    EXPECT_NEAR(pointers.back().end.z, kTurntableHeight, kPickTolerance);

    Aim(kAboveNothing);
    // With nothing to hit, the beam gets its default length of 5000, although the floor lies 2000
    // below the hand.
    EXPECT_NEAR(LaserLength(), 5000.0, kPickTolerance) << "through the room's floor";
    Trigger(0.0);
    // The same line picked without an aim finds the floor again, so the room has its pick back.
    const KryPickPathList atRest = PickAlong(viewer.Scene(), kAboveNothing.GetOrigin(), -kAxisZ);
    ASSERT_EQ(atRest.GetPathCount(), 1);
    EXPECT_TRUE(atRest.GetPath(1)->Contains(room));
}

TEST_F(SelectExamine, CarriesTheModelAndAFollowingSiteSeesItAndTheLaser) {
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    // Created after the local site has joined, so the local site leads and this one follows.
    const TurntableSite follower;
    Start(kAboveModel);
    Drag(kAboveModel, Above(700, 500));
    // After the release the hand moves on by 50, but the model stays at 700.
    Aim(Above(750, 500));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(700, 500, 810)));
    follower.Exchange();
    EXPECT_TRUE(IsNear(follower.scene.model->GetPose(), PoseAt(700, 500, 810)));

    const auto laserAtFollower = [&]() -> QoOpt<KryMathPoint> {
        avatar->Step();
        // Makes the follower's server the current one until the lambda returns, so the avatars
        // created below are those that the follower sees.
        const QoSessionServer::Scope there(follower.site);
        follower.site->Step();
        const auto peers = QoRemoteAvatarContainer::Create(bundle);
        peers->Step();
        const auto* const laser = peers->Avatars().at(0)->RenderRep()->TrackedObject(QoAvatar::HandRight)->Laser();
        return laser ? QoOpt<KryMathPoint>(laser->End()) : std::nullopt;
    };
    const QoOpt<KryMathPoint> end = laserAtFollower();
    ASSERT_TRUE(end);
    EXPECT_TRUE(IsNear(*end, {750, 500, 910}, kPickTolerance));
    Trigger(0.0);
    EXPECT_FALSE(laserAtFollower());
}

TEST_F(SelectExamine, TurnsTheModelWithTheHandThatCarriesIt) {
    Start(kAboveModel);
    Drag(Above(550, 500), Above(550, 500) * QuarterTurn());
    // The model turns about the hand, not about itself: it lies 50 to the left of the hand at
    // (550, 500), and a quarter turn swings that offset to 50 below, giving (550, 450).
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(550, 450, 810) * QuarterTurn()));
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), kTurntableStart));
}

TEST_F(SelectExamine, TurnsTheTurntableAndAShortClickPutsTheModelBackOnIt) {
    Start(kAboveNothing);
    // Seen from the turntable's centre, the beam goes from 0 to 90 degrees, so the turntable makes
    // a quarter turn and takes the model along.
    Drag(Above(100, 0), Above(0, 100));
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn() * kTurntableStart));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), QuarterTurn() * kModelStart));

    // A click of up to 500 ticks puts the model back, 501 does not. The drag carries the model
    // from y = 500 to 1500 and expects to find it at (-500, 500), so the case that leaves it away
    // has to come last.
    for (const auto& [duration, isPutBack] : {std::pair<QoTicks, bool>{300, true}, {500, true}, {501, false}}) {
        Drag(Above(-500, 500), Above(-500, 1500));
        ClickAtNothing(duration);
        const KryMathTransformation away = PoseAt(0, isPutBack ? 0 : 1000, 0);
        EXPECT_TRUE(IsNear(scene.model->GetPose(), away * QuarterTurn() * kModelStart)) << duration;
    }
}

TEST_F(SelectExamine, HoldsTheTurnWhileTheLaserMissesTheTurntablesPlane) {
    Start(Above(100, 0));
    Button(true);
    Aim(Above(0, -100));
    // The hand now points along the plane, so there is no angle to read; the quarter turn reached
    // before is kept.
    Aim(Above(0, -100) * UprightRoom());
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn().Inverse() * kTurntableStart));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), QuarterTurn().Inverse() * kModelStart));
    Button(false);

    // Taken by its rim, along the plane.
    Drag(PoseAt(100, -2000, 705) * UprightRoom(), Above(100, 100));
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn().Inverse() * kTurntableStart));
}

TEST_F(SelectExamine, ForgetsAGrabWhenItIsDeactivated) {
    Start(kAboveModel);
    Button(true);
    Aim(Above(700, 500));
    EXPECT_EQ(examine->Deactivate(), S_OK);
    EXPECT_FALSE(IsLaserDrawn());
    Button(false);

    Start(Above(750, 500));
    // The hand came back 50 further on and the model did not follow, so the old grab is gone. The
    // model also stays where it was dragged.
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(700, 500, 810)));
    Button(true);
    Aim(Above(850, 500));
    // Hand and model both move by 100, from 750 to 850 and from 700 to 800.
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(800, 500, 810))) << "the first press counts";
}

TEST_F(SelectExamine, OnlyPointsAtAFollowingSite) {
    const TurntableSite leader;
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    site->Step();
    Start(kAboveModel);
    // A pose of its own, different from the start, tells an ignored drag from a model that was put
    // back.
    scene.model->SetMatrix(PoseAt(520, 500, 810));
    Drag(kAboveModel, Above(550, 500));
    EXPECT_TRUE(IsNear(pointers.back().end, {550, 500, 910}, kPickTolerance));
    // Short enough to put the model back at a leading site.
    ClickAtNothing(100);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(520, 500, 810)));

    leader.scene.turntable->SetMatrix(QuarterTurn());
    leader.Exchange();
    site->Step();
    examine->Step(0.0);
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn()));
    // The leader moved its turntable alone, but a snapshot holds both poses, so the model takes
    // the leader's as well.
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
}

TEST_F(SelectExamine, WaitsForAModelAndOutlivesIt) {
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    ic->Model(nullptr);
    Start(kAboveModel);
    // The behaviour can be active without a model, but it announces no laser until there is one.
    EXPECT_TRUE(pointers.empty());

    ic->Model(scene.model);
    // The model is picked up at the next step, without a new activation.
    Aim(kAboveModel);
    Button(true);
    EXPECT_TRUE(site->Session()->SnapshotStream(kTurntableStream)->buffer);
    // The reps die while the button is held and the model is grabbed; the steps that follow must
    // cope with that.
    scene.model->Destroy();
    scene.ambiance->Destroy();
    Aim(Above(700, 500));
    Button(false);
    ClickAtNothing(100);
    // Without a model there is no snapshot to share, so the stream's buffer is emptied instead of
    // keeping the last pose.
    EXPECT_FALSE(site->Session()->SnapshotStream(kTurntableStream)->buffer);
    EXPECT_TRUE(IsNear(pointers.back().origin, kAboveNothing.GetOrigin()));
}

} // namespace
