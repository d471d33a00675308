/*
 * Checks stereo for a single desk screen: a box drawn behind the screen as a frame for the scene,
 * and the pair of eye viewpoints that is fitted to the screen from the head's pose. The pair owns
 * the box and uses its depth for the clipping planes while the box is on. The tests drive the pair
 * through start, update and stop, and compare the viewpoints or the recorded views with values
 * worked out by hand. They also pin down what is given back to the viewer at the end and which
 * checks are reported on failure.
 */
#include "rendering/stereo/desk/QoStereoViewpoint.h"

#include "platform/syskit/KryEnvironment.h"
#include "platform/uitools/KryEventSubscriber.h"
#include "rendering/stereo/desk/QoBoxRepresentation.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/Scene.h"
#include "support/TestMain.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kWidth = 525;
constexpr float kHeight = 297;
constexpr float kDepth = 200;

std::unique_ptr<QoBoxRepresentation> MakeViewBox(const TestViewer& iViewer, float iDepth = kDepth) {
    return QoBoxRepresentation::Create(iViewer.Get(), {}, kWidth, kHeight, iDepth);
}

// The box reaches from the screen at z = 0 back to -kDepth and is centred on the screen in x and
// y.
TEST(BoxRepresentation, HasFiveTexturedFacesAndIsOpenTowardsTheUser) {
    const TestViewer viewer;
    auto box = MakeViewBox(viewer);
    const std::vector<Shown> faces = ShownUnder(viewer.Scene());
    ASSERT_EQ(faces.size(), 5U);
    EXPECT_NE(faces[0].texture, nullptr);

    EXPECT_EQ(box->UpdateBoxTransfo(PoseAt(1000, 0, 0)), S_OK);
    EXPECT_TRUE(viewer->IsRedrawPending());
    // The point is off centre in each direction, so the five distances differ and no two walls can
    // be confused. The left wall is at 1000 - 262.5 = 737.5, which is 272.5 away from x = 1010;
    // the back is at -200, which is 150 away from -50.
    const KryMathPoint inside(1010, 20, -50);
    const std::pair<KryMathVector, double> walls[] = {
        {-kAxisX, 272.5}, {kAxisX, 252.5}, {-kAxisY, 168.5}, {kAxisY, 128.5}, {-kAxisZ, 150}};
    for (const auto& [outwards, distance] : walls) {
        const KryPickPathList hits = PickAlong(viewer.Scene(), inside, outwards);
        ASSERT_EQ(hits.GetPathCount(), 1);
        EXPECT_NEAR(hits.GetPath(1)->GetDistance(), distance, 1e-6);
        EXPECT_TRUE(IsNear(KryMathVector(hits.GetPath(1)->GetGlobalNormal()), outwards));
    }
    // The side towards the user has no face, so a ray along +Z leaves the box without a hit.
    EXPECT_EQ(PickAlong(viewer.Scene(), inside, kAxisZ).GetPathCount(), 0);

    box.reset();
    EXPECT_EQ(viewer.Scene().GetChildCount(), 0);
}

TEST(BoxRepresentation, IsStillMadeWithoutDepthOrTexture) {
    const TestViewer viewer;
    // The texture is looked up below the install path, and the test directory has none to offer.
    SetTestEnvironment(kInstallPathVariable, TestDirectory().c_str());
    const ExpectedChecks checks{"iVuzViewer", "m_SizeW>0.", "m_Material", "m_Material"};
    EXPECT_FALSE(QoBoxRepresentation::Create(nullptr, {}, 1, 1, 1));

    // Width and height are positive, so the size check is about the depth. A box without depth
    // keeps a single face, and the missing material is reported but does not stop the creation.
    const auto flat = MakeViewBox(viewer, 0);
    const std::vector<Shown> faces = ShownUnder(viewer.Scene());
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0].texture, nullptr);
}

