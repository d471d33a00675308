/*
 * Checks how the poses of a turntable and its model travel between sites as one snapshot, the
 * turntable's first and the model's second. SnapshotOf builds sound, short or corrupt bytes by
 * hand; the tests compare them with what the stream writes, or feed them to it and then look at
 * the poses. A snapshot is taken whole or leaves both poses as they were. The last two tests add a
 * leading site, whose Exchange has to run before the local site steps and follows.
 */
#include "selection/examine/QoModelTurntableStream.h"

#include "TurntableScene.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Streams.h"

namespace {

// Writes the poses back to back and adds no count of its own, so an empty list gives no pose at
// all and a single pose gives half a snapshot.
QoUnknownPtr<QoConstBuffer> SnapshotOf(std::initializer_list<KryMathTransformation> iPoses) {
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    for (const KryMathTransformation& pose : iPoses)
        QoBinaryStreamHelpers::qoBexWrite(writer, 0, pose);
    return qoCreateConstBuffer(bytes);
}

struct TurntableStream : testing::Test {
    const KryRepOwner<Kry3DBagRep> root = KryMakeRep<Kry3DBagRep>();
    TurntableScene scene{*root};
};

TEST_F(TurntableStream, HoldsTheTurntablesPoseThenTheModels) {
    EXPECT_EQ(BytesOf(scene.Stream().WriteSnapshot(0)), BytesOf(SnapshotOf({kTurntableStart, kModelStart})));
    scene.turntable = nullptr;
    // Without a turntable the identity pose fills its place, which keeps the model's pose second
    // in the layout.
    EXPECT_EQ(BytesOf(scene.Stream().WriteSnapshot(0)), BytesOf(SnapshotOf({{}, kModelStart})));
    EXPECT_TRUE(scene.Stream().ReadSnapshot(0, SnapshotOf({QuarterTurn(), PoseAt(1, 2, 3)})));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(1, 2, 3)));
    scene.model = nullptr;
    EXPECT_FALSE(scene.Stream().WriteSnapshot(0));
}

TEST_F(TurntableStream, MovesNothingForAShortOrCorruptSnapshot) {
    const KryMathTransformation good = PoseAt(1, 2, 3);
    std::vector<unsigned char> cutShort = BytesOf(SnapshotOf({good, good}));
    cutShort.pop_back();
    // The Z axis is the null vector, so this pose squashes space into a plane and has no inverse.
    const KryMathTransformation flat = KryMathTransformation::Frame({}, kAxisX, kAxisY, {});
    // Its inverse overflows: taken, it would leave the model all but flat, beyond any later grab.
    const KryMathTransformation vanishing = KryMathTransformation::Frame({0, 0, 800}, kAxisX, kAxisY, {0, 0, 1e-307});
    // Wherever the first pose is good, a refusal also shows that the turntable does not move
    // before the model's pose has been checked.
    for (const auto& snapshot :
         {SnapshotOf({}), SnapshotOf({good}), qoMake<QoConstBuffer>(cutShort), SnapshotOf({good, PoseAt(NAN, 0, 0)}),
          SnapshotOf({good, PoseAt(0, -2e15, 0)}), SnapshotOf({good, flat}), SnapshotOf({good, vanishing})})
        EXPECT_FALSE(scene.Stream().ReadSnapshot(0, snapshot));

    const ExpectedChecks checks{"Test: Unsupported stream version"};
    EXPECT_FALSE(scene.Stream().ReadSnapshot(1, SnapshotOf({good, good})));
    // A null snapshot counts as read even at the unsupported version, and adds no second check to
    // the expected one.
    EXPECT_TRUE(scene.Stream().ReadSnapshot(1, nullptr));
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), kTurntableStart));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
}

TEST_F(TurntableStream, TakesAMutatedSnapshotWholeOrNotAtAll) {
    const std::vector<unsigned char> sound = BytesOf(SnapshotOf({QuarterTurn(), PoseAt(1, 2, 3)}));
    ForEachDamagedCopy({sound.begin(), sound.end()}, 500, [&](const std::string& iText) {
        std::vector<unsigned char> bytes(iText.begin(), iText.end());
        const std::vector<unsigned char> before = BytesOf(scene.Stream().WriteSnapshot(0));
        const bool isTaken = scene.Stream().ReadSnapshot(0, qoMake<QoConstBuffer>(bytes));
        // A damaged copy can be longer than two poses. The surplus is ignored on reading, so it is
        // cut off before the comparison with what the stream writes back.
        bytes.resize(sound.size());
        EXPECT_EQ(BytesOf(scene.Stream().WriteSnapshot(0)), isTaken ? bytes : before);
        EXPECT_TRUE(std::isfinite(static_cast<float>(root->GetBoundingElement().GetRadius())));
    });
}

TEST_F(TurntableStream, ReachesAFollowerAlthoughTheLeaderDeclaresAnUnknownVersionToo) {
    // Version 1 of the session carries a stream version that the scene reports as unsupported; the
    // pose has to arrive by way of version 0.
    const TurntableSite leader(QoSessionSpecs(0, {{0, {{kTurntableStream, 0}}}, {1, {{kTurntableStream, 1}}}}));
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    leader.scene.model->SetMatrix(QuarterTurn());

    const ExpectedChecks checks{"Test: Unsupported stream version"};
    leader.Exchange();
    site->Step();
    scene.Stream().PublishOrFollow();
    EXPECT_TRUE(IsNear(scene.model->GetPose(), QuarterTurn()));
}

TEST_F(TurntableStream, ReportsALeaderThatDoesNotShareIt) {
    const TurntableSite leader(qoAvatarSessionSpecs());
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    leader.Exchange();
    scene.Stream().PublishOrFollow();

    // The check is due after this step; the call before it, when the site has not yet stepped,
    // must stay silent.
    site->Step();
    const ExpectedChecks checks{"!!versionedStream"};
    scene.Stream().PublishOrFollow();
}

} // namespace
