/*
 * Drives the mouse variant of the examine behaviour in a test viewer and checks drags, double
 * clicks, the help text and what a following site may do. Helpers turn scene points into pixels,
 * feed mouse events and step the behaviour, which announces a pointer in each such step and,
 * unlike the headset tests, is activated by the fixture itself. A press or release takes effect at
 * the next motion, so PressOn and Drag add a motion after it. Tests that move the camera do so
 * before they compute pixels, as PixelOf reads the current view.
 */
#include "selection/examine/QoSUISelectExamineMouseBehaviour.h"

#include "TurntableScene.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "support/Checks.h"
#include "support/Viewer.h"

namespace {

// On the model's top but off its centre, so a drag that snapped the centre to the pointer would
// show.
constexpr KryMathPoint kOnModel{520, 480, 910};
constexpr KryMathPoint kOnTurntable{100, 0, kTurntableHeight};
// Level with the turntable's top but 400 beyond its edge at x = 1000.
constexpr KryMathPoint kOnNothing{1400, 0, kTurntableHeight};

/// The camera looks straight down.
class ExamineWithMouse : public testing::Test {
protected:
    ExamineWithMouse() {
        QoClock::Set(1000);
        viewer.Viewpoint().Set({0, 0, 6000}, -kAxisZ, kAxisY);
        viewer.Viewpoint().SetFocus(5000.0F);
        RecordPointers(*examine, pointers);
        examine->Activate();
    }

    Kry3DViewpoint::PixelRay RayAt(const KryMathPoint2D& iPixel) const {
        return viewer.Viewpoint().ComputeModelFromPixel(iPixel, viewer->GetViewport());
    }

    /// At one depth, pixels lie evenly spaced along the camera's axes.
    KryMathPoint2D PixelOf(const KryMathPoint& iPoint) const {
        const KryMathVector sight = viewer.Viewpoint().GetSightDirection();
        // Follows a pixel's ray until it is as deep along the line of sight as iPoint. With the
        // camera at 6000 and a point at 910, that depth is 5090. The point has to lie ahead of the
        // camera.
        const auto atItsDepth = [&](const KryMathPoint2D& iPixel) {
            const auto [origin, through] = RayAt(iPixel);
            return origin + (through - origin) * ((iPoint - origin).Dot(sight) / (through - origin).Dot(sight));
        };
        const KryMathPoint corner = atItsDepth({0, 0});
        const KryMathVector right = atItsDepth({1, 0}) - corner;
        const KryMathVector down = atItsDepth({0, 1}) - corner;
        // Right and down are the steps of one pixel at that depth, so dividing the projection by
        // the squared step counts pixels. The result can be fractional.
        return {(iPoint - corner).Dot(right) / right.SquareNorm(), (iPoint - corner).Dot(down) / down.SquareNorm()};
    }

    void MoveOver(const KryMathPoint& iPoint) const {
        const KryMathPoint2D pixel = PixelOf(iPoint);
        viewer.MoveMouse(pixel.x, pixel.y);
        examine->Step(0.0);
    }

    /// The behaviour acts on the button at the motion that follows it.
    void PressOn(const KryMathPoint& iPoint, KryMouseButton iButton = KryMouseButton::Left) const {
        MoveOver(iPoint);
        viewer.Mouse().Press(iButton);
        examine->Step(0.0);
        MoveOver(iPoint);
    }

    void Drag(const KryMathPoint& iFrom, const KryMathPoint& iTo, KryMouseButton iButton = KryMouseButton::Left) const {
        PressOn(iFrom, iButton);
        MoveOver(iTo);
        viewer.Mouse().Release(iButton);
        examine->Step(0.0);
        // Ends the drag; without this motion the release would not have taken effect yet.
        MoveOver(iTo);
    }

    void DoubleClickOn(const KryMathPoint& iPoint) const {
        MoveOver(iPoint);
        viewer.Mouse().DoubleClick();
        viewer.Mouse().Release();
        // No motion follows here, since a double click takes effect in the step itself.
        examine->Step(0.0);
    }

    const Kry2DBagRep& Overlay() const { return *viewer->GetOverlayViewpoint()->GetBag(); }

    std::vector<std::string> TextsAtTick(QoTicks iTicks) const {
        // Sets the absolute time, so a test has to pass ticks in rising order for the pointer's
        // rest to grow.
        QoClock::Set(iTicks);
        examine->Step(0.0);
        return TextsUnder(Overlay());
    }

