/*
 * Checks the master scenario, which shares a desktop viewer with remote peers: what it draws, what
 * peers see of it, and how it starts and ends. The fixture's Start chooses the ambiance mode,
 * activates the scenario and runs two frames; simulated peers and mouse input then act on it
 * between further frames. However the scenario ends, by Deactivate, by its last release or with
 * its manager, ExpectThePlainDesktop describes the state that the viewer and the global settings
 * must return to.
 */
#include "scenarios/master/QoSUIScenarioMaster.h"

#include "avatars/QoRemoteAvatarContainer.h"
#include "platform/devcore/avatar/QoAvatarRenderRep.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/visbase/VisGlobalSettings.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/Streams.h"
#include "support/TestAvatar.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A desktop that looks at a cube of 400 from (0, -3000, 0).
class Master : public testing::Test {
protected:
    Master() { viewer.Viewpoint().SetEyePosition({0, -3000, 0}); }

    void Start(bool iAmbiance) const {
        // The mode is set before the activation, so the scenario starts in it rather than
        // switching later.
        QoISUIScenarioMaster_var(master)->Set3DAmbianceMode(iAmbiance);
        EXPECT_EQ(master->Activate(viewer.Get()), S_OK);
        Frames(2);
    }

    void Frames(int iCount) const {
        for (int frame = 0; frame < iCount; ++frame)
            EXPECT_EQ(viewer->RunFrame(16), S_OK);
    }

    // Covers global state as well as the viewer: highlighting, the session server and the
    // scheduler are shared by the process, so anything left behind would leak into the next test.
    void ExpectThePlainDesktop() const {
        EXPECT_THAT(viewer.Scene().GetChildren(), ElementsAre(model));
        EXPECT_TRUE(KryGetHighlightActivation());
        EXPECT_TRUE(viewer->IsAxisShown());
        EXPECT_EQ(viewer->GetDefaultBackgroundIndicator()->GetMultiSelBehavior(), 1);
        EXPECT_EQ(viewer->GetEventListenerCount(), 0);
        EXPECT_FALSE(QoSessionServer::FindInstance());
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }

    // The order of these members matters: the cube needs the viewer's scene, and members are
    // destroyed in reverse, so the fixture lets go of the master before the viewer goes.
    TestViewer viewer;
    Kry3DRep* const model = AddCube(viewer.Scene(), {}, 400);
    QoUnknownPtr<QoSUIScenarioMaster> master = MakeRegistered<QoSUIScenarioMaster>();
};

TEST_F(Master, DrawsAPeerForAsLongAsItsSessionLasts) {
    Start(false);
    EXPECT_THAT(BehaviourClassesOf(*master),
                ElementsAre("QoAvatarSelectMouseBehaviour", "QoSUIMasterRenderModelBehaviour"));
    EXPECT_TRUE(SiteDeclares("AvatarEngine"));
    EXPECT_FALSE(SiteDeclares("ModelTurntable"));
    EXPECT_TRUE(KryGetHighlightActivation());
    EXPECT_EQ(viewer->GetDefaultBackgroundIndicator()->GetMultiSelBehavior(), 0);
    {
        // Pat's session lasts as long as this block. The next frame after it has to draw the model
        // alone again.
        const TestPeer pat("host1", "Pat");
        pat.Move(QoAvatar::HMD, PoseAt(500, 0, 0));
        Frames(1);
        EXPECT_GT(viewer.renderer.View().reps.size(), 1U);
    }
    Frames(1);
    EXPECT_THAT(viewer.renderer.View().reps, ElementsAre(model));

    EXPECT_EQ(master->Deactivate(), S_OK);
    ExpectThePlainDesktop();
}

TEST_F(Master, HandsTheLeadToADoubleClickedPeerInEveryActivation) {
    // The second round shows that a deactivation leaves nothing behind that keeps the selection
    // from working again.
    for (int activation = 0; activation < 2; ++activation) {
        Start(false);
        const TestPeer pat("host1", "Pat");
        // Pat stands at y -1000, between the eye at y -3000 and the cube at the origin, so the
        // pointer meets Pat before the model.
        pat.Move(QoAvatar::HMD, PoseAt(0, -1000, 0) * UprightRoom());
        Frames(1);
        viewer.MoveMouse(400, 300);
        // This frame lets the pointer's new position take effect, which shows Pat's name. The
        // double click then falls on a peer already pointed at.
        Frames(1);
        EXPECT_THAT(viewer.renderer.View().overlayTexts, ElementsAre("Pat"));
        EXPECT_FALSE(pat.Leader());
        viewer.Mouse().DoubleClick();
        Frames(1);
        EXPECT_TRUE(pat.Leader());
        master->Deactivate();
    }
}

