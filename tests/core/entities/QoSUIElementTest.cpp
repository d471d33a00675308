/*
 * Pins down how entities dispatch events and how elements form a tree. A child's link to its
 * parent and the parent's list of children are separate pieces of state, and several tests show
 * them disagreeing after a move, a removal or the death of a parent. Other tests cover the search
 * by name, the order in which updates travel down the tree, and how poses are composed along the
 * parent links. Expected return codes matter throughout, because they separate refusal, failure
 * and "nothing to do".
 */
#include "core/entities/QoSUIElementLookup.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QoUnknownPtr<QoSUIElement> AddNamed(const QoUnknownPtr<QoSUIElement>& iParent, const char* iName) {
    auto child = MakeNamed<QoSUIElement>(iName);
    EXPECT_EQ(iParent->AddChild(child.Get()), S_OK);
    return child;
}

TEST(Entity, DispatchesOnlyOnceItHasHandlers) {
    const auto entity = qoMake<QoSUIEntity>();
    KryBexEvent* const event = QoSUIEvents::SUIEntityUpdated();
    KryBexEventArgs args(event);
    int calls = 0;
    const auto handler = qoFunctionHandler([&] { ++calls; });

    // Null arguments give 0, but valid ones without a handler give 1, so the result alone does not
    // prove that a handler ran.
    EXPECT_EQ(entity->Dispatch(nullptr), 0);
    EXPECT_EQ(entity->Dispatch(&args), 1);
    EXPECT_EQ(entity->RemoveHandler(event, handler.Get()), 0);

    const QoISUIEntity_var handle = entity;
    EXPECT_NE(handle->AddHandler(event, handler.Get(), 1), 0);
    EXPECT_NE(handle->Dispatch(&args), 0);
    EXPECT_NE(handle->RemoveHandler(event, handler.Get()), 0);
    // Sent after the removal, so the count stays at the one dispatch made while the handler was
    // attached.
    entity->DispatchSUIEntityUpdated();
    EXPECT_EQ(calls, 1);

    const ExpectedChecks checks{"builder.Dispatch(GetImpl(), iEventArgs.Get())"};
    entity->DispatchSUIEvent(nullptr);
}

TEST(ElementTree, RefusesNullItselfAndAChildListedEarlier) {
    const auto parent = qoMake<QoSUIElement>();
    const auto first = AddNamed(parent, "first");
    const auto last = AddNamed(parent, "last");

    // Position matters: adding the last child again gives S_FALSE, adding one listed earlier is an
    // error. Neither adds an entry, so the count below stays at 2.
    EXPECT_EQ(parent->AddChild(last.Get()), S_FALSE);
    EXPECT_EQ(parent->AddChild(first.Get()), E_FAIL);
    EXPECT_EQ(parent->AddChild(parent.Get()), E_INVALIDARG);
    EXPECT_EQ(parent->SetParent(parent.Get()), E_INVALIDARG);
    const ExpectedChecks checks{"iChild", "iChild"};
    EXPECT_EQ(parent->AddChild(nullptr), E_INVALIDARG);
    EXPECT_EQ(parent->RemoveChild(nullptr), E_INVALIDARG);
    EXPECT_EQ(parent->GetChildCount(), 2U);
}

TEST(ElementTree, MovesTheParentLinkButNotTheListing) {
    const auto oldParent = qoMake<QoSUIElement>();
    const auto newParent = qoMake<QoSUIElement>();
    const auto child = AddNamed(oldParent, "child");

    // The child now appears in two lists but has one parent link, because adding it elsewhere does
    // not take it off the old list.
    EXPECT_EQ(newParent->AddChild(child.Get()), S_OK);
    EXPECT_EQ(child->Parent(), newParent);
    EXPECT_TRUE(child->IsEqual(oldParent->GetChild(0).Get()));

    const auto stranger = qoMake<QoSUIElement>();
    // Removal clears the parent link even when the caller never listed the child. The second call
    // finds no link and gives S_FALSE, and newParent still lists the child.
    EXPECT_EQ(stranger->RemoveChild(child.Get()), S_OK);
    EXPECT_FALSE(child->GetParent());
    EXPECT_EQ(stranger->RemoveChild(child.Get()), S_FALSE);
    EXPECT_EQ(newParent->GetChildCount(), 1U);
}

