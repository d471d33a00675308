/*
 * Checks how a tracked room is fitted to the viewer's camera so that the screens show what the
 * camera sees. Start activates the behaviour, and from then on it answers changes of the camera
 * without waiting for a step. Without adaptation the room's scale follows from the camera's angle
 * and focus distance. With adaptation the camera takes its angle from the head and the screens,
 * and under a manual scale its focus distance too.
 */
#include "rendering/auditorium/QoSUIAuditoriumBehaviour.h"

#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/RenderBundle.h"
#include "support/TestRoom.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using ScaleMode = QoSUIAuditoriumFit::ScaleMode;

class Auditorium : public testing::Test {
protected:
    Auditorium() {
        // The head is 2000 in front of the plane z = 0 and 700 above the centre of the wall that
        // AddScreen makes.
        room.head->SetPhysicalLocalMatrix(PoseAt(0, 1700, 2000));
        camera.SetAngle(30);
    }

    void AddScreen() const { room.AddWall("Wall", 3000, 2000, PoseAt(0, 1000, 0)); }

    /// The one display is the viewer's own window, as on a wall.
    void Start(ScaleMode iMode, bool iAdapt) {
        const auto bundle = QoSUIRenderTargetBundle::Create(viewer.Get(), QoSUIRenderTargetBundleKind::MainViewpoint);
        bundle->AddDisplay(QoVRDisplay::Create(qoRetain(viewer->GetSupport()), qoRetain(&camera)));
        auditorium = QoSUIAuditoriumBehaviour::Create(room.ic, bundle, {}, nullptr, iMode, iAdapt);
        ASSERT_EQ(auditorium->Activate(), S_OK);
    }

    void MoveCamera() { camera.Set({500, -3000, 200}, {1, 2, 0}, kAxisZ); }

    TestViewer viewer;
    Kry3DViewpoint& camera = *viewer->GetMain3DViewpoint();
    TestRoom room;
    QoUnknownPtr<QoSUIAuditoriumBehaviour> auditorium;
};

TEST_F(Auditorium, PutsTheScreensCentreOnTheCamerasTarget) {
    AddScreen();
    Start(ScaleMode::Automatic, false);
    MoveCamera();
    const KryMathTransformation placed = room.ic->GetMatrix();
    // Half the screen's height over tan 30 is 1000 / 0.577 = 1732, the distance at which the
    // screen fills the camera's angle. Divided by the focus distance of 1000, that is 1.732.
    EXPECT_NEAR(1 / placed.GetScale(), 1.732, 1e-3);
    EXPECT_TRUE(IsNear(placed * KryMathPoint(0, 1000, 0), camera.GetTargetPosition()));
    EXPECT_TRUE(IsNear((placed * KryMathVector(0, -700, -2000)).Normalized(), camera.GetSightDirection()));

    // The step moves the eye to the head, and this change of the camera must not place the room
    // again.
    auditorium->Step(16);
    EXPECT_TRUE(IsNear(camera.GetEyePosition(), placed * KryMathPoint(0, 1700, 2000), 1e-2));
    EXPECT_EQ(room.ic->GetMatrix(), placed);

    EXPECT_EQ(auditorium->Deactivate(), S_OK);
    camera.SetFocus(10);
    EXPECT_EQ(room.ic->GetMatrix(), placed);
}

TEST_F(Auditorium, TakesOnlyTheMainScreensTogether) {
    room.AddWall("Side", 9000, 9000, PoseAt(0, 0, 500));
    // Low and High together span 0 to 2000 in y and -1400 to 1600 in x, hence the centre at x =
    // 100, y = 1000. The depth is Low's, not a mean. Side is not marked, or the height would be
    // 9000.
    room.AddWall("Low", 3000, 1000, PoseAt(100, 500, -300))->SetMainScreen(1);
    room.AddWall("High", 1000, 1000, PoseAt(0, 1500, 0))->SetMainScreen(1);
    const auto frame = QoSUIScreensFrame::Of(*room.head, *room.environment);
    EXPECT_TRUE(IsNear(frame.roomFromScreens, PoseAt(100, 1000, -300)));
    EXPECT_EQ(frame.height, 2000);
}