    TestViewer viewer;
    const TurntableScene scene{viewer.Scene()};
    std::vector<QoPointerInfo> pointers;
    // Declared after the pointers and the viewer, so it is destroyed before them; its recording
    // handler refers to the vector.
    QoUnknownPtr<QoSUISelectExamineMouseBehaviour> examine = qoMake<QoSUISelectExamineMouseBehaviour>(
        viewer.Get(), kAxisZ, scene.ambiance, scene.turntable, scene.model, kTurntableHeight);
};

TEST_F(ExamineWithMouse, KeepsTheGrabbedPointUnderThePointerInEitherProjection) {
    for (const KryProjectionType projection : {KryProjectionType::Perspective, KryProjectionType::Parallel}) {
        viewer.Viewpoint().SetProjectionType(projection);
        scene.model->SetMatrix(kModelStart);
        Drag(kOnModel, kOnNothing);
        // The button is up by now, so this motion must leave the model where it was dropped.
        MoveOver(kOnTurntable);

        // Takes the grabbed point into the model's own coordinates, (20, -20, 100), and from there
        // to where the model has carried it.
        const KryMathPoint grabbed = scene.model->GetPose() * kModelStart.Inverse() * kOnModel;
        EXPECT_NEAR(PixelOf(grabbed).DistanceTo(PixelOf(kOnNothing)), 0.0, kPickTolerance);
        // The drag also keeps the point's distance from the origin of its ray, so the model
        // neither approaches the camera nor recedes.
        EXPECT_NEAR(RayAt(PixelOf(grabbed)).origin.DistanceTo(grabbed),
                    RayAt(PixelOf(kOnModel)).origin.DistanceTo(kOnModel), kPickTolerance);
    }
}

TEST_F(ExamineWithMouse, PointsFromTheEyeFromTheMotionAfterAPressToTheMotionAfterTheRelease) {
    Drag(kOnModel, kOnModel);
    std::vector<bool> shown;
    for (const QoPointerInfo& pointer : pointers) {
        EXPECT_TRUE(IsNear(pointer.origin, {0, 0, 6000}));
        EXPECT_TRUE(IsNear(pointer.end, kOnModel, kPickTolerance));
        shown.push_back(pointer.shown);
    }
    // Six steps, six pointers: the motion to the point and the press are still hidden, the motion
    // after the press, the next motion and the release are shown, and the motion after the release
    // hides it again.
    EXPECT_EQ(shown, (std::vector{false, false, true, true, true, false}));
}

TEST_F(ExamineWithMouse, DragsNothingWithAnotherButtonOrFromEmptySpace) {
    Drag(kOnModel, kOnNothing, KryMouseButton::Right);
    // What counts is where the press happened; passing over the model with the button held does
    // not pick it up.
    Drag(kOnNothing, kOnModel);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
}

TEST_F(ExamineWithMouse, TurnsTheTurntableAndADoubleClickOnItPutsTheModelBack) {
    const KryMathTransformation turnedModel = QuarterTurn() * kModelStart;
    // From (100, 0) to (0, 300) is a quarter turn about the centre. The distance from the centre,
    // 100 and then 300, plays no part.
    Drag(kOnTurntable, {0, 300, kTurntableHeight});
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn() * kTurntableStart, kPickTolerance));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), turnedModel, kPickTolerance));

    // Leaves the model at its first pose while the turntable stays turned, so the double clicks
    // can show that back on the turntable means turned with it.
    scene.model->SetMatrix(kModelStart);
    DoubleClickOn(kOnModel);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
    DoubleClickOn(kOnTurntable);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), turnedModel, kPickTolerance));
}

TEST_F(ExamineWithMouse, HoldsTheTurnWhileThePointerIsOnTheHorizon) {
    viewer.Viewpoint().Set({0, -6000, 1500}, kAxisY, kAxisZ);
    PressOn(kOnTurntable);
    MoveOver({0, 300, kTurntableHeight});
    // The point is as high as the eye, 1500, so the ray is level and never meets the turntable's
    // plane at 710. The turn stays at the last angle found.
    MoveOver({300, 0, 1500});
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn() * kTurntableStart, kPickTolerance));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), QuarterTurn() * kModelStart, kPickTolerance));
}

TEST_F(ExamineWithMouse, TurnsNothingWhenTheTurntableWasTakenAlongItsPlane) {
    // An eye at 705 looks at the rim edge-on. The press takes hold of the turntable, but its ray
    // runs parallel to the top and gives no starting angle.
    viewer.Viewpoint().Set({0, -6000, 705}, kAxisY, kAxisZ);
    PressOn({300, -1000, 705});
    MoveOver({-300, 0, 1000});
    // The drag itself is under way; it just turns nothing, even though the pointer has moved.
    EXPECT_TRUE(pointers.back().shown);
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), kTurntableStart));
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
}

