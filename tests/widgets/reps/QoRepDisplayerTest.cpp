/*
 * Checks how displayers hold named reps in bags, how widgets use them, and how bag matrices
 * combine. A widget made under a parent displayer gets its own displayer below it, so moving,
 * hiding or destroying the parent affects what the child shows. Most checks read the scene through
 * ShownUnder(), which lists what is visible below a bag. A widget without a parent displayer has
 * no bags, and its requests fail with E_FAIL or a null pointer.
 */
#include "widgets/reps/QoRepDisplayer.h"

#include "support/Scene.h"
#include "support/Widgets.h"
#include "widgets/manipulators/QoNRRepManipulator.h"
#include "widgets/reps/QoBagRepMatrix.h"

namespace {

/// A bag around a small cube, for a displayer to take.
Kry3DBagRep* NewCube() {
    // Returned as a raw pointer: the caller either hands it to a displayer or wraps it in an
    // owner.
    Kry3DBagRep* const bag = Kry3DBagRep::CreateRep();
    AddCube(*bag, {}, 2);
    return bag;
}

TEST(RepDisplayer, RefusesEverythingWithoutBags) {
    const auto cube = KryRepOwner<Kry3DBagRep>(NewCube());
    const auto widget = qoMake<QoNRRepManipulator>(nullptr, "widget", KryCommandMode::Undefined);
    QoRepDisplayer& displayer = *widget->RepDisplayer();
    EXPECT_EQ(displayer.GetLocalBagRep(true), nullptr);
    EXPECT_EQ(widget->AddRep("cube", cube.Get()), E_FAIL);
    EXPECT_EQ(widget->Rep("cube"), nullptr);
    EXPECT_EQ(widget->SetViewMode(1), E_FAIL);
    EXPECT_EQ(displayer.SetAllRepsVisibility(true), E_FAIL);

    EXPECT_EQ(qoMake<QoRepDisplayer>(&displayer)->AddRep("cube", cube.Get()), S_OK) << "a child has bags of its own";

    widget->DestroyRepDisplayer();
    EXPECT_EQ(widget->RepDisplayer(), nullptr);
    EXPECT_EQ(widget->AddRep("cube", cube.Get()), E_FAIL);
}

TEST(RepDisplayer, KeepsOneLiveRepUnderEachName) {
    const auto displayer = MakeDetachedDisplayer();
    // Passing false merely looks the bag up, and there is none before the first rep is added.
    // Other tests pass true to have one made.
    EXPECT_EQ(displayer->GetLocalBagRep(false), nullptr);
    Kry3DBagRep* const first = NewCube();
    const auto second = KryRepOwner<Kry3DBagRep>(NewCube());
    EXPECT_EQ(displayer->AddRep("cube", nullptr), E_FAIL);
    EXPECT_EQ(displayer->AddRep("cube", first), S_OK);
    // The name is taken, so the second rep is refused and the first stays in place.
    EXPECT_EQ(displayer->AddRep("cube", second.Get()), E_FAIL);
    EXPECT_EQ(displayer->Rep("cube"), first);

    EXPECT_EQ(displayer->SetRepVisibility("cube", false), S_OK);
    EXPECT_TRUE(ShownUnder(*displayer->GetLocalBagRep(false)).empty());

    // Destroys the rep behind the displayer's back. The entry must then count as absent, which
    // frees the name for the second cube.
    first->Destroy();
    Kry3DBagRep* found = nullptr;
    EXPECT_EQ(displayer->GetRep("cube", found), E_FAIL);
    EXPECT_EQ(displayer->SetRepVisibility("cube", true), E_FAIL);
    EXPECT_EQ(displayer->AddRep("cube", second.Get()), S_OK);
    EXPECT_EQ(displayer->GetRep("cube", found), S_OK);
    EXPECT_EQ(found, second.Get());

    EXPECT_EQ(displayer->RemoveAndDestroyRep("cube"), S_OK);
    // The rep is destroyed even though the test holds an owner for it, and that owner becomes
    // empty.
    EXPECT_FALSE(second);
    EXPECT_EQ(displayer->RemoveAndDestroyRep("cube"), E_FAIL);
}

TEST(RepDisplayer, MirrorsTheTreeOfWidgetsInTheScene) {
    const auto root = MakeDetachedDisplayer();
    const Kry3DBagRep& scene = *root->GetLocalBagRep(true);
    auto father = qoMake<QoNRRepManipulator>(root.Get(), "father", KryCommandMode::Undefined);
    const auto child = qoMake<QoNRRepManipulator>(father->RepDisplayer(), "child", KryCommandMode::Undefined);
    // Making the child under the father's displayer links what they show; Add() links the widgets
    // themselves.
    father->Add(child.Get(), false);
    child->AddRep("cube", NewCube());
    child->SetPositionInFatherRef(PoseAt(0, 5, 0), false);
    // The father moves after the child was placed and must carry it along: (30, 0, 0) plus (0, 5,
    // 0) gives (30, 5, 0).
    father->SetPositionInFatherRef(PoseAt(30, 0, 0), false);
    EXPECT_TRUE(IsNear(ShownUnder(scene).at(0).worldFromLocal, PoseAt(30, 5, 0)));

    father->RepDisplayer()->SetAllRepsVisibility(false);
    EXPECT_TRUE(ShownUnder(scene).empty());

    // The test still holds the child, but the father's displayer takes the whole branch of the
    // scene with it, including the child's cube.
    father.Reset();
    EXPECT_EQ(scene.GetChildCount(), 0);
    EXPECT_EQ(child->Rep("cube"), nullptr);
}

TEST(RepManipulator, ShowsItsRepsUnlessItIsDeactivatedOrHidden) {
    const auto root = MakeDetachedDisplayer();
    const auto widget = qoMake<QoNRRepManipulator>(root.Get(), "widget", KryCommandMode::Undefined);
    widget->AddRep("cube", NewCube());
    const auto isShown = [&] { return !ShownUnder(*root->GetLocalBagRep(true)).empty(); };
    EXPECT_TRUE(isShown());

    for (const std::function<void()>& wake : std::initializer_list<std::function<void()>>{
             [&] { widget->Sleep(0, false); }, [&] { widget->Preactivate(1, false); },
             [&] { widget->Activate(0, false); }}) {
        wake();
        EXPECT_TRUE(isShown());
        // Deactivation hides the reps without touching the visibility flag, so the two conditions
        // stay independent.
        widget->Desactivate(0, false);
        EXPECT_FALSE(isShown());
        EXPECT_TRUE(widget->IsVisible());
    }

    // The loop ends with the widget deactivated. It must wake first, or Hide() would have nothing
    // left to hide.
    widget->Sleep(0, false);
    widget->Hide(0);
    EXPECT_FALSE(isShown());
    widget->Display(0);
    EXPECT_TRUE(isShown());
}

TEST(BagRepMatrix, IsMultipliedOnTheRight) {
    const auto bag = KryMakeRep<Kry3DBagRep>();
    qoApplyTransformationToBagRep(bag.Get(), KryMathTransformation::Rotation(KryPI / 2, kAxisZ));
    qoApplyTransformationToBagRep(bag.Get(), PoseAt(1, 0, 0));
    // Rotation times translation turns the step (1, 0, 0) by a quarter turn into (0, 1, 0).
    // Multiplying on the left would leave the origin at (1, 0, 0).
    EXPECT_TRUE(IsNear(bag->GetPose().GetOrigin(), {0, 1, 0}));
    EXPECT_EQ(qoApplyTransformationToBagRep(nullptr, {}), E_FAIL);
    EXPECT_EQ(qoSetBagRepMatrix(nullptr, {}), E_FAIL);
}

} // namespace
