/*
 * Drives the rep services on a test viewer and checks the scene graph they leave behind. A bag is
 * built as a chain of parents from an outermost filter bag down to an inner bag; later calls take
 * the inner bag, except the view mode, which goes to the outermost one. The later tests put reps
 * and the scene into the VR displays opened by EnterMultipipe, then read each viewpoint's bag for
 * what is shown and its scene graph for the actors.
 */
#include "selection/services/QoERepServices.h"

#include "platform/devcore/render/QoUncutFilterLock.h"
#include "platform/objkit/KryModeler.h"
#include "platform/scenekit/Kry3DFilterBagRep.h"
#include "platform/scenekit/Vis3DNodeGroupRep.h"
#include "support/Geometry.h"
#include "support/Scene.h"
#include "support/TestRoom.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

constexpr int kMaterials = KryVisRepViewModeFilter::kMaterialViewMode;

/// The classes from the outermost bag in.
Names ChainDownTo(const KryRep& iBag) {
    Names chain;
    // The walk ends at a rep with no parent or with several, since there is then no single way up.
    for (const KryRep* rep = &iBag; rep; rep = rep->GetNbParents() == 1 ? rep->GetRepParents().front() : nullptr)
        chain.insert(chain.begin(), rep->IsA());
    return chain;
}

/// The filters on the bag's parent.
Names FiltersAbove(const KryRep& iBag) {
    Names filters;
    // The bag must have a parent, and one of another class makes the reference cast throw
    // std::bad_cast.
    for (const auto& filter : dynamic_cast<Kry3DFilterBagRep&>(*iBag.GetRepParents().front()).GetFilters())
        filters.emplace_back(filter->IsA());
    return filters;
}

class RepServices : public testing::Test {
protected:
    // The outermost bag is held by an owner while inner is a plain pointer into the same chain, so
    // inner must not be used once outer is gone.
    struct UIBag {
        KryRepOwner<Kry3DFilterBagRep> outer;
        Kry3DFinalBagRep* inner;
    };

    UIBag Create(const QoRepProperties& iProperties) const {
        // The service returns the inner bag and hands back the outermost one through this
        // argument.
        Kry3DFilterBagRep* outer = nullptr;
        Kry3DFinalBagRep* const inner = services->CreateUIBagRep(iProperties, outer);
        return {KryRepOwner(outer), inner};
    }

    std::size_t ShownOnDisplay(int iDisplay) const {
        return ShownUnder(*viewer.DisplayViewpoint(iDisplay).GetBag()).size();
    }

    // Entries are keyed by actor id and not by rep, so a rep added twice as an actor has two
    // entries.
    const auto& ActorsOnDisplay(int iDisplay) const {
        return viewer.DisplayViewpoint(iDisplay).GetSceneGraph()->GetActors();
    }

    QoIRepServices_var services = KryInstantiateComponent<QoIRepServices>("QoERepServices");
    TestViewer viewer;
};

TEST_F(RepServices, BuildTheChainOfBagsThatThePropertiesAskFor) {
    const std::string filter = "Kry3DFilterBagRep";
    const std::string group = "Vis3DNodeGroupRep";
    const std::string infinite = "Qo3DInfiniteBagRep";
    const std::string inner = "Kry3DFinalBagRep";
    // Without a bounding box an infinite bag is put in, and uncut adds a second filter bag right
    // above the inner one. The node group needs filtered data, kMaterials and no bounding box: the
    // third row has all three, the fourth fails on the bounding box and the last on the filtering.
    const std::pair<QoRepProperties, Names> cases[] = {
        {{.boundingBox = true}, {filter, inner}},
        {{.uncut = true}, {filter, infinite, filter, inner}},
        {{.viewModeData = {true, kMaterials}, .uncut = true}, {filter, group, infinite, filter, inner}},
        {{.viewModeData = {true, kMaterials, viewer.Get()}, .boundingBox = true}, {filter, inner}},
        {{.viewModeData = {true, 4}, .boundingBox = true}, {filter, inner}},
        {{.viewModeData = {false, kMaterials}}, {filter, infinite, inner}},
    };
    for (const auto& [properties, chain] : cases) {
        const UIBag bag = Create(properties);
        // Flipping the bounding box afterwards must leave the chain as it was created.
        services->UseBoundingBox(bag.inner, !properties.boundingBox);
        EXPECT_EQ(ChainDownTo(*bag.inner), chain);
        // The uncut filter sits on the inner bag's parent and adds nothing to this count: the
        // second row expects 0 and the third 1.
        EXPECT_EQ(bag.outer->GetFilters().size(), properties.viewModeData.filtered ? 1U : 0U);
        if (const auto* const node = dynamic_cast<Vis3DNodeGroupRep*>(bag.outer->GetChild(0))) {
            EXPECT_EQ(node->GetAttribute(Vis3DNodeGroupRep::Attribute::ViewMode), kMaterials);
        }
        services->CleanUIBagRep(bag.inner);
    }
}