TEST_F(ExamineWithMouse, DeactivatingEndsTheDragAndPutsBackTheModelAlone) {
    Drag(kOnTurntable, {0, 300, kTurntableHeight});
    // The turntable has carried the model round, so the point to press has turned with it.
    PressOn(QuarterTurn() * kOnModel);
    EXPECT_EQ(examine->Deactivate(), S_OK);
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);
    EXPECT_EQ(Overlay().GetChildCount(), 0);

    EXPECT_EQ(examine->Activate(), S_OK);
    examine->Step(0.0);
    MoveOver(kOnNothing);
    EXPECT_FALSE(pointers.back().shown);
    // Deactivation returns the model to its pose before any drag, without the turntable's quarter
    // turn, which stays. A double click would have put it back turned.
    EXPECT_TRUE(IsNear(scene.model->GetPose(), kModelStart));
    EXPECT_TRUE(IsNear(scene.turntable->GetPose(), QuarterTurn() * kTurntableStart, kPickTolerance));
}

TEST_F(ExamineWithMouse, OffersHelpAtALeadingSiteOnceThePointerHasRested) {
    const std::vector<std::string> help{
        "Click on the model or the turntable to manipulate it. Double click on the turntable to put the model back."};
    auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    MoveOver(kOnModel);
    // The pointer came to rest at 1000, and the help needs more than 2000 ticks: none at 3000,
    // shown at 3001.
    EXPECT_TRUE(TextsAtTick(3000).empty());
    EXPECT_EQ(TextsAtTick(3001), help);

    // Once shown, the help follows the pointer without a new wait. The pixel is cut to whole
    // numbers and the text stands 10 to its right: 400.7 becomes 410, and 310.2 becomes 310.
    viewer.MoveMouse(400.7, 310.2);
    ASSERT_EQ(TextsAtTick(3002), help);
    const Shown text = ShownUnder(Overlay()).at(0);
    const auto& position = dynamic_cast<const Kry2DAnnotationTextRep&>(*text.rep).GetPosition();
    const KryMathPoint2D pixel = viewer->GetOverlayViewpoint()->ComputePixelFromModel(position, viewer->GetViewport());
    EXPECT_NEAR(pixel.DistanceTo({410, 310}), 0.0, kPickTolerance);
    EXPECT_EQ(text.color, (KryColor{0, 64, 128, 200}));

    PressOn(kOnTurntable);
    // Pressing hides the help; after the release it returns at once, with no second wait.
    EXPECT_TRUE(TextsAtTick(3003).empty());
    Drag(kOnTurntable, kOnTurntable);
    EXPECT_EQ(TextsAtTick(3004), help);
    // Leaving for empty space starts the wait afresh: back on the model at 3004, the pointer has
    // rested exactly 2000 at 5004, one tick too few.
    MoveOver(kOnNothing);
    MoveOver(kOnModel);
    EXPECT_TRUE(TextsAtTick(5004).empty());

    site.Reset();
    // The wait is long over by 9000, so it is the lack of a session that keeps the help away.
    EXPECT_TRUE(TextsAtTick(9000).empty());
}

TEST_F(ExamineWithMouse, MovesNothingAtAFollowingSiteButTakesTheLeadersPoses) {
    const TurntableSite leader;
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    site->Step();
    // Neither the start pose nor the leader's, so a put-back, a drag or a followed pose would each
    // show.
    scene.model->SetMatrix(PoseAt(510, 500, 810));
    Drag(kOnModel, kOnNothing);
    DoubleClickOn(kOnTurntable);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), PoseAt(510, 500, 810)));

    leader.scene.model->SetMatrix(QuarterTurn());
    leader.Exchange();
    site->Step();
    examine->Step(0.0);
    EXPECT_TRUE(IsNear(scene.model->GetPose(), QuarterTurn()));
}

TEST_F(ExamineWithMouse, NeedsItsAmbianceAndTurntableToActivate) {
    // The fixture has activated the behaviour already, so it has to be switched off before
    // activation can be tried again.
    examine->Deactivate();
    const ExpectedChecks checks{"m_turntableRep.Get()", "m_ambianceRep.Get()"};
    // The turntable goes first because the ambiance is checked before it: with both gone, the
    // second attempt reports the ambiance.
    scene.turntable->Destroy();
    EXPECT_EQ(examine->Activate(), E_FAIL);
    scene.ambiance->Destroy();
    EXPECT_EQ(examine->Activate(), E_FAIL);
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);
}

TEST_F(ExamineWithMouse, OutlivesItsRepsAndItsViewer) {
    const auto site = JoinCollaboration(qoAvatarTurntableSessionSpecs());
    PressOn(kOnModel);
    EXPECT_TRUE(site->Session()->SnapshotStream(kTurntableStream)->buffer);
    scene.model->Destroy();
    MoveOver(kOnNothing);
    // The stream is emptied at the first step after the model's death, although the button is
    // still held.
    EXPECT_FALSE(site->Session()->SnapshotStream(kTurntableStream)->buffer);

    viewer.Destroy();
    examine->Step(0.0);
    // Deactivation succeeds even when the viewer it listened to is gone.
    EXPECT_EQ(examine->Deactivate(), S_OK);
}

} // namespace
