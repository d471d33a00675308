/*
 * Puts the scenario manager through registration, activation, frames, lookup, event relay and
 * teardown, with test scenarios that write their calls to a shared log. Most tests get a scenario
 * from Running, which registers and activates it and then empties the log, so that expectations
 * see just what the test itself triggers. A frame is run either by stepping the scheduler or by
 * calling RunTask directly. The manager and the creator hooks are process-wide, so the creation
 * fixture puts the hooks back when it ends, and a test that collects the manager does so after its
 * last use of it.
 */
#include "core/QoSUIManager.h"

#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIFactory.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "core/QoSUIScenarioConfigurationRegister.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Bears the class name by which the manager tells the scenarios whose changes it relays.
class QoSUIScenarioMultipipe final : public TestScenario {
    // IsA answers this name, which the relay test reads back from the sender of an event.
    QO_DECLARE_CLASS(QoSUIScenarioMultipipe, TestScenario)
};

class Manager : public testing::Test {
protected:
    template <class Scenario = TestScenario>
    QoUnknownPtr<Scenario> Running(const char* iName) {
        auto scenario = qoMake<Scenario>(iName, &log);
        scenario->Register();
        scenario->Activate(nullptr);
        // Activation writes to the log, so clearing must come after it. The whole log is emptied,
        // entries of earlier scenarios included.
        log.clear();
        // A caller may drop this reference: the manager keeps a registered scenario alive, and
        // several tests rely on it being the only owner left.
        return scenario;
    }

    // Bound once, when the fixture is built. After the singleton is collected or deleted this
    // reference dangles and must not be used again.
    QoSUIManager& manager = *QoSUIManager::GetInstance();
    CallLog log;
};

// The scenarios are registered as first, idle, second but activated in the opposite order, so the
// expected log proves that a frame follows the order of registration. The idle one is registered
// and never activated, and gets neither call.
TEST_F(Manager, UpdatesEveryModelBeforeAnyDirectorInASchedulerFrame) {
    const auto factory = KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory");
    void* singleton = nullptr;
    // The factory hands the manager out as a void pointer, so the cast below must name the very
    // type that was stored in it.
    ASSERT_EQ(factory->GetSingleton(4, &singleton), S_OK);
    const auto first = qoMake<TestScenario>("first", &log);
    const auto idle = qoMake<TestScenario>("idle", &log);
    const auto second = qoMake<TestScenario>("second", &log);
    for (const auto& scenario : {first, idle, second})
        ASSERT_EQ(static_cast<QoISUIManager*>(singleton)->RegisterScenario(scenario), S_OK);
    second->Activate(nullptr);
    first->Activate(nullptr);
    log.clear();

    // One step makes two passes over the active scenarios: both models are updated before the
    // first director is called.
    QoScheduler::GetInstance()->Step(11);

    EXPECT_THAT(
        log, ElementsAre("first.UpdateSUIModel", "second.UpdateSUIModel", "first.CallDirector", "second.CallDirector"));
}

// With no scenario at all the answer is S_OK. With two, a later S_OK hides the earlier E_FAIL,
// because the result of each director replaces the one before.
TEST_F(Manager, AnswersTheResultOfTheLastActiveDirector) {
    EXPECT_EQ(manager.RunTask(), S_OK);
    const auto failing = Running("failing");
    const auto last = Running("last");
    failing->directorResult = E_FAIL;
    EXPECT_EQ(manager.RunTask(), S_OK);

    // Activity is checked again before each director. Here the first director stops the second
    // scenario in mid-frame, so no second call follows and E_FAIL stays as the last result.
    failing->onDirector = [&] { last->Deactivate(); };
    EXPECT_EQ(manager.RunTask(), E_FAIL);
    EXPECT_EQ(log.back(), "last.Deactivate");
}

TEST_F(Manager, SurvivesAScenarioThatUnregistersItselfInAFrame) {
    // A weak pointer leaves the manager as the only owner, so the scenario's end can be observed
    // after the frame.
    const QoWeakPtr<TestScenario> leaving = Running("leaving");
    Running("staying");
    // The handler captures the weak pointer by reference. A strong one stored inside the scenario
    // would keep the scenario alive through itself.
    leaving.Get()->onDirector = [&] {
        QoISUIScenario_var handle = leaving.Get();
        manager.UnregisterScenario(handle);
    };

    // The frame in which a scenario removes itself answers E_UNEXPECTED, and the scenario is gone
    // once it is over. The next frame, with just the staying one, answers S_OK again.
    EXPECT_EQ(manager.RunTask(), E_UNEXPECTED);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(manager.RunTask(), S_OK);
}

