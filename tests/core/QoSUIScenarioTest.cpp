/*
 * Tests a scenario's life with its viewer and the scheduler, and the parts it hands out through
 * its interface. The fixture's scenario is not registered, so its activation raises a check that
 * ActivateUnregistered expects on behalf of the tests. Activation ties the scheduler to the
 * viewer, and the end of that viewer deactivates the scenario and stops the scheduler. The later
 * tests set the scenario's members directly and read them back through the interface handle.
 */
#include "core/QoSUIScenario.h"

#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/QoSUIScenarioEventSubscriber.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Bears the name of a class that applications are not given.
class QoSUITeleportBehaviour final : public RecordingBehaviour {
    QO_DECLARE_CLASS(QoSUITeleportBehaviour, RecordingBehaviour)
};

const std::string kUnstepped =
    "A scenario was activated that is not registered with the scenario manager, so nothing will step it and it will "
    "not move: register it (QoISUIManager::RegisterScenario) before activating it, or step it yourself within the "
    "QoSessionServer::Scope of its site, as a peer is";

class Scenario : public testing::Test {
protected:
    /// As these tests do, with the scenario that the manager does not know.
    void ActivateUnregistered() {
        // The expectation lasts just for this call, so a check raised later in the test is not
        // covered by it.
        const ExpectedChecks checks{kUnstepped};
        scenario->Activate(viewer.get());
    }

    // Members are destroyed in reverse order. The log and the viewer stand before the scenario, so
    // both are still there when the scenario is released.
    CallLog log;
    KryViewerOwner viewer = KryVuz3DViewer::Create(800, 600);
    QoUnknownPtr<TestScenario> scenario = qoMake<TestScenario>("scenario", &log);
    QoScheduler& scheduler = *QoScheduler::GetInstance();
};

// Destroying the viewer is the only trigger here: the scenario is deactivated once, the scheduler
// stops, and the stored viewer pointer becomes null instead of dangling.
TEST_F(Scenario, EndsWithItsViewer) {
    const QoISUIScenario_var handle = scenario;
    ActivateUnregistered();
    EXPECT_EQ(handle->GetVuzViewer(), viewer.get());
    EXPECT_EQ(scheduler.GetViewer(), viewer.get());

    viewer.reset();

    EXPECT_THAT(log, ElementsAre("scenario.Activate", "scenario.Deactivate"));
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(scheduler.IsRunning());
    EXPECT_EQ(handle->GetVuzViewer(), nullptr);
}

TEST_F(Scenario, MayBeReleasedByWhoeverHearsThatItsViewerEndedIt) {
    ActivateUnregistered();
    // Added after activation, so the first change it hears is the deactivation. It then drops the
    // fixture's reference while the scenario is still notifying, so the notifying code must not
    // depend on that reference.
    scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler([&] { scenario.Reset(); }).Get());
    viewer.reset();
    EXPECT_FALSE(scenario);
    EXPECT_FALSE(scheduler.IsRunning());
}

TEST_F(Scenario, WatchesOnlyItsPresentViewerAndOnlyWhileItLives) {
    auto earlier = KryVuz3DViewer::Create(800, 600);
    scenario->SetVuzViewer(earlier.get());
    // Activating with another viewer replaces the earlier one, whose end must then leave the
    // scenario active.
    ActivateUnregistered();
    earlier.reset();
    EXPECT_TRUE(scenario->IsActive());

    // Releasing an active scenario neither logs a Deactivate nor stops the scheduler. The viewer's
    // later end must not reach the scenario that is gone, so the log keeps its single entry.
    scenario.Reset();
    EXPECT_TRUE(scheduler.IsRunning());
    viewer.reset();
    EXPECT_THAT(log, ElementsAre("scenario.Activate"));
}

TEST_F(Scenario, HearsOfSwapsWhileSubscribed) {
    scenario->SetVuzViewer(viewer.get());
    scenario->m_pEventSubscriber->SubscribeGraphicWindowSwap(viewer->GetSupport());
    viewer->Draw();
    scenario->m_pEventSubscriber->UnsubscribeGraphicWindowSwap(viewer->GetSupport());
    // Drawn after unsubscribing, so of the two draws just the first is logged.
    viewer->Draw();
    scenario->m_pEventSubscriber->OnViewpointModified();
    EXPECT_THAT(log, ElementsAre("scenario.GraphicWindowSwap", "scenario.ViewpointModified"));

    const ExpectedChecks checks{"m_pSUIScenario"};
    // A subscriber without a scenario reports the null through a check and goes no further.
    qoMake<QoSUIScenarioEventSubscriber>(nullptr)->OnViewerDestroyed();
}

// On the timer the scheduler keeps running with no viewer attached and no redraw pending. Going
// back to the viewer attaches it again and requests a redraw.
TEST_F(Scenario, MovesTheSchedulerBetweenTheTimerAndItsViewer) {
    ActivateUnregistered();
    scenario->RestartSchedulerOnTimer();
    EXPECT_TRUE(scheduler.IsRunning());
    EXPECT_EQ(scheduler.GetViewer(), nullptr);
    EXPECT_FALSE(viewer->IsRedrawPending());

    scenario->RestartSchedulerOnViewer();
    EXPECT_EQ(scheduler.GetViewer(), viewer.get());
    EXPECT_TRUE(viewer->IsRedrawPending());
}

