/*
 * Exercises the bundle itself: picking, plane intersection, what the displays show, the running of
 * toggles and the drawing. A bundle of the Multipipe kind is activated and shows model, ambiance
 * and added reps on its displays, while one of the MainViewpoint kind works without activation on
 * the desktop viewpoint and refuses the rest. Rays run against their axis, so an axis of +Z looks
 * towards -Z. The last case walks the chains of nested bags that hold the VR and ambiance reps.
 */
#include "platform/devcore/render/QoUncutFilterLock.h"
#include "platform/scenekit/Vis3DNodeGroupRep.h"
#include "platform/uitools/KryEventSubscriber.h"
#include "rendering/QoSUIAmbianceBagRepAssembly.h"
#include "rendering/QoSUIVRBagRepAssembly.h"
#include "support/Checks.h"
#include "support/RecordingBehaviour.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"

namespace {

using Kind = QoSUIRenderTargetBundleKind;

// The text of the check that a MainViewpoint bundle reports when asked for something that only the
// Multipipe kind offers.
const std::string kKindCheck = "m_kind==QoSUIRenderTargetBundleKind::Multipipe";

class RenderTargetBundle : public testing::Test {
protected:
    QoVRDisplay DesktopDisplay() const {
        return QoVRDisplay::Create(qoRetain(&viewer.Window()), qoRetain(&viewer.Viewpoint()));
    }

    TestViewer viewer;
};

TEST_F(RenderTargetBundle, PicksTheNearerBoxAndMovesHitsAndClippingPlanesWithTheModel) {
    AddCube(viewer.Scene(), {0, 0, -1000}, 100);
    // The nearer box is added second, so taking the first child would give the wrong hit. Its
    // front face lies at -500 + 50 = -450.
    AddCube(viewer.Scene(), {0, 0, -500}, 100);
    viewer.Window().AddClippingPlane({{{0, 0, -700}, {1, 0, 0}}}, 3);
    const auto bundle = MakeActiveBundle(viewer);
    const KryGraphicWindow& display = *viewer.Window().GetSubWindow(0);
    const QoMathPointer ray{{10, 20, 0}, {0, 0, 5}};

    const QoOpt<QoMathPointer> hit = bundle->Pick(ray);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->origin, {10, 20, -450}));
    EXPECT_TRUE(IsNear(hit->axis, kAxisZ));
    EXPECT_EQ(hit->value, 1.0);

    // Twice, since the planes must not creep.
    bundle->SetModelPose(PoseAt(0, 0, -3000));
    bundle->Update();
    bundle->Update();
    EXPECT_TRUE(IsNear(bundle->Pick(ray)->origin, {10, 20, -3450}));
    EXPECT_EQ(display.GetClippingPlanes(), (std::vector<VisClippingPlane>{{{0, 0, -3700}, {1, 0, 0}}}));
    EXPECT_EQ(display.GetClippingMode(), 3);
    EXPECT_EQ(viewer.Window().GetClippingPlanes().front().point.z, -700.0F);
}

TEST_F(RenderTargetBundle, GivesTheNormalOfTheNearestPathInTheScenesSinglePrecision) {
    const KryMathTransformation tilt = KryMathTransformation::Rotation(0.5, {1, 2, 3});
    AddCube(*AddBag(viewer.Scene(), PoseAt(0, 0, -500) * tilt), {}, 100);
    const auto bundle = MakeActiveBundle(viewer);
    const QoMathPointer ray{{0, 0, 0}, kAxisZ};

    const QoOpt<QoMathPointer> hit = bundle->Pick(ray);
    KryPickPathList paths;
    bundle->PickAll(paths, ray.origin, ray.axis);
    ASSERT_TRUE(hit);
    ASSERT_GT(paths.GetPathCount(), 0);
    // Paths count from 1, and the first is the nearest. Comparing without tolerance shows that
    // Pick passes its values on unchanged.
    EXPECT_EQ(hit->origin, paths.GetPath(1)->GetGlobalIntersectionPoint());
    EXPECT_EQ(hit->axis, KryMathVector(paths.GetPath(1)->GetGlobalNormal()));
    for (const double coordinate : {hit->axis.x, hit->axis.y, hit->axis.z})
        EXPECT_EQ(static_cast<double>(static_cast<float>(coordinate)), coordinate);

    // The face that looks most towards the ray's origin.
    KryMathVector facingFace;
    // A ray through the centre of a cube enters by the face whose normal leans most towards the
    // ray's origin, here the one with the largest z after the tilt.
    for (const KryMathVector& axis : {kAxisX, -kAxisX, kAxisY, -kAxisY, kAxisZ, -kAxisZ}) {
        if ((tilt * axis).z > facingFace.z)
            facingFace = tilt * axis;
    }
    EXPECT_TRUE(IsNear(hit->axis, facingFace));
}

