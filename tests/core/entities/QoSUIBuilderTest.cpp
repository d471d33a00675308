/*
 * Tests the builder that assembles rooms, users and skeletons from entities, and the factory that
 * makes an entity for an interface. Built entities are attached to their parent and also handed to
 * the caller with a reference. The skeleton map holds raw pointers that carry references, so Adopt
 * has to turn each filled map into owning pointers once. The skeleton tests then look parts up by
 * name and follow the interface getters from parent to child.
 */
#include "core/entities/QoSUIBuilder.h"

#include "core/QoSUIFactory.h"
#include "core/entities/QoSUISkeleton.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Entity = QoUnknownPtr<QoSUIEntity>;
using Parts = std::map<KryUnicodeString, QoUnknownPtr<QoSUIPositionedElement>>;

/// Takes over the map's references.
Parts Adopt(const QoSUIBuilder::SkeletonMap& iMap) {
    // Call this once for each build: adopting the same map twice would release its references
    // twice.
    Parts parts;
    for (const auto& [name, part] : iMap)
        parts[name] = qoAdopt(part);
    return parts;
}

// The map lives just for this call, so its references must move into the returned parts before it
// goes.
Parts BuildSkeleton(QoSUIUser* iUser) {
    QoSUIBuilder::SkeletonMap map;
    EXPECT_EQ(QoSUIBuilder().BuildUserSkeleton(iUser, &map), S_OK);
    return Adopt(map);
}

/// What a getter of a skeleton interface hands out.
template <class Interface, class Child>
QoUnknownPtr<QoSUIPositionedElement> Follow(const QoUnknownPtr<QoSUIPositionedElement>& iPart,
                                            HRESULT (Interface::*iGetter)(Child*&) const) {
    KryVar<Child> child;
    // If the part lacks the interface, the getter is not called and the result is empty, so a
    // wrong link fails a comparison instead of crashing.
    if (const KryVar<Interface> part = iPart)
        std::invoke(iGetter, *part, child.Out());
    // Cast back to the class so that the result can be compared with the pointers in the parts
    // map.
    return qoCast<QoSUIPositionedElement>(child);
}

TEST(Builder, AssemblesARoomAndAUser) {
    QoSUIBuilder builder;
    Entity root, environment, wall, user, head, eyeScreen, left, right;
    ASSERT_EQ(builder.BuildInteractionContext(root.Out()), S_OK);
    EXPECT_EQ(builder.BuildPhysicalEnvironment(root.Get(), environment.Out()), S_OK);
    EXPECT_EQ(builder.BuildScreen(environment.Get(), wall.Out()), S_OK);
    EXPECT_EQ(builder.BuildUser(root.Get(), user.Out()), S_OK);
    EXPECT_EQ(builder.BuildHeadWithEyes(user.Get(), head.Out()), S_OK);
    // A head is accepted as a parent for a screen just as the physical environment is.
    EXPECT_EQ(builder.BuildScreen(head.Get(), eyeScreen.Out()), S_OK);
    EXPECT_EQ(builder.BuildHands(user.Get(), left.Out(), right.Out()), S_OK);
    // This needs a head that was built with eyes; a bare head is refused.
    EXPECT_EQ(builder.SetInterpupilarDistance(head.Get(), 61), S_OK);
    EXPECT_EQ(builder.SetMatrixInteractionContextAttribute(root.Get(), PoseAt(5, 0, 0)), S_OK);
    EXPECT_EQ(builder.SetPhysicalLocationAttribute(right.Get(), PoseAt(0, 7, 0)), S_OK);
    EXPECT_EQ(builder.SetNameAttribute(left.Get(), "Left"), S_OK);

    const auto ic = qoCast<QoSUIInteractionContext>(root);
    EXPECT_EQ(wall, ic->PhysicalEnvironment()->Screen(0));
    EXPECT_EQ(eyeScreen, ic->User()->Head()->Screen(0));
    EXPECT_TRUE(ic->User()->Head()->Cyclops()->Eye(QoSUISide::Right));
    EXPECT_EQ(ic->User()->Head()->Cyclops()->PupillaryDistance(), 61.0);
    EXPECT_EQ(ic->User()->GetLeftHand()->GetName(), "Left");
    // The physical position (0, 7, 0) is carried through the context's matrix, which shifts by (5,
    // 0, 0), and gives (5, 7, 0).
    EXPECT_TRUE(IsNear(ic->User()->GetRightHand()->GetVirtualGlobalPose(), {5, 7, 0}));

    // A second head replaces the first. It is built without eyes, so its cyclops has no children,
    // and the checks on the eyes have to come before this line.
    EXPECT_EQ(builder.BuildHead(user.Get(), head.Out()), S_OK);
    EXPECT_EQ(head, ic->User()->Head());
    EXPECT_EQ(ic->User()->Head()->Cyclops()->GetChildCount(), 0U);
}

