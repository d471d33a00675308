/*
 * Builds small scenes under a root bag, sends a ray through them and checks which reps are hit,
 * where, and with what normal. The expected points and normals are worked out by hand from the
 * sizes and matrices, so a change to a scene changes its numbers too. Tests that expect no hit
 * mostly count one hit on the same scene first or afterwards, so that an empty result cannot come
 * from a scene that was never pickable.
 */
#include "platform/devcore/render/QoLaserRenderRep.h"
#include "platform/scenekit/primitives/Kry3DLineGP.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "support/Scene.h"

namespace {

constexpr double kTolerance = 1e-4;

class Picking : public testing::Test {
protected:
    // Wraps one primitive in a leaf of its own and hands back a plain pointer, through which a
    // test can add more primitives. The leaf lives as a child of the bag, so the pointer must not
    // be used once the bag is destroyed.
    Kry3DCustomRep* AddLeaf(Kry3DBagRep& ioBag, QoUnknownPtr<KryGraphicPrimitive> iPrimitive) {
        Kry3DCustomRep* const leaf = Kry3DCustomRep::CreateRep();
        leaf->AddGP(std::move(iPrimitive));
        ioBag.AddChild(leaf);
        return leaf;
    }

    KryRepOwner<Kry3DBagRep> root = KryMakeRep<Kry3DBagRep>();
};

TEST_F(Picking, FindsTheNearerOfTwoBoxesUnderPosedBags) {
    Kry3DRep* const farBox = AddCube(*AddBag(*root, PoseAt(1000, 0, 0)), {}, 100);
    // The matrices apply from the inside out: the cube of side 100 is doubled to reach 100 from
    // its centre, turned a quarter about z and moved to x = 500. Its near face is therefore at x =
    // 400, in front of the far box, whose face is at 950.
    Kry3DBagRep* const outer = AddBag(*root, PoseAt(500, 0, 0) * KryMathTransformation::Rotation(KryPI / 2, kAxisZ));
    Kry3DBagRep* const inner = AddBag(*outer, KryMathTransformation::Scaling(2));
    Kry3DRep* const nearBox = AddCube(*inner, {}, 100);

    const KryPickPathList paths = PickAlong(*root, {0, 20, 40}, {5, 0, 0});

    ASSERT_EQ(paths.GetPathCount(), 2);
    KryPickPath path = *paths.GetPath(1);
    EXPECT_TRUE(IsNear(path.GetGlobalIntersectionPoint(), {400, 20, 40}, kTolerance));
    EXPECT_TRUE(IsNear(path.GetGlobalNormal(), -kAxisX, kTolerance));
    // The same hit in the cube's own space: (400, 20, 40) less the shift is (-100, 20, 40),
    // turning back gives (20, 100, 40), and halving gives (10, 50, 20). The face that looks along
    // -x in the world is the cube's +y face.
    EXPECT_TRUE(IsNear(path.GetIntersection(), {10, 50, 20}, kTolerance));
    EXPECT_TRUE(IsNear(path.GetNormal(), kAxisY, kTolerance));
    // The direction given has length 5, yet the distance is in units of the scene and not in
    // multiples of that vector, which would give 80.
    EXPECT_NEAR(path.GetDistance(), 400, kTolerance);
    EXPECT_EQ(path.InitToTopRep(), root.Get());
    // InitToTopRep puts the walk at the root, and each call then goes one level down; null marks
    // the end below the leaf.
    for (const KryRep* expected : std::initializer_list<KryRep*>{outer, inner, nearBox, nullptr})
        EXPECT_EQ(path.NextChildRep(), expected);
    EXPECT_TRUE(paths.GetPath(2)->Contains(farBox));
    // Like every list of the platform, it counts from 1.
    EXPECT_EQ(paths.GetPath(0), nullptr);
    EXPECT_EQ(paths.GetPath(3), nullptr);

    // The path was copied out before this and stays usable after a rep on it is gone: the walk
    // then ends at the last rep still there.
    outer->Destroy();
    EXPECT_EQ(path.InitToTopRep(), root.Get());
    EXPECT_EQ(path.NextChildRep(), nullptr);
}

TEST_F(Picking, PassesThroughWhatIsHiddenUnpickableFlattenedOrOutOfRange) {
    Kry3DBagRep* const bag = AddBag(*root);
    AddCube(*bag, {100, 0, 0}, 20);
    // Without an argument the ray runs from the origin along x, where it meets the cube's faces at
    // x = 90 and x = 110. The two further numbers of a ray bound the distances that count.
    const auto hits = [&](const KryPickRay& iRay = {{}, kAxisX}) {
        KryPickPathList paths;
        KryPickingRender::Pick(*root, iRay, paths);
        return paths.GetPathCount();
    };
    ASSERT_EQ(hits(), 1);

    EXPECT_EQ(hits({{}, -kAxisX}), 0);
    // A direction of zero length gives no hit rather than a division by zero.
    EXPECT_EQ(hits({{100, 0, 0}, {}}), 0);
    EXPECT_EQ(hits({{}, kAxisX, 0, 89}), 0);
    // The range lies wholly between the two faces; being inside a solid is no hit by itself.
    EXPECT_EQ(hits({{}, kAxisX, 91, 109}), 0);
    EXPECT_EQ(hits({{}, kAxisX, 91, 111}), 1) << "the back of a face counts";

    bag->SetShowMode(KryRep::kHidden);
    EXPECT_EQ(hits(), 0);
    // Each state is undone before the next is set, so that each zero has a single cause.
    bag->SetShowMode(KryRep::kShown);
    bag->SetPickMode(KryRep::kUnpickable);
    EXPECT_EQ(hits(), 0);
    bag->SetPickMode(KryRep::kPickable);
    // A scale of zero has no inverse, so the ray cannot be carried into the space of the bag.
    bag->SetMatrix(KryMathTransformation::Scaling(0));
    EXPECT_EQ(hits(), 0);
}

TEST_F(Picking, TakesAnUnpickableRepOutWithEverythingBelowIt) {
    Kry3DBagRep* const bag = AddBag(*root);
    Kry3DBagRep* const inner = AddBag(*bag);
    AddCube(*inner, {100, 0, 0}, 20);
    const auto hits = [&] { return PickAlong(*root, {}, kAxisX).GetPathCount(); };
    EXPECT_TRUE(bag->IsPickable() && inner->IsPickable()) << "new reps are pickable";
    ASSERT_EQ(hits(), 1);

    // The plain numbers 0 and 1 serve as modes here: 0 takes the rep out of picking and 1 puts it
    // back.
    bag->SetPickMode(0);
    EXPECT_EQ(hits(), 0);
    EXPECT_TRUE(bag->GetGraphicAttributeSet().Has(KryGraphicAttributeSet::kNoPick));
    inner->SetPickMode(1);
    EXPECT_EQ(hits(), 0) << "a rep below cannot take itself back in";
    bag->SetPickMode(1);
    EXPECT_EQ(hits(), 1);

    // Sets the flag without going through SetPickMode, to show that both work on the same state.
    inner->SetGraphicAttributeSet({.flags = KryGraphicAttributeSet::kNoPick, .color = {}});
    EXPECT_FALSE(inner->IsPickable()) << "the mode is the attribute set's bit";
    EXPECT_EQ(hits(), 0);
}

TEST_F(Picking, PassesThroughABeam) {
    const auto bag = KryMakeRep<Kry3DBagRep>();
    const auto laser = QoLaserRenderRep::Create(*bag);
    laser->Span({-100, 0, 0}, {100, 0, 0}, 10);
    ASSERT_EQ(ShownUnder(*bag).size(), 1U);
    // The beam is there to be drawn, reaching 10 to each side of its axis, so the empty pick below
    // is not due to an empty scene.
    EXPECT_TRUE(IsNear(ShownUnder(*bag)[0].worldBox.GetMax(), {100, 10, 10}, kTolerance));
    EXPECT_EQ(PickAlong(*bag, {0, 0, 500}, -kAxisZ).GetPathCount(), 0);
}

TEST_F(Picking, FollowsAMovedBagAndIgnoresASphereThatIsTooSmall) {
    Kry3DBagRep* const bag = AddBag(*root);
    // The sphere of radius 1 is far too small for the cube, and the ray at (45, 45) passes well
    // outside it while still crossing the top face, which reaches to 50. Trusting the sphere of a
    // leaf would lose this hit.
    AddCube(*bag, {}, 100)->SetBoundingElement({{}, 1});
    EXPECT_EQ(PickAlong(*root, {45, 45, 500}, -kAxisZ).GetPathCount(), 1);

    bag->SetMatrix(PoseAt(1000, 0, 0));
    EXPECT_EQ(PickAlong(*root, {45, 45, 500}, -kAxisZ).GetPathCount(), 0);
    EXPECT_EQ(PickAlong(*root, {1045, 45, 500}, -kAxisZ).GetPathCount(), 1);
}

TEST_F(Picking, HitsTrianglesRatherThanBoundsAndGivesOnePathForALeaf) {
    Kry3DCustomRep* const leaf = AddLeaf(*root, Kry3DCylinderGP::Create({0, 0, 0}, {0, 0, 10}, 100));
    leaf->AddGP(Kry3DCylinderGP::Create({0, 0, 50}, {0, 0, 10}, 100));
    // Lies above the cylinder that is to be hit; the flag belongs to this one primitive, so the
    // rest of the leaf stays pickable.
    leaf->AddGP(Kry3DCylinderGP::Create({0, 0, 90}, {0, 0, 10}, 100),
                {.flags = KryGraphicAttributeSet::kNoPick, .color = {}});
    leaf->AddGP(Kry3DArcCircleGP::Create({0, 0, 200}, kAxisX, 20, kAxisY, 0, 2 * KryPI));

    // At (90, 90) the ray is about 127 from the axis: outside the radius of 100, yet inside the
    // square box around it.
    EXPECT_EQ(PickAlong(*root, {90, 90, 500}, -kAxisZ).GetPathCount(), 0);
    const KryPickPathList paths = PickAlong(*root, {0, 0, 500}, -kAxisZ);
    ASSERT_EQ(paths.GetPathCount(), 1);
    EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalIntersectionPoint(), {0, 0, 60}, kTolerance));
    EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalNormal(), kAxisZ, kTolerance));
    // From above and from below alike, the normal reported points against the ray.
    EXPECT_TRUE(IsNear(PickAlong(*root, {0, 0, -9}, kAxisZ).GetPath(1)->GetGlobalNormal(), -kAxisZ, kTolerance));
}