TEST(BoxRepresentation, ReportsThatTheApplicationHasDestroyedItsRep) {
    const TestViewer viewer;
    // Declared before the box, so it is destroyed after it and still catches what the box reports
    // while being destroyed.
    const ExpectedChecks checks{"iBagRep", "Unable to update the box representation", "m_BagRep", "m_BagRep",
                                "m_BagRep"};
    const auto box = MakeViewBox(viewer);
    viewer.Scene().GetChild(0)->Destroy();

    EXPECT_EQ(box->UpdateBoxTransfo({}), E_FAIL);
    EXPECT_EQ(box->ToggleBoxActivation(QoBoxRepresentation::BOX_DISABLED), E_FAIL);
    double toScreen = 0;
    double toBack = 0;
    EXPECT_EQ(box->GetMinMaxDistancesFromRef(PoseAt(0, 0, 500), toScreen, toBack), S_OK);
    // The distances are still delivered without the rep. The one to the back is 499, just short of
    // the 500 to the screen, where a depth of 200 would have given 700.
    EXPECT_EQ(std::pair(toScreen, toBack), std::pair(500.0, 499.0));
}

class DeskStereo : public testing::Test {
protected:
    // The pair takes over the box here, so destroying the pair also takes the box out of the
    // scene.
    DeskStereo() { pair->SetViewboxRepresentation(MakeViewBox(viewer)); }

    // Both poses are given relative to the screen and brought into the scene here, so moving the
    // screen carries the head along.
    HRESULT Update(const KryMathTransformation& iScreenFromHead = PoseAt(0, 0, 500),
                   const KryMathTransformation& iSceneFromScreen = {}) const {
        return pair->UpdateStereoViewpoint(iSceneFromScreen * iScreenFromHead, iSceneFromScreen, kWidth, kHeight);
    }

    Kry3DViewpoint::StereoPair Eyes() const { return viewer.Viewpoint().GetStereoViewpoint(); }

    TestViewer viewer{1050, 594};
    std::unique_ptr<QoStereoViewpoint> pair = QoStereoViewpoint::Create(&viewer.Viewpoint());
};

TEST_F(DeskStereo, FramesTheScreenExactlyForEachEyeOfAHeadThatIsOffToTheSide) {
    // The scale of 2 doubles lengths in the scene, so distances measured from the screen need a
    // factor of 2 before they are compared with the recorded view.
    const KryMathTransformation sceneFromScreen =
        PoseAt(300, 40, -70) * KryMathTransformation::Rotation(0.5, kAxisX) * KryMathTransformation::Scaling(2);
    const KryMathTransformation screenFromHead = PoseAt(120, -80, 450) * KryMathTransformation::Rotation(0.3, kAxisY);
    pair->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_ON);
    pair->StartStereoMode();
    ASSERT_EQ(Update(screenFromHead, sceneFromScreen), S_OK);
    viewer->Draw();

    for (const auto& [role, alongHead] : {std::pair(QoVPRole::Left, -32.5), std::pair(QoVPRole::Right, 32.5)}) {
        const RecordedView& view = viewer.renderer.View(0, role);
        const KryMathPoint eye = screenFromHead * KryMathPoint(alongHead, 0, 0);
        EXPECT_TRUE(IsNear(view.eyePosition, sceneFromScreen * eye));
        // The near plane lies at 1 percent of the eye's distance to the screen, the far plane 1
        // percent beyond the back of the box. The turned head puts the left eye at z = 459.6,
        // giving about 9.19 and 1332.4; the right eye is closer and gets planes of its own.
        EXPECT_NEAR(view.frustum.nearDistance, 0.01 * 2 * eye.z, 1e-3);
        EXPECT_NEAR(view.frustum.farDistance, 1.01 * 2 * (eye.z + kDepth), 1e-3);
        for (const double side : {-1.0, 1.0}) {
            const KryMathPoint corner(side * kWidth / 2, side * kHeight / 2, 0);
            EXPECT_NEAR(view.ToClip(sceneFromScreen * corner).x, side, 1e-4);
            EXPECT_NEAR(view.ToClip(sceneFromScreen * corner).y, side, 1e-4);
        }
    }
    // The focus follows the head rather than an eye: 2 * 450 = 900.
    EXPECT_NEAR(viewer.Viewpoint().GetFocusDistance(), 900, 1e-3);
}