// An eye is not a valid parent for any of these calls, and a null parent is refused in the same
// way. Failure must leave the output pointers null and add no child to the parent.
TEST(Builder, CreatesNothingUnderAParentOfTheWrongClass) {
    QoSUIBuilder builder;
    const auto wrong = qoMake<QoSUIEye>();
    QoSUIEntity* first = nullptr;
    QoSUIEntity* second = nullptr;
    for (QoSUIEntity* const parent : std::initializer_list<QoSUIEntity*>{wrong.Get(), nullptr}) {
        for (const HRESULT result :
             {builder.BuildPhysicalEnvironment(parent, first), builder.BuildScreen(parent, first),
              builder.BuildUser(parent, first), builder.BuildHeadWithEyes(parent, first),
              builder.BuildHands(parent, first, second), builder.BuildUserSkeleton(parent, first),
              builder.BuildUserSpine(parent, first), builder.BuildUserShoulders(parent, first, second),
              builder.BuildUserShoulder(parent, first), builder.BuildUserUpperLegs(parent, first, second),
              builder.SetInterpupilarDistance(parent, 60), builder.SetMatrixInteractionContextAttribute(parent, {})})
            EXPECT_EQ(result, E_FAIL);
    }
    EXPECT_FALSE(first || second);
    EXPECT_EQ(wrong->GetChildCount(), 0U);
    // The class is right this time, but without eyes there is no distance to set.
    EXPECT_EQ(builder.SetInterpupilarDistance(qoMake<QoSUIHead>().Get(), 60), E_FAIL);
}

// The user already has a hand, so attaching the new pair is refused. Both hands are handed out all
// the same, and the caller must release them even on failure.
TEST(Builder, HandsOutHandsThatTheUserRefuses) {
    const auto user = qoMake<QoSUIUser>();
    user->AddChild(qoMake<QoSUIHand>().Get());
    Entity left, right;

    EXPECT_EQ(QoSUIBuilder().BuildHands(user.Get(), left.Out(), right.Out()), E_UNEXPECTED);
    EXPECT_TRUE(left && right);
}

TEST(Builder, AnswersTheRefusalOfAPairOfLimbs) {
    const auto upperSpine = qoMake<QoSUIUpperSpine>();
    const auto pelvis = qoMake<QoSUIPelvis>();
    // One limb already in place is enough for the parent to refuse the new pair, and the builder
    // passes that refusal on as its result.
    upperSpine->AddChild(qoMake<QoSUIShoulder>().Get());
    pelvis->AddChild(qoMake<QoSUIUpperLeg>().Get());
    Entity left, right;

    EXPECT_EQ(QoSUIBuilder().BuildUserShoulders(upperSpine.Get(), left.Out(), right.Out()), E_UNEXPECTED);
    EXPECT_EQ(QoSUIBuilder().BuildUserUpperLegs(pelvis.Get(), left.Out(), right.Out()), E_UNEXPECTED);
}

