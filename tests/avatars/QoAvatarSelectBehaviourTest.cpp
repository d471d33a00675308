/*
 * Plays the select behaviour frame by frame: pulling the left trigger aims at a peer, waiting
 * turns the label into an offered action, and the trigger button carries it out. The fixture joins
 * a session with one peer, Pat, straight ahead of the left hand. Its helpers set an input and run
 * a frame, and the tests read the label, the laser and the room's matrix to see which state was
 * reached.
 */
#include "avatars/QoAvatarSelectBehaviour.h"

#include "avatars/QoRemoteAvatarContainer.h"
#include "avatars/engines/QoAvatarEngineRemote.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestAvatar.h"

#include <optional>

namespace {

using QoAvatar::HandLeft;
using QoAvatar::HMD;

/// An upright head in the scene that looks along +Y.
KryMathTransformation HeadAt(double iX, double iY, double iZ) {
    return PoseAt(iX, iY, iZ) * UprightRoom();
}

/// The room stands upright, so the left hand, at (-200, 300, 1200), aims along +Y: straight at Pat's head.
class AvatarSelect : public testing::Test {
protected:
    AvatarSelect() {
        avatar.room.ic->SetMatrix(UprightRoom());
        pat.Move(HMD, HeadAt(-200, 5000, 1200));
        behaviour->Activate();
        // Takes in the peer and the start state before a test sets its first input.
        Frame();
    }

    // The clock moves first, then session, avatar and behaviour step in this order, so that the
    // behaviour sees the peers and poses of the same frame.
    void Frame(QoTicks iElapsed = 0) const {
        QoClock::Advance(iElapsed);
        site->Step();
        avatar->Step();
        behaviour->Step(static_cast<double>(iElapsed));
    }

    // Sets the analog value only. The button is a separate input, so a half pull aims without
    // clicking.
    void Pull(double iValue) const {
        avatar.headset->SetAnalog(QoHeadsetIDs::kLeft.triggerValue, iValue);
        Frame();
    }

    void Button(bool iPressed) const {
        avatar.headset->SetButton(QoHeadsetIDs::kLeft.triggerButton, iPressed);
        Frame();
    }

    /// The label names a state's action from the frame after the one that enters it.
    void Wait(QoTicks iDuration) const {
        Frame(iDuration);
        Frame();
    }

    void StartAiming() const {
        Pull(0.5);
        Frame();
    }

    void ReachJump() const {
        StartAiming();
        // One more than the dwell of 1500, which has to be exceeded.
        Wait(1501);
        ASSERT_EQ(Label(), "Jump to Pat");
    }

    std::string Label() const { return avatar.Rep(HandLeft).Info().Utf8(); }

    const QoLaserRenderRep* Laser() const {
        // Steps first, because the drawn laser takes over the behaviour's latest wish in the
        // avatar's step.
        avatar->Step();
        return avatar.Rep(HandLeft).Laser();
    }