TEST_F(Scenario, SaysOnceThatNothingWillStepItUnlessItIsRegisteredOrAPeer) {
    {
        // One text is expected for two activations: the second one of the same scenario stays
        // silent. The registered scenario and the peer below run outside this block because
        // neither should raise the check.
        const ExpectedChecks checks{kUnstepped};
        scenario->Activate(viewer.get());
        scenario->Deactivate();
        scenario->Activate(viewer.get());
    }
    scenario->Deactivate();

    const auto registered = qoMake<TestScenario>();
    registered->Register();
    registered->Activate(viewer.get());
    registered->Deactivate();

    const QoUnknownPtr<QoSessionServer> site = QoSessionServer::CreateSite("peer", "Colleague");
    const auto peer = qoMake<TestScenario>();
    {
        // The scope has to be open during activation. The peer is deactivated after it has closed.
        const QoSessionServer::Scope atSite(site);
        peer->Activate(viewer.get());
    }
    peer->Deactivate();
}

TEST_F(Scenario, ReportsThePartsThatItLacks) {
    const QoISUIScenario_var handle = scenario;
    // The context text stands twice because each of the two context getters raises it. The third
    // text belongs to the mappings.
    const ExpectedChecks checks{"_pSUIInteractionContext", "_pSUIInteractionContext", "m_deviceMappings.Get()"};
    QoISUIInteractionContext_var context;
    EXPECT_EQ(handle->GetInteractionContext(context.Out()), E_UNEXPECTED);
    EXPECT_FALSE(handle->GetInteractionContext());
    QoISUIDeviceMappings_var mappings = qoMake<QoSUIDeviceMappings>();
    handle->GetDeviceMappings(mappings);
    // The handle was filled before the call, and a scenario without mappings leaves it as it was.
    EXPECT_TRUE(mappings);
    EXPECT_FALSE(handle->GetDevice(0));
}

TEST_F(Scenario, HandsOutItsPartsWithReferences) {
    const TestRoom room;
    scenario->_pSUIInteractionContext = room.ic;
    scenario->m_devices = {ReadyHeadset().handle, ReadyGamepad().handle};
    scenario->m_interactions = {qoMake<QoSUIInteractionMode>("laser")};
    scenario->m_deviceMappings = qoMake<QoSUIDeviceMappings>();
    scenario->m_deviceMappings->AddTrackerMapping({"Vive.headTracker", "Head", "Track"});
    // Moves the only reference into the handle, so that resetting the handle below destroys the
    // scenario and the parts must live on by their own references.
    QoISUIScenario_var handle = std::exchange(scenario, nullptr);

    const QoISUIInteractionContext_var context = handle->GetInteractionContext();
    EXPECT_TRUE(room.ic->IsEqual(context.Get()));
    QoISUIInteractionContext* taken = context.Get();
    // The pointer is already filled, and an output argument must be null on entry.
    EXPECT_EQ(handle->GetInteractionContext(taken), E_INVALIDARG);
    EXPECT_EQ(handle->GetDeviceCount(), 2U);
    EXPECT_EQ(handle->GetDevice(1)->GetAlias(), "Gamepad");
    QoISUIDeviceMappings_var mappings;
    KryListPtrQoIDeviceHandle devices;
    KryListPtrQoISUIInteraction interactions;
    handle->GetDeviceMappings(mappings);
    handle->GetListDevices(devices);
    handle->GetListInteractions(interactions);
    handle.Reset();

    EXPECT_EQ(mappings->GetTrackerMappings()[1].target, "Head");
    // The lists count from 1 while GetDevice counts from 0, so devices[2] is the gamepad that
    // GetDevice(1) returned. Entries carry a reference that the receiver owns, and qoAdopt takes
    // it over so that it is released.
    EXPECT_EQ(qoAdopt(devices[1])->GetAlias(), "Vive");
    EXPECT_EQ(qoAdopt(devices[2])->GetAlias(), "Gamepad");
    EXPECT_EQ(qoAdopt(interactions[1])->GetName(), "laser");
}

TEST_F(Scenario, OffersOnlyItsApplicativeBehavioursOwnOnesFirst) {
    // Each list mixes a teleport behaviour with a plain one, in opposite positions, so the result
    // depends on the class and not on the place in the list.
    scenario->m_externalBehaviours = {qoMake<RecordingBehaviour>("external"), qoMake<QoSUITeleportBehaviour>()};
    scenario->m_behaviours = {qoMake<QoSUITeleportBehaviour>(), qoMake<RecordingBehaviour>("own")};
    const QoISUIScenario_var handle = scenario;

    KryListPtrQoISUIBehaviour behaviours;
    handle->GetApplicativeCommandsBehaviours(behaviours);
    ASSERT_EQ(behaviours.Size(), 2);
    EXPECT_EQ(behaviours[1]->GetName(), "own");
    EXPECT_EQ(behaviours[2]->GetName(), "external");

    // Declared outside the loop, so a name that leaves the handle untouched still shows the answer
    // of the first pass. That answer is the external behaviour, although the list above puts the
    // scenario's own one first.
    QoISUIBehaviour_var found;
    for (const char* className : {"RecordingBehaviour", "QoSUITeleportBehaviour", "QoSUIBehaviour", "own"}) {
        handle->GetApplicativeCommandsBehaviour(found, className);
        EXPECT_EQ(found, behaviours[2]) << className;
    }
}

} // namespace
