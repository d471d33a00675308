/*
 * Covers how remote avatars travel: a peer's engine writes its poses and lasers into a snapshot,
 * the session carries it, and the container turns it into a drawn avatar. The fixture has a local
 * site and a second one for Pat under the host id "m". Step moves the local avatar, the session
 * and the container on, in that order, and returns the listed peers. Many tests send hand-made or
 * damaged snapshots to show that a bad one leaves the last good state in place.
 */
#include "avatars/QoRemoteAvatarContainer.h"

#include "avatars/QoSnapshotValues.h"
#include "avatars/engines/QoAvatarEngineMaster.h"
#include "avatars/engines/QoAvatarEngineRemote.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"

#include <cstring>
#include <limits>

namespace {

using namespace QoAvatar;

class RemoteAvatars : public testing::Test {
protected:
    // Pat joins after the other members are built. Being optional, Pat can also leave in the
    // middle of a test through a reset.
    RemoteAvatars() { pat.emplace("m", "Pat"); }

    // The container comes last, since it reads what the session's step has brought in.
    std::vector<QoUnknownPtr<QoAvatarRenderModel>> Step() const {
        local->Step();
        site->Step();
        container->Step();
        return container->Avatars();
    }

    static const QoTrackedObjectRenderRep* RepOf(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, Role iRole) {
        return iAvatar->RenderRep()->TrackedObject(iRole);
    }

    // Goes past Pat's engine, so a test can send bytes that no engine would write.
    void PatSends(const std::vector<unsigned char>& iBytes) const {
        pat->site->Session()->SnapshotStream(kAvatarStream, 0, qoMake<QoConstBuffer>(iBytes));
    }

    QoUnknownPtr<QoSessionServer> site = JoinCollaboration();
    TestAvatar local;
    QoUnknownPtr<QoRemoteAvatarContainer> container = QoRemoteAvatarContainer::Create(local.renderTarget);
    std::optional<TestPeer> pat;
};

TEST_F(RemoteAvatars, APeerIsDrawnFromItsFirstSnapshotUntilItLeaves) {
    EXPECT_TRUE(Step().empty());
    // The number of parts shown without a peer, to compare with once Pat has left.
    const std::size_t localParts = ShownUnder(*local.scene).size();

    pat->Move(HMD, PoseAt(0, 1700, -3000));
    pat->Move(HandRight, PoseAt(300, 1200, -3000));
    pat->Move(HandLeft, PoseAt(-300, 1200, -3000));
    {
        // Held in an inner scope, so that the test's own reference is gone before it counts what
        // Pat leaves behind.
        const auto peer = Step().at(0);
        EXPECT_EQ(peer->Name(), "Pat");
        EXPECT_EQ(peer->RenderRep()->SystemType(HMD), SystemType::VRPN);
        for (const Role role : {HMD, HandRight, HandLeft}) {
            EXPECT_TRUE(RepOf(peer, role)->Display());
            EXPECT_TRUE(IsNear(RepOf(peer, role)->Pose(), *pat->engine->TrackedObject(role)));
        }
        EXPECT_FALSE(local.Rep(HMD).Display());
        // The ray starts at z = -1000 and runs towards Pat at z = -3000, so a hit means that the
        // peer is part of the local scene.
        EXPECT_GT(PickAlong(*local.scene, {0, 1700, -1000}, -kAxisZ).GetPathCount(), 0);

        pat->Lose(HMD);
        pat->Lose(HandLeft);
        Step();
        // A lost head has no pose any more but stays drawn, whereas a lost hand disappears.
        EXPECT_FALSE(peer->TrackedPose(HMD));
        EXPECT_TRUE(RepOf(peer, HMD)->Display());
        EXPECT_FALSE(RepOf(peer, HandLeft)->Display());
    }

    pat.reset();
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(ShownUnder(*local.scene).size(), localParts);
}

TEST_F(RemoteAvatars, TheStreamPutsTheRightHandBeforeTheLeft) {
    local.Lose(HMD);
    local->Laser(HandRight, PoseAt(1, 0, 0), {2.0, 0, 0, 0, 255, QoCollabVisibility::PeersOnly});
    Step();
    // Pat's site needs its own step to receive what the local site has sent.
    pat->site->Step();
    const auto buffer = pat->site->RemoteSession(site->HostId())->SnapshotStream("AvatarEngine")->buffer;

    KryBexArrayInputStream bytes(buffer->Bytes(), buffer->ByteSz());
    KryBexCodedInputStream reader(bytes);
    // Starts at a value other than the expected 0, so that a read which stores nothing is noticed.
    unsigned int system = 9;
    ASSERT_TRUE(QoBinaryStreamHelpers::qoBexRead(reader, 0, system));
    EXPECT_EQ(system, 0u);
    std::vector<double> sideways;
    // Reads optional poses until the stream runs out, noting an absent one as 0.
    for (QoOpt<KryMathTransformation> pose; QoSnapshotValues::qoReadOptionalPose(reader, 0, pose);)
        sideways.push_back(pose ? pose->GetOrigin().x : 0.0);
    // Three poses and then three lasers, each as head, right, left. The lost head gives 0, the
    // hands 200 and -200, and of the lasers just the right one is set, at 1.
    EXPECT_EQ(sideways, (std::vector<double>{0, 200, -200, 0, 1, 0}));
}

TEST_F(RemoteAvatars, ACorruptSnapshotChangesNothing) {
    pat->Move(HMD, PoseAt(1, 0, 0));
    const auto peer = Step().at(0);
    pat->Move(HMD, PoseAt(2, 0, 0));
    pat->Move(HandLeft, PoseAt(3, 0, 0));
    // The intact snapshot has the head at x = 2, while the peer still shows 1. Any 2 seen below
    // would therefore come from a damaged copy.
    const auto sound = pat->engine->WriteSnapshot(0);
    std::vector<unsigned char> bytes(sound->Bytes(), sound->Bytes() + sound->ByteSz());

    // Tries each shorter length, from no bytes at all to one byte less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        PatSends({bytes.data(), bytes.data() + size});
        Step();
        ASSERT_EQ(*peer->TrackedPose(HMD), PoseAt(1, 0, 0)) << size;
    }