TEST(ElementTree, RemovesAChildThatOnlyItHolds) {
    const auto parent = qoMake<QoSUIElement>();
    // The strong pointer from AddNamed ends with this statement and leaves the parent's list as
    // sole owner. RemoveChild must cope with its argument dying during the call.
    const QoWeakPtr<QoSUIElement> child = AddNamed(parent, "child");

    EXPECT_EQ(parent->RemoveChild(child.Get()), S_OK);
    EXPECT_FALSE(child);
    EXPECT_EQ(parent->GetChildCount(), 0U);
}

TEST(ElementTree, LinksToANewParentAtTheAddressOfADeadOne) {
    const auto child = qoMake<QoSUIElement>();
    std::optional<QoSUIElement> parent(std::in_place);
    parent->AddChild(child.Get());

    // Destroys the first parent and builds another in the same storage. A link judged by its
    // address alone would still look valid, so the child has to notice the death itself.
    parent.emplace();
    QoUnknownPtr<QoSUIElement> found;
    EXPECT_EQ(child->GetParent(found.Out()), E_FAIL);
    EXPECT_EQ(parent->AddChild(child.Get()), S_OK);
    EXPECT_EQ(child->Parent(), &*parent);

    parent.emplace();
    EXPECT_EQ(child->SetParent(&*parent), S_OK);
    EXPECT_EQ(child->SetParent(&*parent), S_FALSE);
}

TEST(ElementTree, WantsEmptyOutArguments) {
    const TestRoom room;
    // A count other than zero or a pointer other than null makes these calls refuse, and the value
    // stays as it was.
    unsigned int count = 3;
    EXPECT_EQ(room.user->GetChildCount(count), E_INVALIDARG);
    EXPECT_EQ(room.ic->GetUserCount(count), E_INVALIDARG);
    EXPECT_EQ(count, 3U);

    QoSUIElement* taken = room.head.Get();
    EXPECT_EQ(room.user->GetChild(0, taken), E_INVALIDARG);
    EXPECT_EQ(room.user->GetParent(taken), E_INVALIDARG);
    EXPECT_EQ(taken, room.head.Get());
    // The search by name accepts the occupied pointer and clears it when it fails. The two calls
    // below rely on that: with an empty pointer, only their index can make them fail.
    EXPECT_EQ(room.user->RecursiveFindChild("Nobody", taken), E_FAIL);
    EXPECT_EQ(taken, nullptr);

    EXPECT_EQ(room.user->GetChild(room.user->GetChildCount(), taken), E_INVALIDARG);
    EXPECT_EQ(room.user->GetChild(QoISUIHand::kIID, 2, taken), E_FAIL);
}

TEST(ElementTree, SearchesDepthFirstOrAmongDirectChildren) {
    const auto root = qoMake<QoSUIElement>();
    const auto branch = AddNamed(root, "branch");
    const auto grandchild = AddNamed(branch, "X");
    AddNamed(branch, "leaf");
    const auto child = AddNamed(root, "X");
    const QoISUIElement_var handle = root;

    // Depth first enters "branch" before it reaches root's second child, so the deeper X wins over
    // the direct one.
    EXPECT_TRUE(grandchild->IsEqual(handle->RecursiveFindChild("X").Get()));
    EXPECT_TRUE(child->IsEqual(handle->FindChild("X").Get()));
    EXPECT_FALSE(handle->FindChild("leaf"));
    EXPECT_FALSE(handle->RecursiveFindChild("x"));
}

TEST(ElementTree, FindsOnlyPositionedElementsForAConfiguration) {
    using QoSUIConfigHelpers::FindPositionedElement;
    const TestRoom room;

    EXPECT_EQ(FindPositionedElement("LeftEye", room.ic.Get()), room.leftEye);
    // The root itself can be the answer. The interaction context can not, even as the root,
    // because it is not a positioned element.
    EXPECT_EQ(FindPositionedElement("Head", room.head.Get()), room.head);
    EXPECT_FALSE(FindPositionedElement("InteractionContext", room.ic.Get()));
    EXPECT_FALSE(FindPositionedElement("Tail", room.ic.Get()));
    const ExpectedChecks checks{"iRoot"};
    EXPECT_FALSE(FindPositionedElement("Head", nullptr));
}