TEST_F(Picking, KeepsTheNormalUprightOnAStretchedSlope) {
    Kry3DBagRep* const stretched = AddBag(*root, KryMathTransformation::Frame({}, kAxisX * 2, kAxisY, kAxisZ));
    AddLeaf(*stretched, Kry3DPlanarFaceGP::CreateParallelogram({}, {10, 0, 10}, {0, 10, 0}));

    const KryPickPathList paths = PickAlong(*root, {10, 5, 100}, -kAxisZ);

    ASSERT_EQ(paths.GetPathCount(), 1);
    // In the bag the slope's normal is (-1, 0, 1). Doubling x turns its edges into (20, 0, 10) and
    // (0, 10, 0), whose cross product points along (-1, 0, 2). Sending the normal through the
    // matrix like a plain vector would give (-2, 0, 1), which no longer stands upright on the
    // face.
    EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalNormal(), KryMathVector(-1, 0, 2).Normalized(), kTolerance));
}

TEST(Primitives, RefuseGeometryThatDoesNotAddUp) {
    KryMesh mesh;
    mesh.AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three points have the indices 0 to 2, so 3 is out of range.
    mesh.triangles.push_back({0, 1, 3});
    EXPECT_FALSE(Kry3DFaceGP::Create(mesh));
    EXPECT_FALSE(Kry3DCurvedPipeGP::Create({{0, 0, 0}, {0, 0, 1}}, std::vector<KryMathPoint>(5), 3, -kAxisZ, kAxisZ));
}

} // namespace