    // The left hand's last coefficient lies before the flags of the three absent lasers.
    std::vector<unsigned char> poisoned = bytes;
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(&poisoned[poisoned.size() - 3 - sizeof(double)], &notANumber, sizeof(double));
    PatSends(poisoned);
    Step();
    // The head's pose is valid and precedes the damaged one, yet it is not taken either: a
    // snapshot counts as a whole.
    EXPECT_EQ(*peer->TrackedPose(HMD), PoseAt(1, 0, 0));
    EXPECT_FALSE(peer->TrackedPose(HandLeft));

    // Surplus bytes at the end do no harm. The snapshot in front of them is read as usual.
    bytes.resize(bytes.size() + 100, 0xFF);
    PatSends(bytes);
    Step();
    EXPECT_EQ(*peer->TrackedPose(HMD), PoseAt(2, 0, 0));
}

TEST_F(RemoteAvatars, AMutatedSnapshotIsTakenWholeOrNotAtAllAndTheSceneStaysFinite) {
    for (const Role role : {HMD, HandRight, HandLeft}) {
        // The role's number serves as a coordinate, which gives each part a different pose.
        pat->engine->SetLaser(role, PoseAt(0, role, -500));
        pat->Move(role, PoseAt(role, 1700, 0));
    }
    const auto sound = pat->engine->WriteSnapshot(0);
    const auto engine = QoAvatarEngineRemote::Create("m", "Pat");
    // Collects all six optional values, so that a partial change to a single one of them is
    // noticed.
    const auto poses = [&] {
        std::vector<std::optional<KryMathTransformation>> all;
        for (const Role role : {HMD, HandRight, HandLeft})
            all.insert(all.end(), {engine->TrackedObject(role), engine->Laser(role)});
        return all;
    };

    ForEachDamagedCopy({sound->Bytes(), sound->Bytes() + sound->ByteSz()}, 500, [&](const std::string& iText) {
        const std::vector<unsigned char> bytes(iText.begin(), iText.end());
        const auto before = poses();
        // Reading either succeeds or leaves the engine as it was. The state before is taken anew
        // for each copy, as an earlier copy may have been accepted.
        EXPECT_TRUE(engine->ReadSnapshot(0, qoMake<QoConstBuffer>(bytes)) || poses() == before);

        PatSends(bytes);
        Step();
        // The cast matters: a radius of 1e39 is finite as a double but becomes infinite as a
        // float.
        EXPECT_TRUE(std::isfinite(static_cast<float>(local.scene->GetBoundingElement().GetRadius())));
        // Has no expected hit, since a damaged pose may lie anywhere. The pick just has to come to
        // an end.
        PickAlong(*local.scene, {0, 1700, -1000}, kAxisZ);
    });
}

TEST_F(RemoteAvatars, APeerWhoChangesSystemIsDrawnAnew) {
    pat->Move(HMD, {});
    const auto peer = Step().at(0);
    const double headsetRadius = peer->BoundingSphere(HMD)->GetRadius();

    const auto desk = QoAvatarEngineMaster::Create();
    desk->SetSUI(local.room.head);
    // Sends a snapshot from another kind of engine under Pat's session. The same avatar object
    // must then replace its parts, which is why peer is not fetched again.
    pat->site->Session()->SnapshotStream(kAvatarStream, 0, desk->WriteSnapshot(0));
    Step();
    EXPECT_EQ(peer->RenderRep()->SystemType(HMD), SystemType::Master);
    EXPECT_NE(peer->BoundingSphere(HMD)->GetRadius(), headsetRadius);
    // The ray passes through the origin, where the headset stood before the change.
    EXPECT_EQ(PickAlong(*local.scene, {0, 0, -1000}, kAxisZ).GetPathCount(), 0);
}

