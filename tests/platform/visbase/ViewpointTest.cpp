/*
 * Drives viewpoints through their setters and compares the resulting poses, frustums, clipping
 * planes, pixel rays and scene graph entries with values worked out by hand. Many cases start from
 * the camera of MakeCamera. Where the size of the scene matters, a cube in the camera's bag gets
 * its bounding sphere set by hand, so the numbers follow from that sphere. State carries over
 * between the steps of a case, so their order matters.
 */
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/mathcore/KryMathQuaternion.h"
#include "platform/uitools/KryEventSubscriber.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "support/RecordingRenderer.h"
#include "support/Scene.h"

namespace {

constexpr VisViewport kWide{200.0F, 100.0F};

/// At the origin, looking down -Z through a right angle, with the target 1000 away.
QoUnknownPtr<Kry3DViewpoint> MakeCamera() {
    const auto camera = qoMake<Kry3DViewpoint>();
    camera->Set({}, -kAxisZ, kAxisY);
    // The angle is half the vertical opening: at 45 degrees the window's half-height equals the
    // distance, and kWide makes its half-width twice that.
    camera->SetAngle(45.0F);
    return camera;
}

TEST(Viewpoint, SquaresItsAxesAndSurvivesAnUpAlongTheSight) {
    const auto camera = qoMake<Kry3DViewpoint>();
    // Neither vector has unit length, and the up leans into the sight. Removing its part along the
    // sight leaves (0, 1, 0). The target, 1000 along -Z from z = 3, lies at -997.
    camera->Set({1, 2, 3}, {0, 0, -5}, {0, 2, 7});
    EXPECT_TRUE(IsNear(camera->GetPose(), PoseAt(1, 2, 3)));
    EXPECT_TRUE(IsNear(camera->GetTargetPosition(), {1, 2, -997}));

    // The sight now coincides with the up, so their cross product would be zero; another up must
    // be chosen to keep the axes square.
    camera->SetSightDirection(kAxisY);
    EXPECT_TRUE(camera->GetPose().IsIsometry());
    EXPECT_TRUE(IsNear(camera->GetSightDirection(), kAxisY));
}

TEST(Viewpoint, NotifiesEachMoveButOnlyOnceForABracket) {
    const auto camera = MakeCamera();
    const auto subscriber = qoMake<KryEventSubscriber>();
    int count = 0;
    subscriber->AddCallback(camera.Get(), KryViewpoint::VIEWPOINT_MODIFIED, [&](KryNotification*) { ++count; });

    camera->SetFocus(10.0F);
    EXPECT_EQ(count, 1);

    // Brackets nest: the inner EndModification leaves the count at 1, and the outer one sends one
    // notification for both changes.
    camera->BeginModification();
    camera->SetAngle(20.0F);
    camera->BeginModification();
    camera->SetEyePosition({1, 0, 0});
    camera->EndModification();
    EXPECT_EQ(count, 1);
    camera->EndModification();
    EXPECT_EQ(count, 2);
}

TEST(Viewpoint, ShiftsItsWindowAlongTheProjectionDirectionUntilThatIsReset) {
    const auto camera = MakeCamera();
    camera->SetClippingMode(KryClippingMode::FixedNearAndFar);
    camera->SetClippingValue(100.0F, 5000.0F);
    // The shift grows with depth: (-300, -200) at 1000 ahead is (-30, -20) at the near plane of
    // 100. This turns -200..200 into -230..170 and -100..100 into -120..80.
    camera->SetProjectionDirectionAs({-300, -200, -1000});
    camera->SetEyePosition({300, 200, 1000});
    EXPECT_TRUE(IsNearFrustum(camera->ComputeFrustum(kWide, {}), {-230, 170, -120, 80, 100, 5000}));

    camera->ResetProjectionDirection();
    camera->SetSightDirection(kAxisX);
    EXPECT_TRUE(IsNearFrustum(camera->ComputeFrustum(kWide, {}), {-200, 200, -100, 100, 100, 5000}));
}

TEST(Viewpoint, FitsThePlanesThatAreNotFixedToTheScene) {
    const auto camera = MakeCamera();
    AddCube(*camera->GetBag(), {0, 0, -500}, 10)->SetBoundingElement({{0, 0, -500}, 100});
    // The sphere spans depths 400 to 600, and fitting adds 5 at either end. With FixedFar the far
    // of 300 lies before the fitted near of 395, so near becomes 300 and far twice that.
    camera->SetClippingValue(50.0F, 300.0F);
    const std::pair<KryClippingMode, KryNearFar> cases[] = {{KryClippingMode::Automatic, {395, 605}},
                                                            {KryClippingMode::FixedNear, {50, 605}},
                                                            {KryClippingMode::FixedFar, {300, 600}},
                                                            {KryClippingMode::FixedNearAndFar, {50, 300}}};
    for (const auto& [mode, expected] : cases) {
        camera->SetClippingMode(mode);
        EXPECT_EQ(camera->GetNearFar(), expected) << static_cast<int>(mode);
    }

    camera->SetClippingRange(KryNearFar{10, 9000});
    camera->SetMinimumNear(20.0F);
    EXPECT_EQ(camera->GetNearFar(), (KryNearFar{20, 9000}));

    camera->SetNearFar();
    camera->UseExplicitNearFar(true);
    EXPECT_EQ(camera->GetNearFar(), (KryNearFar{395, 605}));

    // As a device may report them: the near plane keeps off the eye by the step of the focus distance, and the far
    // plane lies beyond it. Numbers that are no distance count as none.
    const std::pair<KryNearFar, KryNearFar> reported[] = {
        {{0.0F, 0.0F}, {10, 20}},         {{-5.0F, 300.0F}, {10, 300}},    {{NAN, NAN}, {10, 20}},
        {{INFINITY, INFINITY}, {10, 20}}, {{50.0F, -INFINITY}, {50, 100}},
    };
    for (const auto& [planes, expected] : reported) {
        // A near of 0 or -5 becomes 10, a hundredth of the focus distance. A far that is not
        // finite or not beyond the near becomes twice the near, as 100 for 50.
        camera->SetExplicitNearFar(planes.nearDistance, planes.farDistance);
        EXPECT_EQ(camera->GetNearFar(), expected) << planes.nearDistance << ", " << planes.farDistance;
    }
}

TEST(Viewpoint, KeepsItsPlanesAndPlaceForASceneBeyondAFloatsReach) {
    const auto camera = MakeCamera();
    camera->SetFocus(1000.0F);
    // The largest float is about 3.4e38, so neither centre nor radius fits one. The planes then
    // follow from the focus distance of 1000 alone, and Reframe must change nothing.
    AddCube(*camera->GetBag(), {}, 10)->SetBoundingElement({{1e39, 1e39, -1e39}, 1e39});
    EXPECT_EQ(camera->GetNearFar(), (KryNearFar{10, 2000}));
    EXPECT_TRUE(camera->ComputeFrustum(kWide, camera->GetBag()->GetBoundingElement()).HasDepthAndWindow());

    const KryMathTransformation before = camera->GetPose();
    camera->Reframe(kWide);
    EXPECT_EQ(camera->GetPose(), before);
    EXPECT_EQ(camera->GetFocusDistance(), 1000.0F);
}

TEST(Viewpoint, GivesTheRayOfAPixelUpToTheFocusPlane) {
    const auto camera = MakeCamera();
    // Row 0 is the top. At the focus distance of 1000 the window's half-size is 2000 by 1000,
    // which puts the corner at (2000, 1000, -1000).
    const auto topRight = camera->ComputeModelFromPixel({200, 0}, kWide);
    EXPECT_TRUE(IsNear(topRight.origin, {0, 0, 0}));
    EXPECT_TRUE(IsNear(topRight.through, {2000, 1000, -1000}));

    camera->SetProjectionType(KryProjectionType::Parallel);
    // Parallel rays start side by side in the eye's plane: column 50 of 200 is halfway to the left
    // edge, at -1000.
    EXPECT_TRUE(IsNear(camera->ComputeModelFromPixel({50, 100}, kWide).origin, {-1000, -1000, 0}));
}

TEST(Viewpoint, ReframesTheWholeSceneWithoutTurning) {
    const auto camera = MakeCamera();
    // A half-angle of 30 degrees encloses a sphere of radius 100 from 100 / sin 30 = 200 away.
    camera->SetAngle(30.0F);
    AddCube(*camera->GetBag(), {70, 0, 0}, 10)->SetBoundingElement({{70, 0, 0}, 100});
    camera->Reframe(kWide);
    EXPECT_TRUE(IsNear(camera->GetPose(), PoseAt(70, 0, 200), 1e-3));
    EXPECT_TRUE(IsNear(camera->GetTargetPosition(), {70, 0, 0}));
}

TEST(ViewpointEditor, TurnsAboutTheTargetAndFollowsGravity) {
    const auto camera = qoMake<Kry3DViewpoint>();
    camera->GetEditor()->RotateAroundRotationCenter(
        KryMathQuaternion::RotMatrixToQuaternion(KryMath3x3Matrix::Rotation(KryPI / 2, kAxisZ)));
    EXPECT_TRUE(IsNear(camera->GetEyePosition(), {1000, 0, 0}));

    // A tablet that lies flat looks straight down; one held upside down sees the scene upside down.
    const auto copy = qoMake<Kry3DViewpoint>(*camera);
    // Gravity is given in the device's own axes, where -Z is the sight. The result goes to the
    // second argument if there is one, and otherwise to the edited camera.
    camera->GetEditor()->ApplyPhysicalGravity(-kAxisZ, copy.Get());
    EXPECT_TRUE(IsNear(copy->GetEyePosition(), {0, 0, 1000}));
    EXPECT_TRUE(IsNear(camera->GetEyePosition(), {1000, 0, 0}));
    camera->GetEditor()->ApplyPhysicalGravity(kAxisY);
    EXPECT_TRUE(IsNear(camera->GetUpDirection(), -kAxisZ));
}

TEST(ViewpointServices, LevelsAPoseAndKeepsItsHeadingAtAnyPitch) {
    const KryMathTransformation level = PoseAt(1, 2, 3) * KryMathTransformation::Rotation(0.7, kAxisZ) * UprightRoom();
    // At a right angle either way the sight is parallel to the up, so it no longer gives the
    // heading by itself.
    for (const double pitch : {0.0, 0.4, -KryPI / 2, KryPI / 2}) {
        KryMathTransformation pose = level * KryMathTransformation::Rotation(pitch, kAxisX);
        QoViewpointServices::PutVPUp({0, 0, 2}, pose);
        EXPECT_TRUE(IsNear(pose, level)) << pitch;
    }

    const auto camera = MakeCamera();
    QoViewpointServices::SetVPPose(camera.Get(), level * KryMathTransformation::Scaling(3));
    EXPECT_TRUE(IsNear(QoViewpointServices::GetVPPose(camera.Get()), level));
}

TEST(OverlayViewpoint, DrawsTheModelOriginAtThePixelItWasMovedTo) {
    const auto overlay = qoMake<Kry2DViewpoint>();
    const KryMathPoint2D corner = overlay->ComputeModelFromPixel({0, 0}, kWide);
    EXPECT_EQ(corner, KryMathPoint2D(-1.0, 0.5));

    // Here 100 pixels make one unit and the centre is zero, so pixel (65, 80) stands for (-0.35,
    // -0.3).
    overlay->SetOrigin(overlay->ComputeModelFromPixel({65, 80}, kWide));
    EXPECT_LT(overlay->ComputePixelFromModel({}, kWide).DistanceTo({65, 80}), 1e-9);
    overlay->Reframe();
    EXPECT_EQ(overlay->ComputeModelFromPixel({0, 0}, kWide), corner);
}

TEST(SceneGraph, ShowsActorsUnderIdsThatAreNeverReused) {
    const auto camera = MakeCamera();
    const auto box = MakeBox({0, 0, 0}, {1, 1, 1});
    KrySceneGraph& graph = *camera->GetSceneGraph();
    KrySGVisuTransaction* const transaction = graph.CreateVisuTransaction();
    EXPECT_EQ(graph.CreateVisuTransaction(), nullptr);
    EXPECT_EQ(transaction->RegisterActor(box.Get()), kNoActor);

    ASSERT_TRUE(transaction->CreateSceneTransaction());
    const KryActorId first = transaction->RegisterActor(box.Get());
    transaction->UnregisterActor(first);
    EXPECT_EQ(box->GetNbParents(), 0);

    const KryActorId second = transaction->RegisterActor(box.Get());
    transaction->SetActorProperties(second, {.castsShadows = false});
    // The first id is stale by now; using it again must not detach the same box registered under
    // the second.
    transaction->UnregisterActor(first);
    EXPECT_EQ(camera->GetBag()->GetChild(0), box.Get());
    EXPECT_FALSE(transaction->GetActorProperties(second).castsShadows);

    graph.CloseTransaction(transaction);
    EXPECT_NE(graph.CreateVisuTransaction(), nullptr);
}

} // namespace