TEST_F(RepServices, ReplaceTheViewModeFilterAndHaveTheViewerHonourIt) {
    // No viewer comes with this data, so the viewer's filter mode stays off although the bag has
    // its filter.
    const UIBag bag = Create({.viewModeData = {true, 4}});
    EXPECT_FALSE(viewer->ViewMode(KryVuzViewer::kViewModeRepFilters));

    // The new filter takes the place of the old one, hence a count of 1 and not 2, and naming the
    // viewer switches its filter mode on.
    services->SetViewMode(bag.outer.Get(), {true, kMaterials, viewer.Get()});
    ASSERT_EQ(bag.outer->GetFilters().size(), 1U);
    EXPECT_EQ(qoCast<KryVisRepViewModeFilter>(bag.outer->GetFilters().front())->GetViewMode(), kMaterials);
    EXPECT_TRUE(viewer->ViewMode(KryVuzViewer::kViewModeRepFilters));

    // Default data asks for no filtering, so the old filter goes and none replaces it.
    services->SetViewMode(bag.outer.Get(), {});
    EXPECT_TRUE(bag.outer->GetFilters().empty());
}

TEST_F(RepServices, KeepOneUncutLockPerBagWhicheverInstanceIsAsked) {
    const Names uncut{"KryVisUncutFilter"};
    const UIBag bag = Create({.uncut = true});
    EXPECT_EQ(FiltersAbove(*bag.inner), uncut);

    // The lock was set through the fixture's component, so it has to be found from GetInstance()
    // as well.
    QoIRepServices::GetInstance()->SetUncut(bag.inner, false);
    EXPECT_EQ(FiltersAbove(*bag.inner), Names());

    services->SetUncut(bag.inner, true);
    // The repeat must not stack a second filter on the parent.
    services->SetUncut(bag.inner, true);
    EXPECT_EQ(FiltersAbove(*bag.inner), uncut);

    // Cleaning drops the filter but leaves the filter bag itself in place above the inner bag.
    services->CleanUIBagRep(bag.inner);
    EXPECT_EQ(FiltersAbove(*bag.inner), Names());
}

TEST_F(RepServices, MakeACutBagUncutOnlyDirectlyUnderItsFilterBag) {
    // With a bounding box the filter bag is the direct parent of the inner bag. Default properties
    // put an infinite bag between them, and SetUncut then adds no filter.
    const UIBag direct = Create({.boundingBox = true});
    const UIBag underInfinite = Create({});
    for (const UIBag* bag : {&direct, &underInfinite})
        services->SetUncut(bag->inner, true);

    EXPECT_EQ(direct.outer->GetFilters().size(), 1U);
    EXPECT_TRUE(underInfinite.outer->GetFilters().empty());
    services->CleanUIBagRep(direct.inner);
}

TEST_F(RepServices, KeepAnAttachedBagOnTheHandUntilItIsCleaned) {
    const TestRoom room;
    const UIBag attached = Create({.attachData = {true, QoRepAttachMode::LeftHand, room.ic}});
    const UIBag loose = Create({.attachData = {false, QoRepAttachMode::LeftHand, room.ic}});
    const auto moveHand = [&](double iX) {
        room.leftHand->SetPhysicalLocalMatrix(PoseAt(iX, 0, 0));
        room.ic->RecursiveDispatchSUIEntityUpdated();
    };

    moveHand(10);
    // Cleaning falls between the two moves, so the bag must keep the pose it had at 10 and not
    // follow the hand to 20.
    services->CleanUIBagRep(attached.inner);
    moveHand(20);

    EXPECT_TRUE(IsNear(attached.inner->GetPose(), PoseAt(10, 0, 0)));
    EXPECT_EQ(loose.inner->GetMatrix(), nullptr);
}

TEST_F(RepServices, ShowARepInEveryVRViewpointButNotOnTheDesktop) {
    viewer.EnterMultipipe(2);
    const auto box = MakeBox({0, 0, 0}, {1, 1, 1});
    // Both rounds use the same box, so a removal that left it behind would spoil the counts of the
    // second round.
    for (const bool asActor : {false, true}) {
        services->AddRepInVRViewpoints(viewer.Get(), box.Get(), asActor);
        EXPECT_EQ(ShownOnDisplay(0), 1U);
        EXPECT_EQ(ShownOnDisplay(1), 1U);
        // An actor is shown through the viewpoint's bag like any other rep; asActor adds the entry
        // in the scene graph.
        EXPECT_EQ(ActorsOnDisplay(1).size(), asActor ? 1U : 0U);
        EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());

        services->RemoveRepFromVRViewpoints(viewer.Get(), box.Get(), asActor);
        EXPECT_EQ(box->GetNbParents(), 0);
    }
}