TEST_F(RemoteAvatars, OnlyThePeersHeadAndRightHandShowLasers) {
    for (const Role role : {HMD, HandRight, HandLeft}) {
        pat->Move(role, {});
        pat->engine->SetLaser(role, PoseAt(0, role, -500));
    }
    pat->Publish();
    const auto peer = Step().at(0);
    // Changes made on the local copy of a peer do not last: the next step restores the lasers from
    // the snapshot.
    peer->ResetLaser(HandRight);
    peer->Laser(HandLeft, {}, {});
    Step();

    EXPECT_TRUE(IsNear(RepOf(peer, HMD)->Laser()->End(), {0, HMD, -500}));
    EXPECT_TRUE(IsNear(RepOf(peer, HandRight)->Laser()->End(), {0, HandRight, -500}));
    EXPECT_FALSE(RepOf(peer, HandLeft)->Laser());
}

TEST_F(RemoteAvatars, PeersAreListedByHostIdAndOneOfThemMayLead) {
    const TestPeer sam("a", "Sam");
    pat->Move(HMD, {});
    sam.Move(HMD, {});
    EXPECT_TRUE(local->Leader());

    site->LeaderSession("m");
    const auto peers = Step();
    ASSERT_EQ(peers.size(), 2u);
    // Pat joined first, but the list is sorted by host id, so "a" comes before "m".
    EXPECT_EQ(peers[0]->HostId(), "a");
    EXPECT_FALSE(peers[0]->Leader());
    EXPECT_TRUE(peers[1]->Leader());
    EXPECT_TRUE(pat->Leader());
    EXPECT_FALSE(local->Leader());
    EXPECT_EQ(RepOf(peers[1], HMD)->LookVariant(), LookVariant::Leader);
    EXPECT_EQ(local.Rep(HandLeft).LookVariant(), LookVariant::Follower);
}

TEST_F(RemoteAvatars, ANullSnapshotOrTheEndOfTheServerDropsAPeer) {
    pat->Publish();
    ASSERT_EQ(Step().size(), 1u);
    // A null snapshot takes the peer off the list although its session goes on, and publishing
    // again brings it back.
    pat->site->Session()->SnapshotStream(kAvatarStream, 0, nullptr);
    EXPECT_TRUE(Step().empty());

    pat->Publish();
    ASSERT_EQ(Step().size(), 1u);
    site.Reset();
    // The fixture's Step would use the released site, so the container is stepped directly.
    container->Step();
    EXPECT_TRUE(container->Avatars().empty());
    EXPECT_TRUE(local->Leader());
}

TEST_F(RemoteAvatars, ASessionWithoutTheStreamStopsTheWholeStep) {
    pat->Move(HMD, PoseAt(1, 0, 0));
    Step();
    const TestPeer newcomer("n", "New");
    // Offers no streams at all, so the lookup of the avatar stream fails for this session.
    const TestPeer stranger("s", "Stranger", QoSessionSpecs(0, {}));
    newcomer.Publish();
    pat->Move(HMD, PoseAt(2, 0, 0));

    const ExpectedChecks checks{"!!versionedStream"};
    const auto peers = Step();
    // The step is given up before a result is applied: the newcomer is not listed and Pat stays at
    // 1, although both have sent proper data.
    ASSERT_EQ(peers.size(), 1u);
    EXPECT_EQ(*peers[0]->TrackedPose(HMD), PoseAt(1, 0, 0));
}

TEST_F(RemoteAvatars, AnUnknownStreamVersionIsNeitherWrittenNorRead) {
    // Lists the avatar stream in versions 0 and 1. Version 1 fails a check when written and when
    // read, while version 0 still delivers the pose.
    pat->site->SessionSpecs(QoSessionSpecs(0, {{0, {{kAvatarStream, 0}, {kAvatarStream, 1}}}}));
    const ExpectedChecks checks{"QoAvatarEngineLocal: Unsupported stream version",
                                "QoAvatarEngineRemote: Unsupported stream version"};
    pat->Move(HMD, {});
    EXPECT_TRUE(Step().at(0)->TrackedPose(HMD));

    const auto remote = QoAvatarEngineRemote::Create("m", "Pat");
    // A null snapshot is accepted even for an unknown version, as there is nothing to decode.
    EXPECT_TRUE(remote->ReadSnapshot(1, nullptr));
    EXPECT_FALSE(remote->ReadSnapshot(1, pat->engine->WriteSnapshot(0)));
    EXPECT_FALSE(remote->IsTracking());
}

} // namespace