TEST_F(DeskStereo, ClipsToTheViewBoxOnlyWhileItIsOn) {
    pair->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_NEXT);
    Update();
    // 0.01 * 500 = 5 and 1.01 * (500 + 200) = 707.
    EXPECT_EQ(viewer.Viewpoint().GetNearFar(), (KryNearFar{5, 707}));
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 5U);

    pair->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_NEXT);
    Update(PoseAt(0, 0, 500), PoseAt(7, 0, 0));
    // Switching the box off has to release the planes on the main viewpoint and on both eyes, or
    // the scene would stay cut at the old distances.
    for (const Kry3DViewpoint* viewpoint : {&viewer.Viewpoint(), Eyes().left, Eyes().right})
        EXPECT_FALSE(viewpoint->UsesExplicitNearFar());
    EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());
    // The hidden box still follows the screen, so it is in the right place when it is shown again.
    EXPECT_TRUE(IsNear(dynamic_cast<Kry3DBagRep&>(*viewer.Scene().GetChild(0)).GetPose(), PoseAt(7, 0, 0)));
}

TEST_F(DeskStereo, SwapsTheEyesOnTheSameViewpoints) {
    Update();
    const Kry3DViewpoint* const left = Eyes().left;
    pair->SwapEyes();
    Update();

    // The viewpoint objects stay where they were and only their positions change sides, so
    // pointers taken earlier remain valid.
    ASSERT_EQ(Eyes().left, left);
    EXPECT_TRUE(IsNear(left->GetEyePosition(), KryMathPoint(32.5, 0, 500)));
    EXPECT_TRUE(IsNear(Eyes().right->GetEyePosition(), KryMathPoint(-32.5, 0, 500)));
}

TEST_F(DeskStereo, GivesTheViewerBackAsItFoundIt) {
    Kry3DViewpoint& viewpoint = viewer.Viewpoint();
    viewpoint.SetProjectionType(KryProjectionType::Parallel);
    pair->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_ON);
    EXPECT_EQ(pair->StartStereoMode(), S_OK);
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::Active);
    EXPECT_EQ(viewer.Window().GetEyeDistance(), 65);
    EXPECT_EQ(viewpoint.GetProjectionType(), KryProjectionType::Perspective);
    {
        const ExpectedChecks checks{"VIEWER_NOSTEREO==eStereoMode"};
        EXPECT_EQ(pair->StartStereoMode(), E_FAIL);
    }
    // A head that is off to the side makes the projection oblique, which gives the final check of
    // the projection direction something to undo.
    Update(PoseAt(200, 0, 500));

    EXPECT_EQ(pair->StopStereoMode(), S_OK);
    std::vector<bool> explicitWhenNotified;
    const auto host = qoMake<KryEventSubscriber>();
    // The subscription starts after the stop, so only what the destruction of the pair sends is
    // recorded. A listener must not see a state in which the fixed planes are still on.
    host->AddCallback(&viewpoint, KryViewpoint::VIEWPOINT_MODIFIED,
                      [&](KryNotification*) { explicitWhenNotified.push_back(viewpoint.UsesExplicitNearFar()); });
    pair.reset();
    EXPECT_EQ(explicitWhenNotified, std::vector{false}) << "one notification, with the fixed planes off";
    EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::None);
    EXPECT_EQ(viewpoint.GetProjectionType(), KryProjectionType::Parallel);
    EXPECT_TRUE(IsNear(viewpoint.GetProjectionDirection(), -kAxisZ));
    EXPECT_FALSE(Eyes().left || Eyes().right || viewpoint.UsesExplicitNearFar());
    EXPECT_EQ(viewer.Scene().GetChildCount(), 0);
}

