/*
 * Checks the drawing, hit test and ownership of a wire box built around an existing rep. The
 * fixture makes the scene the root of a render target, so the edges can be counted beneath it.
 * Lifetime is tested through temporaries, whose destruction ends the drawing.
 */
#include "rendering/representations/QoWireBoxRenderModel.h"

#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "support/Checks.h"
#include "support/Scene.h"

namespace {

constexpr std::size_t kEdgeCount = 12;

class WireBox : public testing::Test {
protected:
    WireBox() { target->CreateTarget(scene.Get()); }

    QoUnknownPtr<QoWireBoxRenderModel> Create(Kry3DRep* iRep, QoRepLifecycle iLifecycle = QoRepLifecycle::Borrowed) {
        return QoWireBoxRenderModel::Create(target, QoRenderMode::Flat, iRep, iLifecycle);
    }

    KryRepOwner<Kry3DBagRep> scene = KryMakeRep<Kry3DBagRep>();
    QoUnknownPtr<QoRenderTargetBundle> target = QoRenderTargetBundle::Create();
    KryRepOwner<Kry3DRep> rep = MakeBox({0, 0, 0}, {20, 40, 60});
};

TEST_F(WireBox, DrawsItsEdgesWhereItIsPosed) {
    const auto box = Create(rep.Get());
    // A box is held as centre and size: corners at 0 and (20, 40, 60) give the centre (10, 20,
    // 30).
    EXPECT_TRUE(box->Box() == (QoBox{{10, 20, 30}, {20, 40, 60}}));

    box->Box({{0, 0, 0}, {200, 200, 200}});
    box->Pose(PoseAt(1000, 0, 0));
    box->Color(1, 2, 3, 4);
    // The rep itself counts as one shown item beside the 12 edges, and it alone remains once the
    // display is off.
    ASSERT_EQ(ShownUnder(*scene).size(), 1 + kEdgeCount);
    EXPECT_EQ(ShownUnder(*scene).back().color, (KryColor{1, 2, 3, 4}));
    EXPECT_TRUE(IsNear(scene->ComputeBoundingBox().GetMax(), {1100, 100, 100}));

    box->Display(false);
    EXPECT_EQ(ShownUnder(*scene).size(), 1U);
}

TEST_F(WireBox, HoldsThePointsStrictlyWithinItsPosedFaces) {
    const auto box = Create(rep.Get());
    // The pose takes local (x, y, z) to (100 - y, x, z), so the box spans 60 to 100, 0 to 20 and 0
    // to 60. The first three rejected points lie on a face; the last is the unposed centre.
    box->Pose(KryMathTransformation::Frame({100, 0, 0}, kAxisY, -kAxisX, kAxisZ));

    EXPECT_TRUE(box->Inside({61, 19, 59}));
    for (const KryMathPoint point :
         {KryMathPoint(60, 19, 59), KryMathPoint(61, 20, 59), KryMathPoint(61, 19, 60), KryMathPoint(10, 20, 30)})
        EXPECT_FALSE(box->Inside(point)) << point;
}

TEST_F(WireBox, DestroysItsRepOnlyWhenItOwnsIt) {
    // The fixture gives up ownership here, leaving the box's lifecycle to decide whether the rep
    // survives.
    const KryRepWeakRef weak = rep.Release();

    // The returned box is a temporary and is destroyed at the end of this statement.
    Create(weak.As<Kry3DRep>(), QoRepLifecycle::Borrowed);
    ASSERT_TRUE(weak);
    EXPECT_TRUE(ShownUnder(*scene).empty());

    Create(weak.As<Kry3DRep>(), QoRepLifecycle::Owned);
    EXPECT_FALSE(weak);
}

TEST_F(WireBox, NeedsATargetAndARep) {
    const ExpectedChecks checks{"iRenderTarget", "iRep"};
    EXPECT_FALSE(QoWireBoxRenderModel::Create(nullptr, QoRenderMode::Flat, rep.Get(), QoRepLifecycle::Borrowed));
    EXPECT_FALSE(Create(nullptr));
}

} // namespace