TEST(ElementTree, TellsEveryElementItsNewPoseParentsFirst) {
    const TestRoom room;
    // Listed in the expected order of notification: each element comes before its own subtree, so
    // the eyes follow the cyclops and the hands come after the whole head.
    const std::vector<QoUnknownPtr<QoSUIElement>> elements{room.ic,       room.environment, room.user,
                                                           room.head,     room.cyclops,     room.leftEye,
                                                           room.rightEye, room.leftHand,    room.rightHand};
    // Positions after the scaling by 2: the left eye's -32.5 in the room becomes -65.
    const std::vector<KryMathPoint> places{{0, 0, 0},     {0, 0, 0},          {0, 0, 0},
                                           {0, 3400, 0},  {0, 3400, 0},       {-65, 3400, 0},
                                           {65, 3400, 0}, {-400, 2400, -600}, {400, 2400, -600}};
    QoClock::Set(1234);
    std::size_t told = 0;
    const auto handler = qoFunctionHandler<QoSUIEntityEvtArgs>([&](KryBaseUnknown* iSender, QoSUIEntityEvtArgs* iArgs) {
        EXPECT_EQ(iSender, elements.at(told).Get());
        EXPECT_EQ(iArgs->GetTime(), 1234U);
        const auto expected = KryMathTransformation::Translation(places.at(told).AsVector());
        EXPECT_TRUE(IsNear(iArgs->GetMatrix(), expected * KryMathTransformation::Scaling(2))) << told;
        ++told;
    });
    for (const auto& element : elements)
        element->AddHandler(QoSUIEvents::SUIEntityUpdated(), handler.Get(), 1);

    room.ic->SetMatrix(KryMathTransformation::Scaling(2));
    EXPECT_DOUBLE_EQ(room.ic->GetScale(), 2.0);
    // Setting the matrix tells nobody; the caller has to send the update down the tree.
    EXPECT_EQ(told, 0U);
    room.ic->RecursiveDispatchSUIEntityUpdated();
    EXPECT_EQ(told, elements.size());
}

TEST(ElementTree, SurvivesAHandlerThatRemovesItsOwnElement) {
    const auto root = qoMake<QoSUIElement>();
    const QoWeakPtr<QoSUIElement> child = AddNamed(root, "child");
    AddNamed(child.Lock(), "grandchild");
    // Runs while the recursion is at the child and drops the tree's reference to it. The
    // grandchild is there so that the recursion still has something below the removed element.
    const auto handler = qoFunctionHandler([&] { root->RemoveChild(child.Get()); });
    child.Get()->AddHandler(QoSUIEvents::SUIEntityUpdated(), handler.Get(), 1);

    root->RecursiveDispatchSUIEntityUpdated();
    EXPECT_FALSE(child);
}

TEST(PositionedElement, ComposesItsPoseInTheRoomAndInTheScene) {
    const TestRoom room;
    const auto sceneFromRoom = PoseAt(10, 20, 30) * UprightRoom();
    const auto userPose = PoseAt(500, 0, 0) * KryMathTransformation::Rotation(0.5, kAxisY);
    const auto mapping = KryMathTransformation::Rotation(1.0, kAxisX);
    const auto handPose = room.leftHand->GetPhysicalLocalMatrix();
    room.ic->SetMatrix(sceneFromRoom);
    room.user->SetPhysicalLocalMatrix(userPose);
    room.user->SetVirtualMapping(PoseAt(1, 2, 3));
    const QoISUIHand_var hand = room.leftHand;
    hand->SetVirtualMapping(mapping);

    // The user's place in the scene is the context's matrix alone; neither its physical pose nor
    // its own mapping enters. The hand adds its mapping and its local pose to that matrix, still
    // without the user's pose. Only the physical matrix chains the user's pose with the hand's.
    EXPECT_TRUE(IsNear(room.user->GetVirtualGlobalMatrix(), sceneFromRoom));
    EXPECT_TRUE(IsNear(room.user->GetPhysicalGlobalMatrix(), userPose));
    EXPECT_TRUE(IsNear(hand->GetVirtualGlobalMatrix(), sceneFromRoom * mapping * handPose));
    EXPECT_TRUE(IsNear(hand->GetVirtualGlobalPose(), sceneFromRoom * mapping * handPose.GetOrigin()));
    EXPECT_TRUE(IsNear(hand->GetPhysicalGlobalMatrix(), userPose * handPose));
}

TEST(PositionedElement, HasNoPlaceInTheSceneOnceItsParentHasDied) {
    // The temporary room dies at the end of this statement and only the hand survives. Its
    // physical pose then falls back on its local one, and its pose in the scene on the identity.
    const auto hand = TestRoom().leftHand;

    EXPECT_TRUE(IsNear(hand->GetPhysicalGlobalMatrix(), hand->GetPhysicalLocalMatrix()));
    EXPECT_TRUE(IsNear(hand->GetVirtualGlobalMatrix(), KryMathTransformation()));
}

} // namespace
