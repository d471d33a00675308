/*
 * Checks how a user hands out and replaces its head and hands, and how a cyclops treats a single
 * eye. Most cases start from the complete user of a TestRoom, while others build a bare user to
 * reach the error results. The calls report through HRESULT values, where S_FALSE marks a call
 * that sets parts the user already holds.
 */
#include "support/TestRoom.h"

#include <gtest/gtest.h>

namespace {

TEST(User, SwapsDominantAndSecondaryWhenLeftHanded) {
    TestRoom room;
    room.AddControllers();
    const QoISUIUser_var user = room.user;
    // Reads the four roles anew at each call, so the same lambda shows the state before and after
    // the change of handedness.
    const auto roles = [&] {
        return std::vector{user->GetDominantHand()->GetName(), user->GetDominantController()->GetName(),
                           user->GetSecondaryHand()->GetName(), user->GetSecondaryController()->GetName()};
    };
    using Names = std::vector<KryUnicodeString>;

    EXPECT_EQ(roles(), (Names{"RightHand", "RightController", "LeftHand", "LeftController"}));
    EXPECT_EQ(user->SetRightHanded(0), S_OK);
    EXPECT_EQ(roles(), (Names{"LeftHand", "LeftController", "RightHand", "RightController"}));
    // Handedness changes only the dominant and secondary roles; the left hand remains the left
    // one.
    EXPECT_EQ(user->GetLeftHand()->GetName(), "LeftHand");
    // A nonzero value is stored as a plain true, so 5 reads back as 1.
    user->SetRightHanded(5);
    EXPECT_EQ(user->IsRightHanded(), 1);
}

TEST(User, HasHandsOnlyInPairs) {
    const auto user = qoMake<QoSUIUser>();
    const auto left = qoMake<QoSUIHand>();
    const auto right = qoMake<QoSUIHand>();
    QoISUIHand_var hand;
    QoISUIHead_var head;

    EXPECT_EQ(user->GetHead(head.Out()), E_FAIL);
    EXPECT_EQ(user->GetLeftHand(hand.Out()), E_UNEXPECTED);
    EXPECT_EQ(user->SetHands(left.Get(), nullptr), E_INVALIDARG);
    // With one hand added as a child, the user has half a pair: SetHands refuses it and Hand finds
    // nothing.
    user->AddChild(left.Get());
    EXPECT_EQ(user->SetHands(left.Get(), right.Get()), E_UNEXPECTED);
    EXPECT_FALSE(user->Hand(QoSUISide::Left));
    // The output pointer already holds an object on entry, which GetHand rejects as an invalid
    // argument.
    QoSUIHand* taken = right.Get();
    EXPECT_EQ(user->GetHand(QoSUISide::Left, taken), E_INVALIDARG);
}

TEST(User, ReplacesPartsInPlace) {
    const TestRoom room;
    const auto left = qoMake<QoSUIHand>();
    const auto right = qoMake<QoSUIHand>();
    const auto head = qoMake<QoSUIHead>();

    EXPECT_EQ(room.user->SetHands(left.Get(), right.Get()), S_OK);
    EXPECT_EQ(room.user->SetHead(head.Get()), S_OK);
    // The count stays at 3 and the head stays at index 0, so new parts take the places of the old
    // ones and are not appended.
    EXPECT_EQ(room.user->GetChildCount(), 3U);
    EXPECT_TRUE(head->IsEqual(room.user->GetChild(0).Get()));
    EXPECT_EQ(room.user->Hand(QoSUISide::Left), left);
    EXPECT_EQ(room.user->Hand(QoSUISide::Right), right);
    EXPECT_EQ(right->Parent(), room.user);
}

TEST(User, SetsAgainAndSwapsPartsThatOnlyItHolds) {
    // The temporary room is gone after this statement, which leaves the user as the holder of its
    // parts. The raw pointers below keep nothing alive, so a setter that let go of a part before
    // taking it again would destroy it. Reading the names afterwards shows that the parts
    // survived.
    const auto user = TestRoom().user;
    QoSUIHead* const head = user->Head().Get();
    QoSUIHand* const left = user->Hand(QoSUISide::Left).Get();
    QoSUIHand* const right = user->Hand(QoSUISide::Right).Get();

    EXPECT_EQ(user->SetHead(head), S_FALSE);
    EXPECT_EQ(user->SetHands(right, left), S_FALSE);
    EXPECT_EQ(user->GetHead()->GetName(), "Head");
    EXPECT_EQ(user->GetLeftHand()->GetName(), "RightHand");
    EXPECT_EQ(user->GetRightHand()->GetName(), "LeftHand");
}

TEST(Cyclops, HandsOutALoneEyeAsTheLeftOne) {
    const auto cyclops = qoMake<QoSUICyclops>();
    const auto only = qoMake<QoSUIEye>();
    cyclops->AddChild(only.Get());
    const QoISUICyclops_var handle = cyclops;
    QoISUIEye_var eye;

    EXPECT_EQ(handle->GetLeftEye(eye.Out()), S_OK);
    EXPECT_TRUE(only->IsEqual(eye.Get()));
    EXPECT_EQ(handle->GetRightEye(eye.Out()), E_FAIL);
}

} // namespace