TEST_F(Manager, FindsScenariosByIndexAndByInterfaceInTheOrderOfRegistration) {
    const auto plain = Running("plain");
    EXPECT_FALSE(manager.IsScenarioRegistered(QoISUIScenarioMultipipe::kIID));
    const auto first = Running<TestMultipipeScenario>("first");
    Running<TestMultipipeScenario>("second");
    // Storing a scenario that is already registered answers S_FALSE and adds no second entry,
    // which is why the count below is 3 and not 4.
    EXPECT_EQ(manager.StoreScenario(plain.Get()), S_FALSE);

    unsigned int count = 0;
    EXPECT_EQ(manager.GetScenarioCount(count), S_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_TRUE(plain->IsEqual(manager.GetScenario(0).Get()));
    EXPECT_TRUE(manager.IsScenarioRegistered(QoISUIScenarioMultipipe::kIID));
    // Two registered scenarios support this interface, and the one registered earlier is found.
    EXPECT_TRUE(first->IsEqual(manager.FindScenarioByIID(QoISUIScenarioMultipipe::kIID).Get()));

    // Output arguments must be empty on entry. The count still holds 3 from the call above, so it
    // is refused, as is the filled pointer passed to GetScenario below.
    EXPECT_EQ(manager.GetScenarioCount(count), E_INVALIDARG);
    // Indices start at 0, so 3 is the first one past the end of three scenarios.
    EXPECT_FALSE(manager.GetScenario(3));
    QoISUIScenario* taken = QoISUIScenario_var(first).Get();
    EXPECT_EQ(manager.GetScenario(0, taken), E_INVALIDARG);
}

// A thing held by a scenario leads to that scenario, whichever order is asked for. When a device
// or viewer has no holder, or nothing is named, the order decides among the registered scenarios
// of the wanted kind; an entity whose model has no holder finds nothing instead. Registration runs
// wall, cave, hmd, and wall is not a multipipe. So the first and last of any kind are wall and
// hmd, and the first and last multipipe are cave and hmd.
TEST_F(Manager, FindsTheScenarioThatHoldsAThingAndTheFirstOrLastOfAKindForAThingThatNamesNone) {
    const TestRoom room;
    const TestRoom strayRoom;
    const TestViewer headsets;
    const TestViewer walls;
    const TestViewer idle;
    const TestDevice headset = ReadyHeadset();
    const TestDevice wand = ReadyVRPNTracker();
    const TestDevice stray = ReadyGamepad();
    const auto wall = Running("wall");
    wall->SetVuzViewer(walls.Get());
    wall->m_devices = {wand.handle};
    const auto cave = Running<TestMultipipeScenario>("cave");
    const auto hmd = Running<TestMultipipeScenario>("hmd");
    hmd->_pSUIInteractionContext = room.ic;
    hmd->SetVuzViewer(headsets.Get());
    hmd->m_devices = {headset.handle};
    // A colleague's headset, which its host steps in its site's scope and does not register, one that is starting in
    // its viewer, and one that has ended.
    const TestViewer startingViewer;
    const TestDevice startingHeadset = ReadyHeadset();
    // Neither registered nor activated: it has just a viewer and a device, and that is enough for
    // a lookup by its device to find it.
    const auto starting = qoMake<TestMultipipeScenario>("starting");
    starting->SetVuzViewer(startingViewer.Get());
    starting->m_devices = {startingHeadset.handle};
    const TestRoom colleaguesRoom;
    const TestViewer colleagues;
    const TestDevice colleaguesHeadset = ReadyHeadset();
    const auto colleague = qoMake<TestMultipipeScenario>("colleague");
    const auto ended = qoMake<TestMultipipeScenario>("ended");
    for (const auto& unregistered : {colleague, ended}) {
        // Activating an unregistered scenario outside the scope of a site raises a check, so the
        // scope must still be open when Activate is called below.
        const QoSessionServer::Scope atSite(QoSessionServer::CreateSite("colleague", "Colleague"));
        unregistered->_pSUIInteractionContext = colleaguesRoom.ic;
        unregistered->m_devices = {colleaguesHeadset.handle};
        unregistered->Activate(colleagues.Get());
    }
    // Both scenarios were activated with the same room, device and viewer. This one is stopped,
    // loses its viewer and gets a room and device of its own, so the last two rows of the table
    // can concern no other scenario.
    ended->Deactivate();
    ended->SetVuzViewer(nullptr);
    const TestRoom endedRoom;
    const TestDevice endedHeadset = ReadyHeadset();
    ended->_pSUIInteractionContext = endedRoom.ic;
    ended->m_devices = {endedHeadset.handle};

    const GUID* const multipipe = &QoISUIScenarioMultipipe::kIID;
    const struct {
        const char* thing;
        // Each row names at most one thing and leaves the other members at their defaults. A null
        // kind accepts scenarios of any kind.
        QoSUIHeldThing known;
        const GUID* kind;
        QoSUIScenario* inFirstOrder;
        QoSUIScenario* inLastOrder;
    } cases[] = {
        {"an entity", {.model = room.ic.Get()}, nullptr, hmd.Get(), hmd.Get()},
        {"an entity of a model that none holds", {.model = strayRoom.ic.Get()}, nullptr, nullptr, nullptr},
        {"a widget", {.viewer = headsets.Get()}, multipipe, hmd.Get(), hmd.Get()},
        {"a widget in a viewer of another kind", {.viewer = walls.Get()}, multipipe, nullptr, nullptr},
        {"a call about a viewer of any kind", {.viewer = walls.Get()}, nullptr, wall.Get(), wall.Get()},
        {"a widget in a viewer where none runs", {.viewer = idle.Get()}, multipipe, cave.Get(), hmd.Get()},
        {"a device", {.device = headset.handle.Get()}, multipipe, hmd.Get(), hmd.Get()},
        {"a device that none reads", {.device = stray.handle.Get()}, nullptr, wall.Get(), hmd.Get()},
        {"nothing", {}, multipipe, cave.Get(), hmd.Get()},
        {"nothing, of any kind", {}, nullptr, wall.Get(), hmd.Get()},
        {"an entity of a colleague's", {.model = colleaguesRoom.ic.Get()}, nullptr, colleague.Get(), colleague.Get()},
        {"a widget of a colleague's", {.viewer = colleagues.Get()}, multipipe, colleague.Get(), colleague.Get()},
        {"a device of a colleague's",
         {.device = colleaguesHeadset.handle.Get()},
         multipipe,
         colleague.Get(),
         colleague.Get()},
        {"a device of a colleague's that is starting",
         {.device = startingHeadset.handle.Get()},
         multipipe,
         starting.Get(),
         starting.Get()},
        {"an entity of an unregistered one that ended", {.model = endedRoom.ic.Get()}, nullptr, nullptr, nullptr},
        {"a device of an unregistered one that ended",
         {.device = endedHeadset.handle.Get()},
         nullptr,
         wall.Get(),
         hmd.Get()},
    };
    for (const auto& [thing, known, kind, inFirstOrder, inLastOrder] : cases) {
        // Names the row in a failure message, since all rows share the same two expectations.
        SCOPED_TRACE(thing);
        EXPECT_EQ(manager.FindScenarioHolding(known, QoSUIUnheldOrder::FirstRegistered, kind), inFirstOrder);
        EXPECT_EQ(manager.FindScenarioHolding(known, QoSUIUnheldOrder::LastRegistered, kind), inLastOrder);
    }

    // Of two that a viewer keeps, the one that runs.
    cave->SetVuzViewer(headsets.Get());
    // Cave was registered before hmd and now shares its viewer, so order alone would choose cave.
    // Being stopped, it loses to hmd even when the first registered is asked for.
    cave->Deactivate();
    EXPECT_EQ(manager.FindScenarioHolding({.viewer = headsets.Get()}, QoSUIUnheldOrder::FirstRegistered, multipipe),
              hmd.Get());
}

// The code depends on the entry point: a null scenario gives E_FAIL from RegisterScenario but
// E_INVALIDARG from UnregisterScenario and StoreScenario. A valid scenario that was never
// registered gives E_FAIL when it is unregistered.
TEST_F(Manager, RefusesNullAndUnknownScenarios) {
    const ExpectedChecks checks{"iScenario", "ihSUIScenario"};
    QoISUIScenario_var handle;
    EXPECT_EQ(manager.RegisterScenario(handle), E_FAIL);
    EXPECT_EQ(manager.UnregisterScenario(handle), E_INVALIDARG);
    EXPECT_EQ(manager.StoreScenario(nullptr), E_INVALIDARG);
    handle = qoMake<TestScenario>();
    EXPECT_EQ(manager.UnregisterScenario(handle), E_FAIL);
}

TEST_F(Manager, RelaysOnlyTheChangesOfRegisteredMultipipeScenarios) {
    const auto multipipe = qoMake<QoSUIScenarioMultipipe>();
    const auto other = qoMake<TestScenario>();
    const auto noteAs = [&](const std::string& iName) {
        // The name is captured by copy because the handler outlives this call, while the log
        // belongs to the fixture and can be captured by reference.
        return qoFunctionHandler<QoScenarioEvtArgs>([&, iName](KryBaseUnknown* iSender, QoScenarioEvtArgs* iArgs) {
            log.push_back(iName + " " + iSender->IsA() + " " + std::to_string(iArgs->GetChange()));
        });
    };
    const auto listener = noteAs("relayed");
    manager.AddScenarioListener(QoISUIBehaviour::kIID, listener.Get());
    for (TestScenario* scenario : {static_cast<TestScenario*>(multipipe.Get()), other.Get()}) {
        // The scenario's own handler is added before registration, so its entry comes ahead of the
        // relayed one in the expected log.
        scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(), noteAs("own").Get());
        scenario->Register();
        // This stores the scenario a second time, after Register. The single relayed entry below
        // shows that the relay is not attached twice.
        manager.StoreScenario(scenario);
        scenario->Activate(nullptr);
    }
    EXPECT_THAT(log,
                ElementsAre("own QoSUIScenarioMultipipe 0", "relayed QoSUIScenarioMultipipe 0", "own TestScenario 0"));

    QoISUIScenario_var handle = multipipe;
    EXPECT_EQ(manager.UnregisterScenario(handle), S_OK);
    // Unregistering does not stop a scenario. It stays active, so the Deactivate below is a real
    // change, logged as 1, and the manager no longer relays it.
    EXPECT_TRUE(multipipe->IsActive());
    log.clear();
    multipipe->Deactivate();
    multipipe->Register();
    // The listener was added under a different interface. No relayed entry follows even though the
    // scenario is registered again, so removal works without the same identifier.
    manager.RemoveScenarioListener(QoISUIScenario::kIID, listener.Get());
    multipipe->Activate(nullptr);
    EXPECT_THAT(log, ElementsAre("own QoSUIScenarioMultipipe 1", "own QoSUIScenarioMultipipe 0"));
}

