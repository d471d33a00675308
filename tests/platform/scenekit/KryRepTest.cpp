/*
 * Checks the scene tree: who destroys a rep, how bounds follow its content, and what a renderer is
 * shown in the way of places, colours and text. A rep may stand under several bags and may also
 * have an owner outside the tree, and much of what is tested follows from that sharing. ShownUnder
 * supplies the renderer's view, with one entry for each way down to a shown rep.
 */
#include "platform/scenekit/Kry2DAnnotationTextRep.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "support/Scene.h"

namespace {

using Reps = std::vector<Kry3DRep*>;

class Scene : public testing::Test {
protected:
    KryRepOwner<Kry3DBagRep> root = KryMakeRep<Kry3DBagRep>();
};

TEST_F(Scene, DestroyingABagTakesOnlyTheChildrenThatItOrphans) {
    Kry3DBagRep* const bag = AddBag(*root);
    // Two levels down, so the bag between them has to be destroyed and has to pass the destruction
    // on.
    const KryRepWeakRef orphan = AddCube(*AddBag(*bag), {}, 1);
    Kry3DRep* const shared = AddCube(*bag, {}, 1);
    // Gives the box a second parent, which keeps it alive when the first one goes.
    root->AddChild(shared);
    const KryRepOwner<Kry3DRep> owned = MakeBox({}, {1, 1, 1});
    bag->AddChild(owned.Get());

    // Destroys what has neither another parent nor an owner. The shared box loses one of its two
    // parents, and the owned one stays although it has none left.
    bag->Destroy();

    EXPECT_FALSE(orphan);
    EXPECT_EQ(root->GetChildren(), Reps{shared});
    EXPECT_EQ(shared->GetNbParents(), 1);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->GetNbParents(), 0);
}

TEST_F(Scene, AnOwnerDestroysItsRepOnceAndOnlyWhileItOwnsIt) {
    KryRepOwner<Kry3DRep> first = MakeBox({}, {1, 1, 1});
    root->AddChild(first.Get());
    const KryRepWeakRef weak = first.Get();
    // A second reference, obtained from the rep itself, to be compared with the first once the rep
    // is dead.
    const KryRepWeakRef twin = first->GetRepWeakRef();

    KryRepOwner<Kry3DRep> second = std::move(first);
    // Resetting an owner to the rep it already holds must not destroy that rep.
    second.Reset(second.Get());
    EXPECT_TRUE(weak);
    // Taking a new rep destroys the old one, which also leaves the bag that it stood in, hence the
    // child count of 0.
    second = MakeBox({}, {2, 2, 2});
    EXPECT_FALSE(weak);
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_TRUE(weak == twin && weak != KryRepWeakRef()) << "dead references are still keys";

    // A Destroy that does not come from the owner empties it too, so the owner has nothing left to
    // destroy when it ends.
    second->Destroy();
    EXPECT_FALSE(second);
}

TEST_F(Scene, ABagRefusesCyclesAndRepeatsAndToleratesStrangers) {
    Kry3DBagRep* const child = AddBag(*root);
    const KryRepOwner<Kry3DRep> stranger = MakeBox({}, {1, 1, 1});

    // The bag stays silent about what it refuses, so the lists at the end are the evidence: a
    // repeat, the bag itself, null, and an ancestor whose addition would close a loop and make
    // walks down the tree endless.
    root->AddChild(child);
    root->AddChild(root.Get());
    root->AddChild(nullptr);
    child->AddChild(root.Get());
    root->RemoveChild(stranger.Get());
    root->RemoveChild(nullptr);

    EXPECT_EQ(root->GetChildren(), Reps{child});
    EXPECT_EQ(child->GetChildCount(), 0);
}

TEST_F(Scene, BoundsFollowChildrenAndMatrices) {
    Kry3DBagRep* const bag = AddBag(*root);
    AddBox(*bag, {-2, -2, -1}, {2, 2, 1});
    // The half sizes are 2, 2 and 1, and the root of 4 + 4 + 1 is 3.
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 3);

    // Set after the root's sphere has been read, so an answer remembered from before would show up
    // here. Scaling by 2 doubles the radius to 6.
    bag->SetMatrix(PoseAt(100, 0, 0) * KryMathTransformation::Scaling(2));
    EXPECT_TRUE(IsNear(root->GetBoundingElement().GetCenter(), {100, 0, 0}));
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 6);

    Kry3DRep* const other = AddBox(*root, {-2, -2, -1}, {2, 2, 1});
    // Along x the spheres cover -3 to 3 and 94 to 106. Together that is -3 to 106, with its middle
    // at 51.5 and half its length 54.5.
    EXPECT_TRUE(IsNear(root->GetBoundingElement().GetCenter(), {51.5, 0, 0}));
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 54.5);
    // The box is built from boxes and is tighter than the sphere: along x it runs from -2 to 100 +
    // 2 * 2 = 104.
    EXPECT_TRUE(IsNear(root->ComputeBoundingBox().GetMin(), {-2, -4, -2}));
    EXPECT_TRUE(IsNear(root->ComputeBoundingBox().GetMax(), {104, 4, 2}));

    other->Destroy();
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 6);
}

TEST_F(Scene, UnboundedRepsTakeNoRoomButArePicked) {
    AddBox(*root, {-2, -2, -1}, {2, 2, 1});
    Kry3DBagRep* const infinite = Qo3DInfiniteBagRep::CreateRep();
    root->AddChild(infinite);
    AddCube(*infinite, {500, 0, 0}, 10);
    // Here a leaf is unbounded by its own sphere, whereas the cube above is left out because of
    // the bag it is in.
    AddCube(*root, {0, 500, 0}, 10)->SetBoundingElement(Kry3DBoundingSphere::Unbounded());

    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 3);
    EXPECT_TRUE(IsNear(root->ComputeBoundingBox().GetSize(), {4, 4, 2}));
    // The ray passes 500 away from a root whose radius is 3, so picking must not drop the root by
    // its sphere alone.
    EXPECT_EQ(PickAlong(*root, {500, 0, 100}, -kAxisZ).GetPathCount(), 1);
}