TEST_F(RepServices, RegisterActorsWithoutShadowOrReflectionAndSkipABusyViewpoint) {
    viewer.EnterMultipipe(2);
    const auto box = MakeBox({0, 0, 0}, {1, 1, 1});
    KrySceneGraph& busy = *viewer.DisplayViewpoint(0).GetSceneGraph();
    // A scene graph returns null for a second transaction while one is open, so holding this one
    // keeps the service from registering an actor on display 0.
    KrySGVisuTransaction* const transaction = busy.CreateVisuTransaction();
    services->AddRepInVRViewpoints(viewer.Get(), box.Get(), true);
    EXPECT_EQ(busy.CreateVisuTransaction(), nullptr) << "somebody else's transaction was closed";
    busy.CloseTransaction(transaction);

    EXPECT_TRUE(ActorsOnDisplay(0).empty());
    ASSERT_EQ(ActorsOnDisplay(1).size(), 1U);
    const KryVisActorProperties& actor = ActorsOnDisplay(1).begin()->second.properties;
    EXPECT_TRUE(actor.receivesShadows);
    EXPECT_FALSE(actor.castsShadows || actor.isReflected || actor.reflects);
}

TEST_F(RepServices, RemoveOnlyTheLatestActorOfARepAndNoRepThatIsNone) {
    viewer.EnterMultipipe(1);
    const auto actor = MakeBox({0, 0, 0}, {1, 1, 1});
    const auto plain = MakeBox({0, 0, 0}, {1, 1, 1});
    services->AddRepInVRViewpoints(viewer.Get(), plain.Get(), false);
    services->AddRepInVRViewpoints(viewer.Get(), actor.Get(), true);
    // Read while the rep has a single actor, so begin() is certain to be the first one.
    const KryActorId first = ActorsOnDisplay(0).begin()->first;
    services->AddRepInVRViewpoints(viewer.Get(), actor.Get(), true);

    // The first call removes the second actor, and the repeat leaves the first alone. The last
    // call names a rep that was added without an actor, so it keeps its parent.
    for (Kry3DRep* const rep : {actor.Get(), actor.Get(), plain.Get()})
        services->RemoveRepFromVRViewpoints(viewer.Get(), rep, true);

    ASSERT_EQ(ActorsOnDisplay(0).size(), 1U);
    EXPECT_TRUE(ActorsOnDisplay(0).contains(first));
    EXPECT_EQ(plain->GetNbParents(), 1);
}

TEST_F(RepServices, HideTheSceneInVRBehindOneWrapperAndLeaveItOnTheDesktop) {
    AddCube(viewer.Scene(), {}, 100);
    viewer.EnterMultipipe(2);
    const auto menu = MakeBox({0, 0, 0}, {1, 1, 1});
    services->AddRepInVRViewpoints(viewer.Get(), menu.Get(), false);
    services->ShowSceneInVRViewpoints(viewer.Get());
    // Nothing has been hidden yet, so there is no wrapper and the scene itself is the first child.
    EXPECT_EQ(viewer.DisplayViewpoint(0).GetBag()->GetChild(0), &viewer.Scene());

    services->HideSceneInVRViewpoints(viewer.Get());
    // Hiding again must not wrap the wrapper: the scene keeps one parent per display, 2 in all.
    services->HideSceneInVRViewpoints(viewer.Get());
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);
    ASSERT_EQ(viewer.Scene().GetNbParents(), 2);
    for (const int display : {0, 1}) {
        const std::vector<Kry3DRep*> children = viewer.DisplayViewpoint(display).GetBag()->GetChildren();
        ASSERT_EQ(children.size(), 2U);
        EXPECT_EQ(children[0], viewer.Scene().GetRepParents()[display]);
        EXPECT_EQ(children[1], menu.Get());
        EXPECT_EQ(ShownOnDisplay(display), 1U);
    }

    // The wrappers stay and let the scene through again, so each display shows the cube and the
    // menu while child 0 is still not the scene.
    services->ShowSceneInVRViewpoints(viewer.Get());
    EXPECT_EQ(ShownOnDisplay(0), 2U);
    EXPECT_EQ(ShownOnDisplay(1), 2U);
    EXPECT_NE(viewer.DisplayViewpoint(0).GetBag()->GetChild(0), &viewer.Scene());
}

TEST_F(RepServices, ChangeNothingWithoutSubWindowsOrArguments) {
    AddCube(viewer.Scene(), {}, 100);
    const auto box = MakeBox({0, 0, 0}, {1, 1, 1});
    // The list type is spelled out because a viewer pointer and nullptr give a bare braced list no
    // common type to deduce.
    for (KryVuzViewer* const target : std::initializer_list<KryVuzViewer*>{viewer.Get(), nullptr}) {
        services->AddRepInVRViewpoints(target, box.Get(), false);
        services->HideSceneInVRViewpoints(target);
    }
    services->CleanUIBagRep(nullptr);
    services->SetUncut(nullptr, true);
    services->SetViewMode(nullptr, {true, kMaterials, viewer.Get()});

    EXPECT_EQ(box->GetNbParents(), 0);
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);
    EXPECT_FALSE(viewer->ViewMode(KryVuzViewer::kViewModeRepFilters));
}

} // namespace