TEST_F(Master, ShowsThePeersItsCameraAndWhereItDrags) {
    Start(true);
    viewer.MoveMouse(400, 300);
    // A press followed by a move of one pixel is enough to count as dragging, which the laser at
    // the end depends on.
    viewer.Mouse().Press();
    viewer.MoveMouse(401, 300);
    Frames(2);

    const TestPeer pat("host1", "Pat");
    // From here on Pat's site is the current one, so the container made next collects the avatars
    // that Pat sees. His site steps first to take in what the master sent, and the container steps
    // after it to build avatars from that.
    const QoSessionServer::Scope atPats(pat.site);
    const auto others = QoRemoteAvatarContainer::Create(QoRenderTargetBundle::Create());
    pat.site->Step();
    others->Step();
    ASSERT_EQ(others->Avatars().size(), 1U);
    const QoTrackedObjectRenderRep* const head = others->Avatars().front()->RenderRep()->TrackedObject(QoAvatar::HMD);
    ASSERT_TRUE(head);
    EXPECT_TRUE(IsNear(head->Pose().GetOrigin(), viewer.Viewpoint().GetEyePosition(), 1e-2));
    EXPECT_TRUE(head->Laser());
}

TEST_F(Master, SharesATurntableInAmbianceModeAndHighlightsAgainAfterwards) {
    Start(true);
    EXPECT_THAT(BehaviourClassesOf(*master),
                ElementsAre("QoAvatarSelectMouseBehaviour", "QoSUIMasterRenderModelBehaviour",
                            "QoSUISelectExamineMouseBehaviour"));
    EXPECT_TRUE(SiteDeclares("ModelTurntable"));
    EXPECT_FALSE(KryGetHighlightActivation());
    EXPECT_TRUE(viewer.renderer.View().Shows(model));
    EXPECT_GT(viewer.renderer.View().reps.size(), 1U);

    // Switched while active: the turntable has to leave the session after the next frames, without
    // a restart.
    master->Set3DAmbianceMode(false);
    Frames(2);
    EXPECT_FALSE(SiteDeclares("ModelTurntable"));
    master->Deactivate();
    ExpectThePlainDesktop();
}

TEST_F(Master, AnnouncesEachChangeOnceEvenToAListenerThatDeactivatesIt) {
    std::vector<QoScenarioEvtArgs::QoScenarioChange> changes;
    // Calls Deactivate from within the Deactivated announcement. If that nested call announced
    // again, the listener would be called without end.
    const auto listener = [&](const QoScenarioEvtArgs& iArgs) {
        changes.push_back(iArgs.GetChange());
        if (iArgs.GetChange() == QoScenarioEvtArgs::Deactivated)
            master->Deactivate();
    };
    master->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                    qoFunctionHandler<QoScenarioEvtArgs>(listener).Get());
    // Deactivating an idle scenario and activating an active one both succeed without an
    // announcement. Destroying the viewer gives the one Deactivated, so two changes are recorded
    // in all.
    EXPECT_EQ(master->Deactivate(), S_OK);
    Start(true);
    EXPECT_EQ(master->Activate(viewer.Get()), S_OK);
    viewer.Destroy();
    EXPECT_THAT(changes, ElementsAre(QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated));

    const ExpectedChecks checks{"iViewer", "iViewer->HasWindow()"};
    EXPECT_EQ(master->Activate(nullptr), E_FAIL);
    EXPECT_EQ(master->Activate(DestroyedViewer().Get()), E_FAIL);
}

TEST_F(Master, StartsAgainOnlyOnceItHasGivenTheViewerBack) {
    Start(true);
    // Runs during Deactivate, while the scenario still holds its viewer, so the nested activation
    // fails on that check. It is added after Start, and so does not hear the first activation.
    const auto restart = [this] { EXPECT_EQ(master->Activate(viewer.Get()), E_FAIL); };
    master->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(), qoFunctionHandler(restart).Get());
    const ExpectedChecks checks{"!_pVuzViewer"};
    EXPECT_EQ(master->Deactivate(), S_OK);
    EXPECT_FALSE(master->IsActive());
    ExpectThePlainDesktop();
}

TEST_F(Master, AListenerMayLetGoOfItAsItEnds) {
    Start(true);
    // Takes away the manager's reference, so that the reset in the listener lets go of the last
    // one in the middle of Deactivate. The scenario has to last until that call has returned.
    QoSUIManager::GetInstance()->UnregisterAllScenario();
    master->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                    qoFunctionHandler([this] { master.Reset(); }).Get());
    EXPECT_EQ(master->Deactivate(), S_OK);
    ExpectThePlainDesktop();
}

TEST_F(Master, GivesTheModelBackWhenItIsReleasedOrDiesWithTheManager) {
    Start(true);
    QoSUIManager::GetInstance()->UnregisterAllScenario();
    master.Reset();
    ExpectThePlainDesktop();

    master = MakeRegistered<QoSUIScenarioMaster>();
    Start(true);
    // This time the manager still holds the scenario, so the reset does not end it. Collecting the
    // singletons destroys the manager, and the scenario with it.
    master.Reset();
    QoSingletonGarbageCollector::Collect();
    ExpectThePlainDesktop();
}

} // namespace
