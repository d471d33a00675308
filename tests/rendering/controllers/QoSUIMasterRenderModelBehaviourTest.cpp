/*
 * Checks the local user's avatar, largely as another member of the session gets to see it. The
 * behaviour steps on the test's own site, fed by the viewer's camera and by pointer events. The
 * peer's site then takes in the changes, and its container shows the avatar that results, so these
 * checks cover the way across as well.
 */
#include "rendering/controllers/QoSUIMasterRenderModelBehaviour.h"

#include "avatars/QoRemoteAvatarContainer.h"
#include "core/QoSUIBehaviourEvents.h"
#include "platform/uitools/KryBexSubscription.h"
#include "support/Geometry.h"
#include "support/TestAvatar.h"
#include "support/Viewer.h"

namespace {

using QoAvatar::HMD;

class MasterRenderModel : public testing::Test {
protected:
    /// Steps the behaviour, and answers its avatar as the peer's site then has it.
    QoUnknownPtr<QoAvatarRenderModel> StepAndSeeFromPeer() const {
        behaviour->Step(0.0);
        // Makes the peer's site the current one until the return. That site steps before the
        // container, which can only show what has already arrived there.
        const QoSessionServer::Scope atPeer(pat.site);
        pat.site->Step();
        seenByPat->Step();
        return seenByPat->Avatars().at(0);
    }

    void Point(const QoPointerRay& iRay) const { behaviour->OnLaserEvent(qoMake<QoPointerEvtArgs>(iRay).Get()); }

    TestViewer viewer;
    QoUnknownPtr<QoSessionServer> site = JoinCollaboration();
    TestPeer pat{"host1", "Pat"};
    QoUnknownPtr<QoRemoteAvatarContainer> seenByPat = QoRemoteAvatarContainer::Create(QoRenderTargetBundle::Create());
    QoUnknownPtr<QoSUIMasterRenderModelBehaviour> behaviour =
        QoSUIMasterRenderModelBehaviour::Create(&viewer.Viewpoint());
};

TEST_F(MasterRenderModel, AnnouncesOneAvatarAtTheFirstActiveStep) {
    std::vector<QoUnknownPtr<QoAvatarRenderModel>> announced;
    const KryBexSubscription subscription(behaviour, QoSUIBehaviourEvents::QoAvatarEvent(),
                                          qoFunctionHandler<QoAvatarEvtArgs>([&](const QoAvatarEvtArgs& iArgs) {
                                              EXPECT_EQ(iArgs.kind, QoAvatarEvtArgs::kCreated);
                                              announced.push_back(iArgs.avatar);
                                          }));
    behaviour->Step(0.0);
    EXPECT_TRUE(announced.empty());

    // The second activation goes on with the avatar of the first, so nothing is announced again.
    for (int activation = 0; activation < 2; ++activation) {
        EXPECT_EQ(behaviour->Activate(), S_OK);
        EXPECT_EQ(behaviour->Activate(), E_FAIL);
        behaviour->Step(0.0);
        EXPECT_EQ(behaviour->Deactivate(), S_OK);
        EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    }
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_TRUE(announced[0]->HostId().IsEmpty());
}

TEST_F(MasterRenderModel, PeersSeeTheHeadOnTheCameraTurnedAboutItsUpAxis) {
    behaviour->Activate();
    EXPECT_TRUE(IsNear(*StepAndSeeFromPeer()->TrackedPose(HMD),
                       KryMathTransformation::Frame({0, -1000, 0}, -kAxisX, kAxisZ, kAxisY)));

    // Looking along x with z up, the head's z axis becomes the sight, its y axis the up direction
    // and its x axis the camera's left.
    viewer.Viewpoint().Set({10, 20, 30}, kAxisX, kAxisZ);
    EXPECT_TRUE(IsNear(*StepAndSeeFromPeer()->TrackedPose(HMD),
                       KryMathTransformation::Frame({10, 20, 30}, kAxisY, kAxisZ, kAxisX)));
}

TEST_F(MasterRenderModel, PeersSeeALaserToWhereThePointerEnds) {
    const auto seenLaser = [&] { return StepAndSeeFromPeer()->RenderRep()->TrackedObject(HMD)->Laser(); };
    const QoPointerRay ray{.origin = {1, 2, 3}, .end = {100, 200, 300}, .shown = true};
    behaviour->Activate();
    // A ray that arrives before the first active step is dropped, not kept for the avatar that
    // this step makes.
    Point(ray);
    EXPECT_FALSE(seenLaser()) << "there was no avatar yet";

    Point(ray);
    const QoLaserRenderRep* const laser = seenLaser();
    ASSERT_TRUE(laser);
    EXPECT_TRUE(IsNear(laser->End(), ray.end));

    // A ray that is not shown takes the laser away at the peer too.
    Point({});
    EXPECT_FALSE(seenLaser());
}

} // namespace