TEST_F(RenderTargetBundle, PicksOnlyOverThePartOfTheSceneThatLiesAhead) {
    AddCube(viewer.Scene(), {}, 10)->SetBoundingElement({{}, 100});
    const auto bundle = MakeActiveBundle(viewer);
    const struct {
        double originZ, nearest, farthest;
    } cases[] = {{500, 400, 600}, {50, 0.0001, 150}, {-500, 0.0001, 0.0001}};
    // The range is the sphere of radius 100 measured along the ray. From 500 that is 400 to 600.
    // From 50 the near end would be -50 and is raised to 0.0001. From -500 everything lies behind,
    // so both ends collapse to 0.0001 and nothing is hit.
    for (const auto& [originZ, nearest, farthest] : cases) {
        EXPECT_EQ(bundle->Pick({{1, 2, originZ}, kAxisZ}).has_value(), originZ > 0);
        EXPECT_DOUBLE_EQ(viewer.Window().GetLastPickRequest().ray.nearest, nearest);
        EXPECT_DOUBLE_EQ(viewer.Window().GetLastPickRequest().ray.farthest, farthest);
    }

    // Only the zero direction is reported; a pick on an inactive bundle returns empty without a
    // check.
    const ExpectedChecks checks{"pickDir.SquareNorm()"};
    EXPECT_FALSE(bundle->Pick({{0, 0, 500}, {}}));
    bundle->Deactivate();
    EXPECT_FALSE(bundle->Pick({{0, 0, 500}, kAxisZ}));
}

TEST_F(RenderTargetBundle, IntersectsThePlaneThroughTheHeightOnZOnlyAheadOfTheRay) {
    const auto bundle = QoSUIRenderTargetBundle::Create(viewer.Get(), Kind::MainViewpoint);
    // From z = 10 against the axis down to height 1. The normal comes back as given, not scaled to
    // unit length.
    EXPECT_EQ(*bundle->IntersectPlane({{3, 4, 10}, {0, 0, 2}}, 1, {0, 0, 7}), (QoMathPointer{{3, 4, 1}, {0, 0, 7}, 1}));
    // The plane passes through (0, 0, 5) but stands upright with its normal along Y, so the ray
    // meets it at y = 0 and the height plays no part.
    EXPECT_TRUE(IsNear(bundle->IntersectPlane({{0, 10, 0}, kAxisY}, 5, kAxisY)->origin, {0, 0, 0}));

    // No hit for a ray that leads away, starts on the plane or runs parallel to it, nor for a zero
    // axis or a zero normal.
    EXPECT_FALSE(bundle->IntersectPlane({{0, 0, 10}, -kAxisZ}, 0, kAxisZ));
    EXPECT_FALSE(bundle->IntersectPlane({{0, 0, 0}, kAxisZ}, 0, kAxisZ));
    EXPECT_FALSE(bundle->IntersectPlane({{0, 0, 10}, kAxisX}, 0, kAxisZ));
    EXPECT_FALSE(bundle->IntersectPlane({{0, 0, 10}, {}}, 0, kAxisZ));
    EXPECT_FALSE(bundle->IntersectPlane({{0, 0, 10}, kAxisZ}, 0, {}));
}

TEST_F(RenderTargetBundle, ShowsModelAmbianceAndAddedRepsOnTheDisplaysAndLeavesTheDesktopAlone) {
    const Kry3DRep* const model = AddCube(viewer.Scene(), {}, 10);
    const auto laser = MakeBox({0, 0, 0}, {1, 1, 1});
    const auto firstRoom = KryMakeRep<Kry3DBagRep>();
    auto secondRoom = KryMakeRep<Kry3DBagRep>();
    AddCube(*firstRoom, {}, 10);
    const Kry3DRep* const walls = AddCube(*secondRoom, {}, 10);
    const auto bundle = MakeActiveBundle(viewer, 2);
    bundle->AddRep(laser.Get());
    bundle->SetAmbianceRep(firstRoom.Get());
    bundle->SetAmbianceRep(secondRoom.Get());

    bundle->Update();
    // The order is model, ambiance, added reps, although the laser was added first. The second
    // room has replaced the first.
    EXPECT_EQ(viewer.renderer.View(1).reps, (std::vector<const KryRep*>{model, walls, laser.Get()}));

    bundle->SetModelVisibility(false);
    bundle->RemoveRep(laser.Get());
    // The bundle does not keep the ambiance alive: dropping the last outside reference empties it.
    secondRoom.Reset();
    bundle->Update();
    EXPECT_EQ(bundle->AmbianceRep(), nullptr);
    EXPECT_TRUE(viewer.renderer.View(0).reps.empty());
    EXPECT_EQ(viewer.renderer.View(VisView::kVirtualWindow).reps, std::vector<const KryRep*>{model});
}

