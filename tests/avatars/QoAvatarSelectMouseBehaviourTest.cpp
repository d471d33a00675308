/*
 * Exercises a mouse behaviour that picks a remote peer in the 3D view: hovering shows the peer's
 * name and later hints, a left click jumps the camera to the head, and a double click hands over
 * the leadership. The fixture joins a session, adds the peer Pat and puts the mouse on Pat before
 * a test body begins. Tests then change poses, mouse or clock and call Frame, which steps the
 * session, the peer container and the behaviour in that order. Results are read back from the
 * overlay texts, the camera pose and the leader flags.
 */
#include "avatars/QoAvatarSelectMouseBehaviour.h"

#include "avatars/QoRemoteAvatarContainer.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using QoAvatar::HMD;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr KryMathTransformation kPatsHead = PoseAt(0, 500, 0) * UprightRoom();

/// Pat's head is in the middle of the window, under the mouse, and far from the local avatar's.
class AvatarSelectMouse : public testing::Test {
protected:
    // Ends with the mouse on Pat and no time elapsed, so the hover time a test measures starts
    // with its own first Frame.
    AvatarSelectMouse() {
        renderTarget->CreateTarget(&viewer.Viewpoint());
        pat.Move(HMD, kPatsHead);
        EXPECT_TRUE(behaviour->RegisterAvatar(avatar.model));
        EXPECT_EQ(behaviour->Activate(), S_OK);
        Frame();
        MoveOntoPat();
    }

    // The behaviour steps last, so that it sees the peers as the container has just updated them.
    // With the default of 0 the clock stands still, which lets a test apply a change without using
    // up a wait.
    void Frame(QoTicks iElapsed = 0) const {
        QoClock::Advance(iElapsed);
        site->Step();
        peers->Step();
        behaviour->Step(static_cast<double>(iElapsed));
    }

    void MoveOntoPat() const {
        viewer.MoveMouse(400, 300);
        Frame();
    }

    void MoveAway() const {
        viewer.MoveMouse(10, 10);
        Frame();
    }

    // The press gets a frame of its own, but the release does not: the first step after it is the
    // caller's next Frame, whose ticks count towards the wait after the click.
    void Click(KryMouseButton iButton = KryMouseButton::Left) const {
        viewer.Mouse().Press(iButton);
        Frame();
        viewer.Mouse().Release(iButton);
    }

    const Kry2DBagRep& Overlay() const { return *viewer->GetOverlayViewpoint()->GetBag(); }
    std::vector<std::string> Texts() const { return TextsUnder(Overlay()); }
    bool CameraHasMoved() const { return viewer.Viewpoint().GetPose() != firstCamera; }

    TestViewer viewer;
    // Must stay below viewer, because members are initialised in the order of their declaration
    // and this one reads the camera.
    const KryMathTransformation firstCamera = viewer.Viewpoint().GetPose();
    QoUnknownPtr<QoSessionServer> site = JoinCollaboration();
    TestPeer pat{"host1", "Pat"};
    TestAvatar avatar;
    QoUnknownPtr<QoRenderTargetBundle> renderTarget = QoRenderTargetBundle::Create();
    QoUnknownPtr<QoRemoteAvatarContainer> peers = QoRemoteAvatarContainer::Create(renderTarget);
    QoUnknownPtr<QoAvatarSelectMouseBehaviour> behaviour =
        QoAvatarSelectMouseBehaviour::Create(viewer.Get(), &viewer.Viewpoint(), peers);
};