TEST_F(Scene, ABagKeepsAGivenSphereUntilItChangesOrIsRecomputed) {
    Kry3DBagRep* const bag = AddBag(*root);
    AddBox(*bag, {-2, -2, -1}, {2, 2, 1});

    bag->SetBoundingElement({{}, 50});
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 50);
    // Recomputing discards the sphere given by hand and measures the box again.
    bag->ComputeBoundingElement(true);
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 3);

    bag->SetBoundingElement({{}, 50});
    // Touching the matrix counts as a change, which ends the given sphere without an explicit
    // recomputation.
    bag->ResetMatrix();
    EXPECT_DOUBLE_EQ(root->GetBoundingElement().GetRadius(), 3);
}

TEST_F(Scene, ARendererSeesARepOnceUnderEachShownParent) {
    Kry3DBagRep* const outer = AddBag(*root, PoseAt(10, 0, 0));
    Kry3DRep* const box = AddCube(*AddBag(*outer, KryMathTransformation::Scaling(2)), {1, 0, 0}, 1);
    root->AddChild(box);

    const std::vector<Shown> shown = ShownUnder(*root);
    ASSERT_EQ(shown.size(), 2U);
    // Through the two bags the centre goes from 1 to 2 * 1 + 10 = 12, while directly under the
    // root it stays at 1. Both entries are the same rep.
    EXPECT_TRUE(IsNear(shown[0].worldBox.GetCenter(), {12, 0, 0}));
    EXPECT_TRUE(IsNear(shown[1].worldBox.GetCenter(), {1, 0, 0}));

    // Hides one way to the box; the other, straight from the root, is untouched.
    outer->SetShowMode(KryRep::kHidden);
    EXPECT_EQ(ShownUnder(*root).size(), 1U);
}

TEST_F(Scene, ColourComesFromThePrimitiveItsMaterialAndTheRepsAbove) {
    Kry3DRep* const box = AddBox(*root, {}, {1, 1, 1}, {10, 20, 30, 200});
    root->SetColor({255, 0, 0, 51});
    // The root has a colour of its own by now, but does not pass it down unless its inheritance
    // mode says so.
    EXPECT_EQ(ShownUnder(*root)[0].color, (KryColor{10, 20, 30, 200}));

    root->SetInheritanceMode(KryRep::kInheritColor | KryRep::kInheritAlpha);
    // The colour from above replaces the box's own, but the alphas are multiplied: 200 * 51 / 255
    // = 40.
    EXPECT_EQ(ShownUnder(*root)[0].color, (KryColor{255, 0, 0, 40}));

    root->SetInheritanceMode(KryRep::kInheritNothing);
    const auto material = KryGraphicMaterial::Create();
    material->SetTextureImage(KryPixelImage::Create(1, 1, KryPixelFormat::Rgba));
    material->SetCoefficient(KryGraphicMaterial::Coefficient::Transparency, 0.25F);
    material->SetMaterialPropertiesActivation(true);
    box->SetGraphicMaterial(material.Get());
    // A transparency of 0.25 leaves three quarters of the alpha: 200 * 0.75 = 150.
    EXPECT_EQ(ShownUnder(*root)[0].color, (KryColor{10, 20, 30, 150}));
    EXPECT_EQ(ShownUnder(*root)[0].texture, material->GetTextureImage());
    EXPECT_TRUE(ShownUnder(*root)[0].lit);

    material->SetTextureFunction(KryGraphicMaterial::TextureFunction::Replace);
    // With Replace the texture alone decides what is seen, so the colour falls back to the default
    // and light has no effect.
    EXPECT_EQ(ShownUnder(*root)[0].color, KryColor());
    EXPECT_FALSE(ShownUnder(*root)[0].lit);
}

TEST(Text, IsMeasuredInCharactersFromItsAnchor) {
    const auto text = Kry2DGeometricTextGP::Create("Größe", {10, 20}, 8);
    // The width counts 5 characters, not the 7 bytes of UTF-8, each half as wide as the height of
    // 8: 5 * 4 = 20. The anchor is at the left edge, halfway up, so y runs from 16 to 24.
    EXPECT_EQ(text->GetBoundingBox(), (Kry2DGeometricTextGP::Corners{{{10, 16}, {30, 16}, {30, 24}, {10, 24}}}));

    const auto overlay = KryMakeRep<Kry2DBagRep>();
    overlay->AddChild(new Kry2DAnnotationTextRep({0, 0}, "above", Kry2DAnnotationTextRep::Anchor::BottomLeft, 2));
    overlay->AddChild(new Kry2DAnnotationTextRep({0, 0}, "below", Kry2DAnnotationTextRep::Anchor::TopLeft, 2));
    ASSERT_EQ(TextsUnder(*overlay), (std::vector<std::string>{"above", "below"}));
    // The anchor names the corner of the text that sits on the point: text held by its bottom left
    // rises from y = 0, and text held by its top left hangs down from it.
    EXPECT_TRUE(IsNear(ShownUnder(*overlay)[0].worldBox.GetMin(), {0, 0, 0}));
    EXPECT_TRUE(IsNear(ShownUnder(*overlay)[1].worldBox.GetMax(), {5, 0, 0}));
}

} // namespace