TEST_F(RenderTargetBundle, RunsItsTogglesInOrderOnlyWhileActivatedAndUndoesThemInReverse) {
    CallLog log;
    const auto failing = qoMake<RecordingBehaviour>("a", &log);
    // A toggle that fails is reported but not skipped: it is still stepped and deactivated, and
    // the one after it still runs.
    failing->result = E_FAIL;
    const auto bundle = QoSUIRenderTargetBundle::Create(viewer.Get(), Kind::Multipipe);
    bundle->SetToggles({failing, qoMake<RecordingBehaviour>("b", &log)});

    const ExpectedChecks checks{"SUCCEEDED(it->Activate())", "SUCCEEDED((*it)->Deactivate())"};
    bundle->Update();
    // The repeated Activate and Deactivate have no effect, and the Updates before and after
    // neither step nor draw, which leaves one draw in all.
    bundle->Activate();
    bundle->Activate();
    bundle->Update();
    bundle->Deactivate();
    bundle->Deactivate();
    bundle->Update();
    EXPECT_EQ(log, (CallLog{"a.Activate", "b.Activate", "a.Step", "b.Step", "b.Deactivate", "a.Deactivate"}));
    EXPECT_EQ(failing->steps, std::vector{0.0});
    EXPECT_EQ(viewer->GetDrawCount(), 1);
}

TEST_F(RenderTargetBundle, DrawsAsATrackingDrawUnlessPaused) {
    const auto bundle = MakeActiveBundle(viewer);
    const auto subscriber = qoMake<KryEventSubscriber>();
    bool wasTracking = false;
    subscriber->AddCallback(&viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_SWAP,
                            [&](KryNotification*) { wasTracking = viewer.Window().IsTrackingDraw(); });
    bundle->Update();
    EXPECT_TRUE(wasTracking);
    EXPECT_FALSE(viewer.Window().IsTrackingDraw());
    EXPECT_FALSE(viewer.Window().AwaitsTrackingDrawEnd());

    // A paused Update leaves the draw count at 1, with the main viewpoint's sprite marked as out
    // of date.
    bundle->PauseDraw(true);
    bundle->Update();
    EXPECT_EQ(viewer->GetDrawCount(), 1);
    EXPECT_FALSE(viewer.Viewpoint().IsSpriteUpToDate());
}

TEST_F(RenderTargetBundle, AppendsEveryDisplayThatIsNotNullEvenIfItCannotBeATarget) {
    const auto bundle = MakeActiveBundle(viewer);
    const auto mainBundle = QoSUIRenderTargetBundle::Create(viewer.Get(), Kind::MainViewpoint);
    const ExpectedChecks checks{"iVP.Get()", "!!iVRDisplay", "iTgt!=m_mainVP.Lock()", "iTgt==m_mainVP.Lock()"};
    // Three faulty targets: a display without a viewpoint, the main viewpoint in a Multipipe
    // bundle, and a slave viewpoint in a MainViewpoint bundle. Each is reported and still
    // appended, so callers cannot take a listed display for a working one.
    bundle->AddDisplay(QoVRDisplay::Create(qoRetain(&viewer.Window()), nullptr));
    bundle->AddDisplay(DisplayOf(viewer, 0));
    bundle->AddDisplay(DesktopDisplay());
    mainBundle->AddDisplay(DisplayOf(viewer, 0));

    EXPECT_EQ(bundle->VRDisplays().size(), 3U);
    EXPECT_EQ(mainBundle->VRDisplays().size(), 1U);
    EXPECT_EQ(viewer.Scene().GetChildCount(), 0);
}