TEST_F(DeskStereo, ClearsAViewpointThatItNeverStartedUnlessSomebodyElseDrawsInStereoThroughIt) {
    Kry3DViewpoint& viewpoint = viewer.Viewpoint();
    for (const VisStereoMode mode : {VisStereoMode::None, VisStereoMode::Active}) {
        SCOPED_TRACE(static_cast<int>(mode));
        viewer->SetStereoMode(mode, 60);
        const auto left = qoMake<Kry3DViewpoint>();
        viewpoint.SetStereoViewpoint(left, qoMake<Kry3DViewpoint>());
        viewpoint.SetProjectionDirectionAs({1, 0, -1});
        viewpoint.UseExplicitNearFar(true);

        // The new pair is made before the assignment destroys the one it replaces. In the first
        // round that is the fixture's pair, and in the second the pointer is already empty.
        pair = QoStereoViewpoint::Create(&viewpoint);
        pair.reset();
        // A viewer without stereo is cleaned up: eyes removed, planes released, projection
        // straightened. A viewer in stereo that this pair did not start keeps all three.
        const bool isKept = mode != VisStereoMode::None;
        EXPECT_EQ(Eyes().left, isKept ? left.Get() : nullptr);
        EXPECT_EQ(viewpoint.UsesExplicitNearFar(), isKept);
        EXPECT_EQ(IsNear(viewpoint.GetProjectionDirection(), viewpoint.GetSightDirection()), !isKept);
    }
}

// No projection type was saved, so a stop must not write one back.
TEST_F(DeskStereo, KeepsTheProjectionWhenStoppedWithoutHavingStarted) {
    pair->StopStereoMode();
    EXPECT_EQ(viewer.Viewpoint().GetProjectionType(), KryProjectionType::Perspective);
}

TEST_F(DeskStereo, RefusesAnEmptyScreenAndALoneEye) {
    const std::string failedUpdate =
        "SUCCEEDED(__Update3DViewpoint(_vp, iVirtualEyeTransfo, iVirtualScreenTransfo, iScreenW, iScreenH))";
    // An empty screen reports twice, once for the bad size and once for the update that failed
    // because of it. The refusal comes before eye viewpoints are created.
    const ExpectedChecks checks{"iScreenGeomU>0.", failedUpdate, "iScreenGeomV>0.", failedUpdate,
                                "pLeftVP && pRightVP || !pLeftVP && !pRightVP"};
    EXPECT_EQ(pair->UpdateStereoViewpoint(PoseAt(0, 0, 500), {}, 0, kHeight), E_FAIL);
    EXPECT_EQ(pair->UpdateStereoViewpoint(PoseAt(0, 0, 500), {}, kWidth, 0), E_FAIL);
    EXPECT_FALSE(Eyes().left);

    // Eyes are accepted as a pair or not at all. With one missing, the update fails instead of
    // supplying the other.
    viewer.Viewpoint().SetStereoViewpoint(qoMake<Kry3DViewpoint>(), nullptr);
    EXPECT_EQ(Update(), E_FAIL);
}

TEST_F(DeskStereo, ReportsThatTheViewerIsGone) {
    viewer.Destroy();
    const CapturedChecks checks;
    EXPECT_EQ(pair->StartStereoMode(), E_FAIL);
    EXPECT_EQ(pair->StopStereoMode(), E_FAIL);
    EXPECT_EQ(pair->ToggleViewboxRepresentation(QoStereoViewpoint::VIEWBOX_OFF), E_FAIL);
    // The update works on the viewpoint and still succeeds without the viewer, unlike the three
    // calls above.
    EXPECT_EQ(Update(), S_OK);

    ASSERT_EQ(checks.Texts().size(), 4U);
    EXPECT_EQ(checks.Texts()[0], "p3DVuzViewer");
    EXPECT_EQ(checks.Texts()[2], "pVuzViewer");
}

} // namespace