TEST(Builder, NamesEveryPartOfASkeletonAfterItsPlace) {
    const TestRoom room;
    const Parts parts = BuildSkeleton(room.user.Get());
    // Seven parts lie on the middle line: the pelvis, four spine parts, the neck and the head.
    // Each side adds eight, from shoulder to hand and from upper leg to toe, so 7 + 2 * 8 = 23.
    ASSERT_EQ(parts.size(), 23U);

    EXPECT_TRUE(parts.at("Pelvis")->IsEqual(room.user->GetPelvis().Get()));
    // The ten links below and the six repeated for each side make 22, one for each part except the
    // pelvis, which hangs from the user. A part added to the skeleton needs its link here as well.
    const auto expectLink = [&](const KryUnicodeString& iParent, auto iGetter, const KryUnicodeString& iChild) {
        EXPECT_EQ(Follow(parts.at(iParent), iGetter), parts.at(iChild)) << iChild;
    };
    expectLink("Pelvis", &QoISUIPelvis::GetSpine, "Spine1");
    expectLink("Spine1", &QoISUISpine::GetSpine, "Spine2");
    expectLink("Spine2", &QoISUISpine::GetSpine, "Spine3");
    // The fourth spine part has a class of its own, so it is reached by GetUpperSpine, and it
    // carries the neck and the shoulders.
    expectLink("Spine3", &QoISUISpine::GetUpperSpine, "Spine4");
    expectLink("Spine4", &QoISUIUpperSpine::GetNeck, "Neck");
    expectLink("Neck", &QoISUINeck::GetHead, "Head");
    expectLink("Spine4", &QoISUIUpperSpine::GetLeftShoulder, "Shoulder_L");
    expectLink("Spine4", &QoISUIUpperSpine::GetRightShoulder, "Shoulder_R");
    expectLink("Pelvis", &QoISUIPelvis::GetLeftUpperLeg, "UpperLeg_L");
    expectLink("Pelvis", &QoISUIPelvis::GetRightUpperLeg, "UpperLeg_R");
    for (const KryUnicodeString side : {"_L", "_R"}) {
        expectLink("Shoulder" + side, &QoISUIShoulder::GetUpperArm, "UpperArm" + side);
        expectLink("UpperArm" + side, &QoISUIUpperArm::GetLowerArm, "LowerArm" + side);
        expectLink("LowerArm" + side, &QoISUILowerArm::GetHand, "Hand" + side);
        expectLink("UpperLeg" + side, &QoISUIUpperLeg::GetLowerLeg, "LowerLeg" + side);
        expectLink("LowerLeg" + side, &QoISUILowerLeg::GetFoot, "Foot" + side);
        expectLink("Foot" + side, &QoISUIFoot::GetToe, "Toe" + side);
    }
    // The skeleton has its own head under the neck. Building it leaves the head that the user
    // already had in its place.
    EXPECT_EQ(room.user->Head(), room.head);
}

TEST(Builder, MakesASkeletonThatMovesAndDiesAsOne) {
    auto user = qoMake<QoSUIUser>();
    Parts parts = BuildSkeleton(user.Get());
    // The parts start with no offset from their parents, so moving the pelvis gives the toe, at
    // the end of the leg, exactly the same global pose.
    parts.at("Pelvis")->SetPhysicalLocalMatrix(PoseAt(10, 900, 0));
    EXPECT_TRUE(IsNear(parts.at("Toe_L")->GetPhysicalGlobalMatrix(), PoseAt(10, 900, 0)));

    std::vector<QoWeakPtr<QoSUIPositionedElement>> watched;
    for (const auto& [name, part] : parts)
        watched.emplace_back(part);
    const auto living = [&] { return std::ranges::count_if(watched, [](const auto& iPart) { return iPart.Get(); }); };
    // Drops the test's references. All 23 parts stay alive through the user alone, and releasing
    // the user ends them all, so no two parts hold each other.
    parts.clear();
    EXPECT_EQ(living(), 23);
    user.Reset();
    EXPECT_EQ(living(), 0);
}