// A handler that outlived its registration would show as a leak in the sanitized build.
TEST_F(Manager, LetsGoOfScenariosWhenUnregisteredAndAtItsEnd) {
    const QoWeakPtr<TestScenario> unregistered = Running("unregistered");
    EXPECT_TRUE(unregistered);
    EXPECT_EQ(manager.UnregisterAllScenario(), S_OK);
    EXPECT_FALSE(unregistered);

    const QoWeakPtr<TestScenario> kept = Running("kept");
    // Running emptied the log just before, so the last expectation covers what collection does to
    // the kept scenario: it is released without a Deactivate call.
    QoSingletonGarbageCollector::Collect();
    EXPECT_FALSE(kept);
    EXPECT_THAT(log, IsEmpty());
}

/// Stands where the configuration and scenario layers register their creators.
class ManagerCreation : public Manager {
protected:
    // Puts back the hooks that were in place before the fixture. The recorded name is static and
    // would otherwise carry over into the next test.
    ~ManagerCreation() override {
        QoSUIFactory::RegisterScenarioCreators(m_scenarioCreators);
        QoSUIManager::SetFileConfigurationCreator(m_configurationCreator);
        fileRead = {};
    }

    // Answers nothing without a configuration, so a scenario that comes back proves that the
    // manager made the configuration first and passed it on.
    static QoUnknownPtr<QoSUIScenario> CreateScenario(const GUID& iIID,
                                                      const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration) {
        if (iIID != QoISUIScenarioMultipipe::kIID || !iConfiguration)
            return {};
        return qoMake<TestMultipipeScenario>();
    }

