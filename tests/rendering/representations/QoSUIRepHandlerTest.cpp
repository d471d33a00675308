/*
 * Checks that a handler moves its bag to the pose of the one entity its attach mode names,
 * whenever that entity announces an update. The fixture offers a room with a head, two hands and
 * an interaction context, plus the bag to move. A handler is created first, then updates are
 * dispatched by hand and the bag's pose is read.
 */
#include "rendering/representations/QoSUIRepHandler.h"

#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestRoom.h"

namespace {

class RepHandler : public testing::Test {
protected:
    QoUnknownPtr<QoSUIRepHandler> Attach(QoRepAttachMode iMode, KryRep* iRep) const {
        return QoSUIRepHandler::Create({true, iMode, room.ic}, iRep);
    }

    TestRoom room;
    KryRepOwner<Kry3DBagRep> bag = KryMakeRep<Kry3DBagRep>();
};

TEST_F(RepHandler, FollowsOnlyTheEntityOfItsModeAndOnlyWhileItLives) {
    // The context's matrix shifts the results by 5 along X: a hand at 200 is expected at 205.
    room.ic->SetMatrix(PoseAt(5, 0, 0));
    const struct {
        QoRepAttachMode mode;
        QoSUIEntity* entity;
        KryMathTransformation pose;
    } cases[] = {
        {QoRepAttachMode::None, nullptr, {}},
        {QoRepAttachMode::LeftHand, room.leftHand.Get(), PoseAt(-195, 1200, -300)},
        {QoRepAttachMode::RightHand, room.rightHand.Get(), PoseAt(205, 1200, -300)},
        {QoRepAttachMode::Head, room.head.Get(), PoseAt(5, 1700, 0)},
        {QoRepAttachMode::InteractionContext, room.ic.Get(), PoseAt(5, 0, 0)},
    };
    for (const auto& followed : cases) {
        // Lives for one pass of the outer loop, so an earlier handler cannot move the bag during
        // the next.
        const auto handler = Attach(followed.mode, bag.Get());
        for (const auto& updated : cases) {
            if (!updated.entity)
                continue;
            // Clears the pose left by the previous update, which would otherwise pass for a
            // reaction to this one.
            bag->ResetMatrix();
            updated.entity->DispatchSUIEntityUpdated();
            // Comparing addresses works because both loops take references into the same array;
            // copies would never match.
            EXPECT_TRUE(IsNear(bag->GetPose(), &updated == &followed ? followed.pose : KryMathTransformation()));
        }
    }
}

TEST_F(RepHandler, OutlivesItsRepUntilItsOwnerReleasesIt) {
    auto handler = Attach(QoRepAttachMode::RightHand, bag.Get());
    // A weak pointer does not keep the handler alive, so it shows that neither the rep's end nor
    // an update releases it.
    const QoWeakPtr<QoSUIRepHandler> watch = handler;

    bag.Reset();
    room.rightHand->DispatchSUIEntityUpdated();
    room.rightHand->DispatchSUIEntityUpdated();
    EXPECT_TRUE(watch);

    handler.Reset();
    EXPECT_FALSE(watch);
}

TEST_F(RepHandler, NeedsARepButStaysIdleWithoutABagOrAnEntity) {
    const KryRepOwner<Kry3DRep> leaf = MakeBox({}, {1, 1, 1});
    const auto onLeaf = Attach(QoRepAttachMode::Head, leaf.Get());
    const auto withoutContext = QoSUIRepHandler::Create({true, QoRepAttachMode::Head}, bag.Get());
    const auto withoutUser =
        QoSUIRepHandler::Create({true, QoRepAttachMode::Head, qoMake<QoSUIInteractionContext>()}, bag.Get());
    room.head->DispatchSUIEntityUpdated();
    EXPECT_TRUE(onLeaf && withoutContext && withoutUser);
    // No matrix at all means that neither handler on the bag reacted to the head's update.
    EXPECT_EQ(bag->GetMatrix(), nullptr);

    const ExpectedChecks checks{"ipRep"};
    EXPECT_FALSE(Attach(QoRepAttachMode::Head, nullptr));
}

} // namespace