TEST(Builder, ReportsAndOverwritesTheKeysOfAFilledMap) {
    const auto user = qoMake<QoSUIUser>();
    QoSUIBuilder builder;
    QoSUIBuilder::SkeletonMap map;
    EXPECT_EQ(builder.BuildUserSkeleton(qoMake<QoSUIHead>().Get(), &map), E_FAIL);
    EXPECT_EQ(builder.BuildUserSkeleton(user.Get(), &map), S_OK);
    // Adopted before the second build, which overwrites the map's raw pointers. It also keeps the
    // old parts alive, so a new part cannot take an old one's address and spoil the comparison
    // below.
    const Parts first = Adopt(map);

    const CapturedChecks checks;
    // Each of the 23 keys is already taken and raises its own check, yet the build succeeds and
    // the new parts take the places of the old.
    EXPECT_EQ(builder.BuildUserSkeleton(user.Get(), &map), S_OK);
    EXPECT_NE(Adopt(map).at("Hand_R"), first.at("Hand_R"));
    EXPECT_EQ(checks.Texts(), std::vector<std::string>(23, "!m_SkeletonMap->Get(iName + uSuffix)"));
    EXPECT_EQ(builder.BuildUserSkeleton(nullptr, &map), E_FAIL);
    EXPECT_EQ(checks.Texts().back(), "ipSUIUser");
}

TEST(EntityFactory, CreatesTheClassOfEachInterface) {
    for (const std::string kind : {"InteractionContext",
                                   "PhysicalEnvironment",
                                   "User",
                                   "Head",
                                   "Cyclops",
                                   "Eye",
                                   "Hand",
                                   "Pelvis",
                                   "Spine",
                                   "UpperSpine",
                                   "Neck",
                                   "Shoulder",
                                   "UpperArm",
                                   "LowerArm",
                                   "UpperLeg",
                                   "LowerLeg",
                                   "Foot",
                                   "Toe",
                                   "Screen",
                                   "Marker"}) {
        // Interface and class names differ by one letter: Eye is asked for as QoISUIEye and
        // created as QoSUIEye. A kind that breaks this pattern cannot be added to the list.
        const GUID iid = GUID::FromName("QoISUI" + kind);
        Entity entity;
        ASSERT_EQ(QoSUIFactory::CreateEntity(iid, entity.Out()), S_OK) << kind;
        EXPECT_EQ(entity->IsA(), "QoSUI" + kind);
        // Asserted and not just expected, because the next line dereferences the interface that is
        // found.
        ASSERT_TRUE(entity->Supports(iid)) << kind;
        EXPECT_EQ(entity->FindInterface(iid)->IsA(), "QoISUI" + kind);
    }
}

TEST(EntityFactory, RefusesOtherInterfacesAndAFilledPointer) {
    QoSUIEntity* entity = nullptr;
    // Neither a controller nor the general element interface names an entity that the factory can
    // create, and the pointer stays null.
    EXPECT_EQ(QoSUIFactory::CreateEntity(QoISUIController::kIID, entity), E_FAIL);
    EXPECT_EQ(QoSUIFactory::CreateEntity(QoISUIElement::kIID, entity), E_FAIL);
    EXPECT_EQ(entity, nullptr);

    const auto user = qoMake<QoSUIUser>();
    // A borrowed pointer, used just to make the argument filled. The factory refuses it even
    // though the interface is valid, and leaves it unchanged, so an entity already held there is
    // not lost.
    entity = user.Get();
    EXPECT_EQ(QoSUIFactory::CreateEntity(QoISUIUser::kIID, entity), E_INVALIDARG);
    EXPECT_EQ(entity, user.Get());
}

} // namespace