TEST_F(AvatarSelectMouse, HoveringNamesThePeerBesideThePointerAndLaterGivesHints) {
    // The limit is exclusive: after 2000 ticks there is just the name, and one tick more brings
    // the hints.
    Frame(2000);
    ASSERT_THAT(Texts(), ElementsAre("Pat"));
    const auto& name = dynamic_cast<const Kry2DAnnotationTextRep&>(*ShownUnder(Overlay()).front().rep);
    // Turns the text's model position back into pixels. The mouse is at (400, 300), so the name
    // starts ten pixels to its right.
    const auto pixel = viewer->GetOverlayViewpoint()->ComputePixelFromModel(name.GetPosition(), viewer->GetViewport());
    EXPECT_NEAR(pixel.DistanceTo({410, 300}), 0.0, 1e-6);

    Frame(1);
    EXPECT_THAT(Texts(), ElementsAre("Pat", "Click to jump to Pat.", "Double click to assign leadership to Pat."));

    // The later of two peers is the hovered one, and the hover goes on.
    const TestPeer sam("host2", "Sam");
    sam.Move(HMD, kPatsHead);
    // No time passes here, so seeing Sam's hints at once shows that a change of peer does not
    // restart the hover time.
    Frame();
    EXPECT_THAT(Texts(), ElementsAre("Sam", "Click to jump to Sam.", "Double click to assign leadership to Sam."));

    MoveAway();
    EXPECT_THAT(Texts(), IsEmpty());
    // With Pat leading, this site has no leadership to give away, so the hint about the double
    // click is missing below.
    site->LeaderSession("host1");
    MoveOntoPat();
    EXPECT_THAT(Texts(), ElementsAre("Sam"));
    // Moving away has ended the earlier hover, so the full wait is due again before a hint
    // appears.
    Frame(2001);
    EXPECT_THAT(Texts(), ElementsAre("Sam", "Click to jump to Sam."));
}

TEST_F(AvatarSelectMouse, HoversWhatIsPickedNearAHeadButNeverEmptySpace) {
    pat.Move(HMD, PoseAt(0, 0, 150) * UprightRoom());
    Frame();
    MoveAway();
    EXPECT_THAT(Texts(), IsEmpty());

    // The box face at y = -120 is about 192 from the head's origin at (0, 0, 150), from the root
    // of 120² + 150². The box added later puts a face at y = -140 in front of it, about 205 away,
    // which is too far to count as Pat.
    AddBox(viewer.Scene(), {-10, -120, -10}, {10, -100, 10});
    MoveOntoPat();
    EXPECT_THAT(Texts(), ElementsAre("Pat"));
    AddBox(viewer.Scene(), {-10, -140, -10}, {10, -130, 10});
    MoveOntoPat();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(AvatarSelectMouse, ALeftClickMovesTheCameraToTheHeadAfterAShortWait) {
    // The head is turned so that the test can tell a jump that copies the position from one that
    // copies the whole pose.
    pat.Move(HMD, kPatsHead * KryMathTransformation::Rotation(0.2, kAxisY));
    Click(KryMouseButton::Right);
    // Outlasts the wait of a left click, so a jump caused by the right button would show up in the
    // first check below.
    Frame(201);
    Click();
    Frame(200);
    EXPECT_FALSE(CameraHasMoved());
    Frame(1);
    // The camera keeps its own rotation and takes over just the head's position.
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), KryMathTransformation(firstCamera.GetMatrix(), {0, 500, 0})));
    EXPECT_TRUE(avatar->Leader());
}

TEST_F(AvatarSelectMouse, ADoubleClickOnlyHandsOverTheLeadershipAndOnlyOnce) {
    Click();
    viewer.Mouse().DoubleClick();
    // The leadership passes well within the 200 ticks that a single click waits. The 500 ticks
    // that follow would let the first click's jump happen if the double click had not cancelled
    // it.
    Frame(100);
    EXPECT_TRUE(pat.Leader());
    // A second request would be reported, as this site no longer leads.
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());

    const ExpectedChecks checks{"sessionServer->VRCollabMode() == QO_VRCOLLAB_ON_PUB"};
    viewer.Mouse().DoubleClick();
    Frame();
}

TEST_F(AvatarSelectMouse, APendingClickEndsWithTheHoverTheHeadPoseOrTheActivation) {
    Click();
    // Leaving and returning takes no time, so the click is dropped by the end of the hover and not
    // by its wait.
    MoveAway();
    MoveOntoPat();
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());

    // Also when the button stays down all the while.
    viewer.Mouse().Press();
    Frame();
    MoveAway();
    MoveOntoPat();
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());

    Click();
    // One frame without a local head pose is enough to drop the click, even though the pose is
    // back before the wait is over.
    avatar.Lose(HMD);
    Frame();
    avatar.Move(HMD, PoseAt(0, 1700, 0));
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());

    viewer.Mouse().Press();
    Frame();
    behaviour->Deactivate();
    // The release comes while the behaviour is inactive. The press from before must not complete a
    // click after the next activation.
    viewer.Mouse().Release();
    behaviour->Activate();
    Frame(500);
    // A second long frame, in case a leftover press were noticed in the first one and started its
    // wait there.
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());
}