TEST_F(Auditorium, AdaptsTheCameraToAFixedScaleAndKeepsItThere) {
    AddScreen();
    room.ic->ModelScale(4);
    const KryMathPoint target = camera.GetTargetPosition();
    Start(ScaleMode::Manual, true);
    // atan(1000 / 2000), from half the screen's height and the head's distance. The scale stays at
    // 0.25, so the focus distance has to become 2000 * 0.25 = 500.
    EXPECT_NEAR(camera.GetAngle(), 26.565, 1e-3);
    EXPECT_NEAR(room.ic->GetScale(), 0.25, 1e-9);
    EXPECT_TRUE(IsNear(camera.GetTargetPosition(), target));
    camera.SetFocus(3000);
    EXPECT_EQ(camera.GetFocusDistance(), 500);
}

TEST_F(Auditorium, AdaptsTheAngleAndPutsTheHeadAtTheCamerasFocusDistance) {
    AddScreen();
    Start(ScaleMode::Automatic, true);
    EXPECT_NEAR(camera.GetAngle(), 26.565, 1e-3);
    EXPECT_NEAR(room.ic->GetScale(), 1000.0 / 2000, 1e-9);
    // Here the scale is free, so the camera keeps its new focus distance and the room gives way.
    camera.SetFocus(3000);
    EXPECT_NEAR(room.ic->GetScale(), 3000.0 / 2000, 1e-9);
}

TEST_F(Auditorium, LeavesTheRoomAloneWhenTheHeadIsAtOrAboveTheScreensCentre) {
    AddScreen();
    // First at the centre itself, then 700 straight above it.
    for (const double height : {1000, 1700}) {
        room.head->SetPhysicalLocalMatrix(PoseAt(0, height, 0));
        Start(ScaleMode::Automatic, false);
        const ExpectedChecks expected{"The head is at or straight above the screens' centre"};
        MoveCamera();
        EXPECT_EQ(room.ic->GetMatrix(), KryMathTransformation());
    }
}

TEST_F(Auditorium, LeavesTheRoomAloneForACameraWithoutAngleOrFocus) {
    AddScreen();
    Start(ScaleMode::Automatic, false);
    for (const auto set : {&Kry3DViewpoint::SetAngle, &Kry3DViewpoint::SetFocus}) {
        // A usable value places the room first, so that staying put can be told from never having
        // been placed. The last call of the round makes the camera usable again for the next
        // setter.
        std::invoke(set, camera, 20.0F);
        const KryMathTransformation placed = room.ic->GetMatrix();
        {
            const ExpectedChecks expected{"The camera and the screens give no scale"};
            std::invoke(set, camera, 0.0F);
        }
        EXPECT_EQ(room.ic->GetMatrix(), placed);
        std::invoke(set, camera, 20.0F);
    }
}

TEST_F(Auditorium, LeavesTheRoomAloneWithoutScreens) {
    Start(ScaleMode::Automatic, false);
    const ExpectedChecks expected{"The camera and the screens give no scale"};
    MoveCamera();
    EXPECT_EQ(room.ic->GetMatrix(), KryMathTransformation());
}

TEST_F(Auditorium, LeavesTheCameraAloneWhenTheHeadIsInTheScreensPlane) {
    AddScreen();
    // 400 to the side, so not straight above the centre, but at distance 0 from the plane, which
    // leaves nothing to divide half the height by.
    room.head->SetPhysicalLocalMatrix(PoseAt(400, 1700, 0));
    const CapturedChecks checks;
    Start(ScaleMode::Manual, true);
    MoveCamera();
    EXPECT_THAT(checks.Texts(), testing::Contains(testing::HasSubstr("in the screens' plane")));
    EXPECT_EQ(camera.GetAngle(), 30);
    EXPECT_EQ(camera.GetFocusDistance(), 1000);
}

TEST_F(Auditorium, KeepsTheAngleForScreensWithoutHeightButStillPutsTheCameraAtTheHeadsDistance) {
    room.AddWall("Wall", 3000, 0, PoseAt(0, 1000, 0));
    room.ic->ModelScale(4);
    const KryMathPoint target = camera.GetTargetPosition();
    {
        const ExpectedChecks expected{"The screens have no height, so the camera keeps its angle"};
        // No height would mean an angle of 0. The focus distance needs only the head's distance
        // and the scale, so it still becomes 2000 * 0.25 = 500.
        Start(ScaleMode::Manual, true);
    }
    EXPECT_EQ(camera.GetAngle(), 30);
    EXPECT_EQ(camera.GetFocusDistance(), 500);
    EXPECT_TRUE(IsNear(camera.GetTargetPosition(), target));
    EXPECT_NEAR(room.ic->GetScale(), 0.25, 1e-9);

    camera.SetFocus(3000);
    EXPECT_EQ(camera.GetFocusDistance(), 500);
}

} // namespace