    static QoUnknownPtr<QoSUIScenarioConfiguration> CreateConfiguration(const QoDictionary& iSettings) {
        fileRead = iSettings.Get<KryUnicodeString>(QoSUICaveScenarioKey::FILENAME);
        return QoSUIScenarioConfiguration::Create();
    }

    // Static because the creators are plain functions with no fixture object to write to.
    static inline KryUnicodeString fileRead;

private:
    // The setter returns the creators it replaces, so one initializer both installs the test's own
    // and saves the earlier ones for the destructor.
    QoSUIFactory::ScenarioCreators m_scenarioCreators =
        QoSUIFactory::RegisterScenarioCreators({nullptr, &CreateScenario});
    QoSUIManager::FileConfigurationCreator m_configurationCreator =
        QoSUIManager::SetFileConfigurationCreator(&CreateConfiguration);
};

TEST_F(ManagerCreation, CreatesAndRegistersTheKindThatAnInterfaceNames) {
    QoISUIScenario_var bare = manager.RegisterScenario(QoISUIScenarioMultipipe::kIID, "");
    ASSERT_TRUE(bare);
    EXPECT_STREQ(bare->IsA(), "QoISUIScenarioMultipipe");
    EXPECT_EQ(fileRead, "");

    EXPECT_TRUE(manager.RegisterScenario(QoISUIScenarioMultipipe::kIID, "cave.xml"));
    EXPECT_EQ(fileRead, "cave.xml");
    // The creator refuses this interface, so nothing is registered and the count stays at the two
    // scenarios made above.
    EXPECT_FALSE(manager.RegisterScenario(QoISUIBehaviour::kIID, ""));
    EXPECT_EQ(manager.GetScenarioCount(), 2U);

    const QoWeakPtr<QoISUIScenario> watched = bare.Get();
    // Two owners have to let go: the manager here and the local handle on the next line.
    manager.UnregisterScenario(bare);
    bare.Reset();
    EXPECT_FALSE(watched);
}