TEST_F(AvatarSelectMouse, APeerWithAbsurdPosesSpoilsNeitherThePickNorTheProjection) {
    const TestPeer sam("host2", "Sam");
    // Squaring 1e308 overflows a double, and a scaling of 0 cannot be inverted, so these poses
    // would upset bounds, picking or clipping planes if they were taken into account.
    for (const KryMathTransformation& pose :
         {PoseAt(1e308, -1e308, 1e308), KryMathTransformation::Scaling(1e308), PoseAt(1e15, 0, 0),
          PoseAt(900, 0, 0) * KryMathTransformation::Scaling(0.0)}) {
        sam.Move(HMD, pose);
        sam.Move(QoAvatar::HandRight, pose);
        sam.engine->SetLaser(QoAvatar::HandRight, pose);
        sam.Publish();
        // Leaving and returning makes the behaviour pick afresh for this pose instead of keeping
        // the earlier hover.
        MoveAway();
        MoveOntoPat();
        viewer->Draw();
        EXPECT_THAT(Texts(), ElementsAre("Pat")) << pose.GetVector().x;
        EXPECT_LT(viewer.renderer.View().ToClip(kPatsHead.GetOrigin()).DistanceTo({0, 0}), 1e-6);
        EXPECT_FALSE(viewer.renderer.View().reps.empty());
    }
}

TEST_F(AvatarSelectMouse, FadesThenHidesAPeerThatComesClose) {
    const auto peer = peers->Avatars().at(0);
    const auto standAt = [&](double iDistance) {
        // The distance counts from the centre of the head's bounding sphere, which need not be the
        // origin of its pose.
        const KryMathPoint place = peer->BoundingSphere(HMD)->GetCenter() + kAxisX * iDistance;
        avatar.Move(HMD, KryMathTransformation::Translation(place.AsVector()));
        Frame();
        // The behaviour steps after the peers, so a second frame lets the peers step once more on
        // what it has decided.
        Frame();
    };
    standAt(249);
    EXPECT_FALSE(peer->Display());
    EXPECT_THAT(Texts(), IsEmpty());

    // The values fit a linear ramp from 250 to 1000: at 625 it is (625 - 250) / 750 = 0.5, and 0.5
    // * 255 = 127.5 is cut to 127. Beyond 1000 the head is opaque.
    for (const auto& [distance, alpha] : {std::pair{625.0, 127}, {1001.0, 255}}) {
        standAt(distance);
        EXPECT_TRUE(peer->Display());
        EXPECT_EQ(peer->RenderRep()->TrackedObject(HMD)->Alpha(), alpha);
    }
}

TEST_F(AvatarSelectMouse, LeavesNothingInTheViewerWhenDeactivatedOrReleased) {
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    Click();
    Frame(500);
    EXPECT_FALSE(CameraHasMoved());
    EXPECT_EQ(Overlay().GetChildCount(), 0);
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);

    behaviour->Activate();
    MoveOntoPat();
    EXPECT_THAT(Texts(), ElementsAre("Pat"));
    // Released while still active, the behaviour has to take its texts and its event listener out
    // of the viewer by itself.
    behaviour.Reset();
    EXPECT_EQ(Overlay().GetChildCount(), 0);
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);
}

TEST_F(AvatarSelectMouse, TakesOnlyALocalAvatarAndLetsASecondReplaceTheFirst) {
    TestAvatar second;
    second.Move(HMD, kPatsHead);
    // One failed check for each registration below, in order. The third merely reports that an
    // avatar was registered already, and the new one is accepted all the same.
    const ExpectedChecks checks{"iAvatar.Get()", "iAvatar->HostId()==\"\"", "!(m_localAvatar.Lock().Get())"};
    EXPECT_FALSE(behaviour->RegisterAvatar(nullptr));
    EXPECT_FALSE(behaviour->RegisterAvatar(peers->Avatars().at(0)));
    EXPECT_TRUE(behaviour->RegisterAvatar(second.model));
    Frame();
    // The second avatar's head is where Pat's is, so Pat being hidden proves that distances are
    // now measured from the second avatar.
    EXPECT_FALSE(peers->Avatars().at(0)->Display());
}

} // namespace