TEST_F(RenderTargetBundle, OfTheMainViewpointKindShowsAndPicksThereButRefusesTheRest) {
    const auto bundle = QoSUIRenderTargetBundle::Create(viewer.Get(), Kind::MainViewpoint);
    const auto box = MakeBox({-1, -1, -1}, {1, 1, 1});
    bundle->AddDisplay(DesktopDisplay());
    bundle->AddRep(box.Get());
    viewer->Draw();
    EXPECT_TRUE(viewer.renderer.View().Shows(box.Get()));

    {
        const ExpectedChecks checks{kKindCheck, kKindCheck, kKindCheck, "m_modelVRBundle", "rootRep"};
        EXPECT_TRUE(bundle->Pick({{0, 0, 10}, kAxisZ}));
        // Activation is refused, and there is no model bag; the pose falls back to a default
        // transformation.
        bundle->Activate();
        EXPECT_EQ(bundle->ModelBagRep(), nullptr);
        EXPECT_EQ(bundle->ModelPose(), KryMathTransformation());
    }

    // The display keeps the main viewpoint alive, but not the viewer.
    viewer.Destroy();
    EXPECT_EQ(bundle->Viewer(), nullptr);
}

TEST_F(RenderTargetBundle, ReportsAViewerWithoutMainViewpointAndHasNoModel) {
    // This reference keeps the viewer object itself alive through Destroy, so the bundle meets a
    // viewer that exists but has no main viewpoint.
    const QoUnknownPtr<KryVuzViewer> emptied(viewer.Get());
    viewer.Destroy();
    const ExpectedChecks checks{"modelBagRep", "viewer", "iViewer"};
    const auto bundle = QoSUIRenderTargetBundle::Create(emptied.Get(), Kind::Multipipe);
    EXPECT_EQ(bundle->ModelBagRep(), nullptr);
    bundle->Activate();
    EXPECT_FALSE(QoSUIRenderTargetBundle::Create(nullptr, Kind::Multipipe));
}

/// The first child at each level below the root.
std::vector<Kry3DBagRep*> ChainOf(const QoBagRepAssembly& iAssembly) {
    std::vector<Kry3DBagRep*> chain;
    // Steps down before storing, so the root is left out. A child that is no bag, or a null one,
    // makes the cast null and ends the walk.
    for (Kry3DBagRep* bag = iAssembly.RootRep(); (bag = dynamic_cast<Kry3DBagRep*>(bag->GetChild(0)));)
        chain.push_back(bag);
    return chain;
}

template <class Filter>
const Filter& OnlyFilterOf(Kry3DBagRep* iBag) {
    // The casts to references throw on a wrong type and at() throws on an empty list, so a changed
    // chain fails the test instead of reading through a null pointer.
    return dynamic_cast<const Filter&>(*dynamic_cast<Kry3DFilterBagRep&>(*iBag).GetFilters().at(0));
}

TEST(BagRepAssembly, KeepsItsRepsUncutAndDrawnWithTheirMaterials) {
    const auto viewModeOf = [](Kry3DBagRep* iNode) {
        return dynamic_cast<Vis3DNodeGroupRep&>(*iNode).GetAttribute(Vis3DNodeGroupRep::Attribute::ViewMode);
    };
    const auto vr = QoSUIVRBagRepAssembly::Create();
    const auto vrChain = ChainOf(*vr);
    ASSERT_EQ(vrChain.size(), 4U);
    // The uncut filter at the top names the rep it applies to: the next bag in the VR chain, but
    // the innermost one in the ambiance chain. The length checks come first because the indices
    // below rely on them.
    EXPECT_EQ(OnlyFilterOf<KryVisUncutFilter>(vrChain[0]).GetRep(), vrChain[1]);
    EXPECT_EQ(OnlyFilterOf<KryVisRepViewModeFilter>(vrChain[1]).GetViewMode(), 8);
    EXPECT_EQ(viewModeOf(vrChain[2]), 8);
    EXPECT_STREQ(vrChain[3]->IsA(), "Kry3DFinalBagRep");

    const auto ambiance = QoSUIAmbianceBagRepAssembly::Create();
    const auto ambianceChain = ChainOf(*ambiance);
    ASSERT_EQ(ambianceChain.size(), 3U);
    EXPECT_EQ(OnlyFilterOf<KryVisUncutFilter>(ambianceChain[0]).GetRep(), ambianceChain[2]);
    EXPECT_EQ(viewModeOf(ambianceChain[1]), 8);
}

} // namespace