    // Members are built in this order: the session must exist before Pat joins it, and the avatar
    // before the peers and the behaviour that use its room and target.
    QoUnknownPtr<QoSessionServer> site = JoinCollaboration();
    TestPeer pat{"host1", "Pat"};
    TestAvatar avatar;
    QoUnknownPtr<QoRemoteAvatarContainer> peers = QoRemoteAvatarContainer::Create(avatar.renderTarget);
    QoUnknownPtr<QoAvatarSelectBehaviour> behaviour = QoAvatarSelectBehaviour::Create(
        avatar.model, peers, avatar.room.ic, avatar.renderTarget, {pat.trackers.handle, avatar.headset.handle});
};

TEST_F(AvatarSelect, JumpsToThePeersPlaceHeadingAndScaleAfterTheDwell) {
    const auto ownNod = KryMathTransformation::Rotation(0.3, kAxisX);
    // The peer's head without its nod: place, a heading of 2.0 and a scale of 2. The nod of -0.5
    // is added only where Pat is moved, as the jump has to leave it out.
    const auto levelPeerHead = PoseAt(-200, 5000, 1200) * KryMathTransformation::Rotation(2.0, kAxisZ) * UprightRoom() *
                               KryMathTransformation::Scaling(2.0);
    avatar.Move(HMD, PoseAt(0, 1700, 0) * ownNod);
    pat.Move(HMD, levelPeerHead * KryMathTransformation::Rotation(-0.5, kAxisX));

    StartAiming();
    ASSERT_TRUE(Laser());
    EXPECT_TRUE(IsNear(Laser()->End(), {-200, 5000, 1200}));
    Wait(1500);
    EXPECT_EQ(Label(), "Pat");
    Wait(1);
    EXPECT_EQ(Label(), "Jump to Pat");

    Button(true);
    // The user takes the peer's place, heading and scale but keeps their own nod of 0.3.
    EXPECT_TRUE(IsNear(*avatar->TrackedPose(HMD), levelPeerHead * ownNod));
    const auto& fades = avatar.headset->Fades();
    ASSERT_EQ(fades.size(), 2U);
    // The view goes dark at once, then clears over 1000, which hides the jump itself.
    EXPECT_TRUE(fades[0].toDark && fades[0].duration == 0);
    EXPECT_TRUE(!fades[1].toDark && fades[1].duration == 1000);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(Laser());
}

TEST_F(AvatarSelect, LandsUprightOnAPeerWhoIsUpsideDown) {
    // Half a turn about X leaves the head's sideways axis as it was, so the landing can keep the
    // heading that HeadAt gives.
    pat.Move(HMD, HeadAt(-200, 5000, 1200) * KryMathTransformation::Rotation(KryPI, kAxisX));
    ReachJump();
    Button(true);
    EXPECT_TRUE(IsNear(*avatar->TrackedPose(HMD), HeadAt(-200, 5000, 1200)));
}

TEST_F(AvatarSelect, RefusesToJumpToAFlatPose) {
    // The first matrix is all zero. The second has one axis so short that its square underflows to
    // 0, although the axis itself is not zero.
    for (const KryMath3x3Matrix& axes : {KryMath3x3Matrix() * 0.0, {kAxisX * 1e-200, -kAxisZ, kAxisY}}) {
        pat.Move(HMD, KryMathTransformation(axes, {-200, 5000, 1200}));
        ReachJump();
        const ExpectedChecks checks{"IsRegular(*peerHead)"};
        Button(true);
        EXPECT_EQ(avatar.room.ic->GetMatrix(), UprightRoom());
        EXPECT_TRUE(avatar.headset->Fades().empty());
        // Both inputs must be released, or the next round could not start a new aim.
        Button(false);
        Pull(0.0);
    }
}

TEST_F(AvatarSelect, ALeaderWhoWaitsHandsOverInsteadOfJumping) {
    ReachJump();
    // Counted from the moment the jump was offered: 2500 is still too short, and one more changes
    // the offer.
    Wait(2500);
    EXPECT_EQ(Label(), "Jump to Pat");
    Wait(1);
    EXPECT_EQ(Label(), "Assign leadership to Pat");

    Button(true);
    // Handing over leadership leaves the user where they are.
    EXPECT_EQ(avatar.room.ic->GetMatrix(), UprightRoom());
    EXPECT_FALSE(avatar->Leader());
    EXPECT_TRUE(peers->Avatars().at(0)->Leader());
    EXPECT_TRUE(pat.Leader());
    {
        // Switches to Pat's side of the session, where the change of leader must have arrived as
        // well.
        const QoSessionServer::Scope atPats(pat.site);
        EXPECT_FALSE(QoAvatarEngineRemote::Create(site->HostId(), "Host")->Leader());
    }

    // Nothing more happens until the trigger has come to rest, and a follower is only ever offered the jump.
    Button(false);
    // The trigger is still pulled halfway, so no new aim starts, however long the wait.
    Wait(5000);
    EXPECT_EQ(Label(), "");
    // A small remainder of 0.01 already counts as rest.
    Pull(0.01);
    ReachJump();
    Wait(10000);
    EXPECT_EQ(Label(), "Jump to Pat");
}

TEST_F(AvatarSelect, ChoosesThePeerNearestToTheAimWithinThirtyDegrees) {
    const TestPeer sam("host2", "Sam");
    const auto offAim = [](double iDegrees) {
        // The heads are 4000 ahead of the hand, so an angle of 10 degrees means about 705 to the
        // side.
        return HeadAt(-200 + 4000 * std::tan(iDegrees * KryDegreeToRadian), 4300, 1200);
    };
    struct Case {
        double pat;
        double sam;
        const char* label;
    };
    StartAiming();
    // The angle counts in either direction. At 15 and 15 the later peer, Sam, wins the tie; 29 is
    // within the limit and 31 is not.
    for (const Case& aim : {Case{10, 20, "Pat"}, {20, -10, "Sam"}, {15, 15, "Sam"}, {29, 31, "Pat"}, {31, -31, ""}}) {
        pat.Move(HMD, offAim(aim.pat));
        sam.Move(HMD, offAim(aim.sam));
        Frame();
        EXPECT_EQ(Label(), aim.label) << aim.pat << ", " << aim.sam;
    }
    EXPECT_FALSE(Laser());

    sam.Move(HMD, offAim(0));
    // Sam is now exactly on the aim but hidden, and Pat is still at 31 degrees, so nobody is left
    // to choose.
    peers->Avatars().at(1)->Display(false);
    Frame();
    EXPECT_EQ(Label(), "");
}

TEST_F(AvatarSelect, AnEarlyClickOrAnotherPeerStartsTheDwellAgain) {
    StartAiming();
    Button(true);
    // Longer than the dwell, but with the button held. The 1000 that follow the release do not
    // reach a jump, so the held time was not counted.
    Wait(2000);
    Button(false);
    Frame();
    Wait(1000);
    EXPECT_EQ(Label(), "Pat");
    EXPECT_EQ(avatar.room.ic->GetMatrix(), UprightRoom());

    // Held in an optional so that the peer can leave in the middle of the test.
    std::optional<TestPeer> sam(std::in_place, "host2", "Sam");
    sam->Move(HMD, HeadAt(-200, 5000, 1200));
    Frame();
    Wait(1000);
    EXPECT_EQ(Label(), "Sam");
    // Makes 1501 since the aim went over to Sam; the time spent on Pat is not carried over.
    Wait(501);
    EXPECT_EQ(Label(), "Jump to Sam");

    sam.reset();
    // The click comes in the frame that finds Sam gone. It must not jump to Sam, nor to Pat, who
    // is next in the aim.
    Button(true);
    Frame();
    EXPECT_EQ(Label(), "Pat");
    EXPECT_EQ(avatar.room.ic->GetMatrix(), UprightRoom());
}

TEST_F(AvatarSelect, LettingGoLosingTheHeadOrDeactivatingEndsTheAim) {
    ReachJump();
    Pull(0.0);
    EXPECT_EQ(Label(), "");
    Frame();

    ReachJump();
    // The trigger stays pulled, so it is the missing head pose that ends the aim.
    avatar.Lose(HMD);
    Frame();
    EXPECT_EQ(Label(), "");
    avatar.Move(HMD, PoseAt(0, 1700, 0));

    ReachJump();
    // Activating twice and deactivating twice must both succeed, and the second activation must
    // not call for a second deactivation.
    EXPECT_EQ(behaviour->Activate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    StartAiming();
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(Laser());

    // The trigger comes to rest unheard.
    Pull(0.0);
    behaviour->Activate();
    // The aim that was cut off by deactivating must not resume.
    Wait(0);
    EXPECT_EQ(Label(), "");
}

TEST_F(AvatarSelect, FadesAPeerByItsDistanceInTheRoomsScale) {
    avatar.room.ic->SetMatrix(UprightRoom() * KryMathTransformation::Scaling(2.0));
    Frame();
    const auto peer = peers->Avatars().at(0);
    const QoSphere peerBounds = *peer->BoundingSphere(HMD);
    // Moves the centre of Pat's head onto the user's own, so the distances below run from centre
    // to centre.
    const KryMathVector ontoOwnHead = avatar->BoundingSphere(HMD)->GetCenter() - peerBounds.GetCenter();
    // The room's scale is 2, so 700 in the scene are 350 in the room, measured from the surface of
    // the peer's sphere.
    const double edge = peerBounds.GetRadius() + 700;

    // Invisible up to the edge, then rising over 2000: halfway, 127.5 is cut to 127, and beyond
    // the end the value stays at 255.
    for (const auto& [distance, alpha] : {std::pair{0.0, 0}, {edge - 1, 0}, {edge + 1000, 127}, {edge + 2001, 255}}) {
        pat.Move(HMD, KryMathTransformation::Translation(ontoOwnHead + kAxisX * distance) * HeadAt(-200, 5000, 1200));
        Wait(0);
        EXPECT_EQ(peer->RenderRep()->TrackedObject(HMD)->Alpha(), alpha) << distance;
    }
}

TEST_F(AvatarSelect, NeedsTheLocalAvatarAndAHeadset) {
    const auto create = [&](const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoDeviceHandles& iDevices) {
        return QoAvatarSelectBehaviour::Create(iAvatar, peers, avatar.room.ic, avatar.renderTarget, iDevices);
    };
    const ExpectedChecks checks{"iAvatar.Get()", "iDevices.size()", "iAvatar->HostId()==\"\""};
    EXPECT_FALSE(create(nullptr, {avatar.headset.handle}));
    EXPECT_FALSE(create(avatar.model, {}));
    // The peer's trackers alone are not enough, though the fixture passes them next to the
    // headset.
    EXPECT_FALSE(create(avatar.model, {pat.trackers.handle}));
    EXPECT_FALSE(create(peers->Avatars().at(0), {avatar.headset.handle}));
}

} // namespace