// Numbers 4 and 12 lead to the manager and the error handler. An unknown number such as 8 fails
// and also clears the pointer left by the earlier call.
TEST(Singletons, AreHandedOutByNumberUntilTheCollectorIsDying) {
    const auto factory = KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory");
    void* singleton = nullptr;
    EXPECT_EQ(QoISUIManager::GetManager(), QoSUIManager::GetInstance());
    EXPECT_EQ(factory->GetSingleton(12, &singleton), S_OK);
    EXPECT_EQ(singleton, QoSUIErrorHandler::GetInstance());
    EXPECT_EQ(factory->GetSingleton(8, &singleton), E_FAIL);
    EXPECT_EQ(singleton, nullptr);
    EXPECT_EQ(factory->GetSingleton(4, nullptr), E_INVALIDARG);
    EXPECT_NE(QoSUIScenarioConfigurationRegister::GetInstance(), nullptr);

    // From here on GetInstance answers null instead of building a new object, so callers that run
    // during shutdown must allow for null.
    QoSingletonGarbageCollector::Collect();

    EXPECT_EQ(factory->GetSingleton(4, &singleton), E_FAIL);
    EXPECT_EQ(QoISUIManager::GetManager(), nullptr);
    EXPECT_EQ(QoSUIErrorHandler::GetInstance(), nullptr);
    EXPECT_EQ(QoSUIScenarioConfigurationRegister::GetInstance(), nullptr);
}

// Unlike collection, a plain delete lets the next GetInstance build a fresh manager, and the
// scenario registered with the old one is not carried over.
TEST(Singletons, AreCreatedAnewAfterBeingDeleted) {
    qoMake<TestScenario>()->Register();
    delete QoSUIManager::GetInstance();
    EXPECT_EQ(QoSUIManager::GetInstance()->GetScenarioCount(), 0U);
}

} // namespace
