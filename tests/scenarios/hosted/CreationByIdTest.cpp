/*
 * Checks which kinds of scenario can be made from an interface id, with or without a configuration
 * argument, and how the manager and the viewers treat them afterwards. The first tests call the
 * factory or the manager directly, while the later ones share the viewer, the manager access and
 * the recorded changes of the MultipipeHost fixture. A typical run plugs in simulated devices,
 * creates and registers a scenario, activates it in a viewer, deactivates it and unregisters it.
 * The last two tests begin with a headset scenario that SetUp has already started.
 */
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "core/QoSUIFactory.h"
#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"

#include <functional>
#include <memory>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(CreationById, MakesEachKindOnlyInTheWaysThatItAllows) {
    struct Case {
        GUID iid;
        const char* name;
        HRESULT without;
        // What the three-argument call returns when its configuration is null. The multipipe kind
        // gives E_FAIL in the two-argument form and S_OK here, so a null configuration is not the
        // same as leaving it out.
        HRESULT with;
    };
    const Case cases[] = {
        {QoISUIScenarioWindowPedestal::kIID, "pedestal", S_OK, S_OK},
        {QoISUIScenarioWindowBox::kIID, "box", S_OK, S_OK},
        {QoISUIScenarioMagicWindow::kIID, "magic window", S_OK, S_OK},
        {QoISUIScenarioZSpace::kIID, "zSpace", S_OK, S_OK},
        {QoISUIScenarioMultipipe::kIID, "multipipe", E_FAIL, S_OK},
        {QoISUIScenarioWall::kIID, "wall", E_FAIL, S_OK},
        {QoISUIScenarioMaster::kIID, "master", E_FAIL, S_OK},
        {QoISUIScenarioMotionCapture::kIID, "motion capture", S_OK, E_FAIL},
        {QoISUIScenario::kIID, "no kind", E_FAIL, E_FAIL},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QoUnknownPtr<QoSUIScenario> scenario;
        EXPECT_EQ(QoSUIFactory::CreateScenario(row.iid, scenario.Out()), row.without);
        EXPECT_EQ(scenario && scenario->Supports(row.iid), row.without == S_OK);
        // The same pointer serves both calls. A set out pointer is answered with E_INVALIDARG, as
        // a later test expects, so S_OK in this second call depends on Out() handing over an empty
        // one. Motion capture is made by the first call and refused by the second, and must no
        // longer be held afterwards.
        EXPECT_EQ(QoSUIFactory::CreateScenario(row.iid, nullptr, scenario.Out()), row.with);
        EXPECT_EQ(scenario && scenario->Supports(row.iid), row.with == S_OK);
    }
}

TEST(CreationById, GivesAMagicWindowItsSettings) {
    const QoISUIScenarioMagicWindow_var window =
        QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMagicWindow::kIID, "");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->GetConfigurationParameters());
}

TEST(CreationById, LeavesAnOutPointerThatIsSetAlone) {
    QoUnknownPtr<QoSUIScenario> first;
    QoSUIFactory::CreateScenario(QoISUIScenarioZSpace::kIID, first.Out());
    // A borrowed raw pointer: first still owns the scenario and keeps it alive during both refused
    // calls.
    QoSUIScenario* taken = first.Get();
    EXPECT_EQ(QoSUIFactory::CreateScenario(QoISUIScenarioZSpace::kIID, taken), E_INVALIDARG);
    EXPECT_EQ(QoSUIFactory::CreateScenario(QoISUIScenarioZSpace::kIID, nullptr, taken), E_INVALIDARG);
    EXPECT_EQ(taken, first.Get());
}

using Registration = MultipipeHost;

TEST_F(Registration, TheManagersListenersHearACaveButNotAWallWhileEachTellsItsOwn) {
    const CaveHardware cave;
    QoSimulatedDevice::PlugGamepad();
    // Registers one kind, runs it once and returns what the scenario's own handler heard. What the
    // manager's listeners heard gathers in the fixture's changes instead, so the caller can
    // compare the two.
    const auto changesInOneRunOf = [&](const GUID& iIID, const char* iFile) {
        const QoISUIScenario_var registered = Manager().RegisterScenario(iIID, ExampleFile(iFile));
        EXPECT_TRUE(registered->IsEqual(Manager().FindScenarioByIID(iIID).Get()));
        if (const QoISUIScenarioMultipipeExtension_var multipipe = registered)
            multipipe->SetMode(QoISUIScenarioMultipipe::Mode::Cave);

        std::vector<int> heard;
        const auto handler = qoFunctionHandler<QoScenarioEvtArgs>(
            [&](const QoScenarioEvtArgs& iArgs) { heard.push_back(iArgs.GetChange()); });
        // The handler writes to a local vector by reference, so it must be added and removed
        // within this call. It has to be in place before Activate, or the first event would be
        // missed.
        registered->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(), handler.Get());
        EXPECT_EQ(registered->Activate(viewer.Get()), S_OK);
        EXPECT_EQ(registered->GetDeviceCount(), 2U);
        Run(2);
        EXPECT_EQ(registered->Deactivate(), S_OK);
        registered->RemoveScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(), handler.Get());
        return heard;
    };
    const auto startAndEnd = ElementsAre(QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated);

    // The order matters, since changes is not cleared between the runs: it must still be empty
    // after the wall and then hold just the two events of the CAVE.
    EXPECT_THAT(changesInOneRunOf(QoISUIScenarioWall::kIID, "wall.xml"), startAndEnd);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(changesInOneRunOf(QoISUIScenarioMultipipe::kIID, "cave4.xml"), startAndEnd);
    EXPECT_THAT(changes, startAndEnd);
}

TEST_F(Registration, AWallOrACaveIsRegisteredWithoutAUsableFileButDoesNotStart) {
    const CapturedChecks checks;
    // Four cases: each kind with an empty file name and with the name of an absent file.
    // Registration succeeds in each, and the failure shows only at Activate.
    for (const GUID& iid : {QoISUIScenarioWall::kIID, QoISUIScenarioMultipipe::kIID}) {
        for (const KryUnicodeString& file : {KryUnicodeString(), ExampleFile("absent.xml")}) {
            const QoISUIScenario_var registered = Manager().RegisterScenario(iid, file);
            ASSERT_TRUE(registered);
            EXPECT_EQ(registered->Activate(viewer.Get()), E_FAIL);
            EXPECT_FALSE(registered->IsActive());
        }
    }
    Run();
    EXPECT_FALSE(viewer->IsFullScreen() || viewer->IsMultipipeMode());
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(Registration, MotionCaptureIsRefusedByIdAndTakenOnceTheHostHasCreatedIt) {
    // Registering by id yields nothing and leaves the count at zero, whereas the factory's
    // two-argument call does make this kind. A host therefore creates the object itself and
    // registers that.
    EXPECT_FALSE(Manager().RegisterScenario(QoISUIScenarioMotionCapture::kIID, ""));
    EXPECT_EQ(Manager().GetScenarioCount(), 0U);

    QoUnknownPtr<QoSUIScenario> created;
    QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, created.Out());
    EXPECT_EQ(Manager().RegisterScenario(created), S_OK);
    EXPECT_TRUE(Manager().IsScenarioRegistered(QoISUIScenarioMotionCapture::kIID));
}

TEST_F(Registration, EachKindThatTakesTheViewerGivenRunsInOneAtATime) {
    const auto motionSensor = QoSimulatedDevice::PlugMotionSensor();
    const auto desk = QoSimulatedDevice::PlugVRPN({.service = "Tracker0", .port = 3883});
    const auto suit = QoSimulatedDevice::PlugVRPN({.service = "User0", .port = 3883});
    struct Case {
        GUID iid;
        // Picks the three-argument factory call, which the master kind needs: the two-argument
        // call refuses it with E_FAIL.
        bool withConfiguration;
        // Begins the expected check message, so it must be the name that the scenario reports.
        // Motion capture calls itself QoSUIScenarioMoCap, which cannot be derived from the name of
        // its interface.
        std::string className;
    };
    const Case cases[] = {
        {QoISUIScenarioWindowPedestal::kIID, false, "QoSUIScenarioWindowPedestal"},
        {QoISUIScenarioWindowBox::kIID, false, "QoSUIScenarioWindowBox"},
        {QoISUIScenarioMagicWindow::kIID, false, "QoSUIScenarioMagicWindow"},
        {QoISUIScenarioZSpace::kIID, false, "QoSUIScenarioZSpace"},
        {QoISUIScenarioMaster::kIID, true, "QoSUIScenarioMaster"},
        {QoISUIScenarioMotionCapture::kIID, false, "QoSUIScenarioMoCap"},
    };
    TestViewer other;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.className);
        QoUnknownPtr<QoSUIScenario> created;
        const HRESULT creation = row.withConfiguration ? QoSUIFactory::CreateScenario(row.iid, nullptr, created.Out())
                                                       : QoSUIFactory::CreateScenario(row.iid, created.Out());
        ASSERT_EQ(creation, S_OK);
        ASSERT_EQ(Manager().RegisterScenario(created), S_OK);
        const QoISUIScenario_var scenario = created;
        EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
        EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
        {
            // The inner scope confines the expected message to the one refused call. In the
            // master's round it has to say that QoSUIScenarioMaster is active in another viewer.
            const ExpectedChecks checks{
                row.className + " is active in another viewer: deactivate it before activating it on this one."};
            EXPECT_EQ(scenario->Activate(other.Get()), E_INVALIDARG);
        }
        EXPECT_EQ(scenario->GetVuzViewer(), viewer.Get());
        EXPECT_EQ(scenario->Deactivate(), S_OK);
        EXPECT_EQ(scenario->Activate(other.Get()), S_OK);
        EXPECT_EQ(scenario->Deactivate(), S_OK);
        QoISUIScenario_var registered = scenario;
        Manager().UnregisterScenario(registered);
    }
}

TEST_F(Registration, EachKindButTheMotionCaptureRoomIsQuietWhenItsHostEndsItAfterClosingItsViewer) {
    const CaveHardware cave;
    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    const auto headset = PlugHeadset();
    const auto motionSensor = QoSimulatedDevice::PlugMotionSensor();
    const auto suit = QoSimulatedDevice::PlugVRPN({.service = "User0", .port = 3883});
    const auto byId = [](const GUID& iIID, bool iWithConfiguration) {
        // The returned function is called after byId itself has returned, so it captures the id
        // and the flag by value. It ignores the viewer, which the scenario first meets at
        // Activate.
        return [=](TestViewer&) {
            QoUnknownPtr<QoSUIScenario> created;
            if (iWithConfiguration)
                QoSUIFactory::CreateScenario(iIID, nullptr, created.Out());
            else
                QoSUIFactory::CreateScenario(iIID, created.Out());
            return QoISUIScenario_var(created);
        };
    };
    const auto fromFile = [](const GUID& iIID, const char* iFile) {
        // The scenario comes back already registered, unlike those made by id.
        return [=](TestViewer&) { return Manager().RegisterScenario(iIID, ExampleFile(iFile)); };
    };
    const struct {
        const char* kind;
        std::function<QoISUIScenario_var(TestViewer&)> build;
        /// The motion-capture room, which forgets its viewer when it ends, tells that it has none.
        bool saysItHasNoViewer = false;
    } cases[] = {
        {"headset",
         [](TestViewer& iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer.Get()))->BuildScenario());
         }},
        {"CAVE", fromFile(QoISUIScenarioMultipipe::kIID, "cave4.xml")},
        {"wall", fromFile(QoISUIScenarioWall::kIID, "wall.xml")},
        {"desktop wall",
         [](TestViewer& iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIDesktopWallScenarioFactory_Create(iViewer.Get()))->BuildScenario());
         }},
        {"window pedestal", byId(QoISUIScenarioWindowPedestal::kIID, false)},
        {"window box", byId(QoISUIScenarioWindowBox::kIID, false)},
        {"magic window", byId(QoISUIScenarioMagicWindow::kIID, false)},
        {"zSpace", byId(QoISUIScenarioZSpace::kIID, false)},
        {"master", byId(QoISUIScenarioMaster::kIID, true)},
        {"motion capture", byId(QoISUIScenarioMotionCapture::kIID, false), true},
    };
    for (const auto& [kind, build, saysItHasNoViewer] : cases) {
        SCOPED_TRACE(kind);
        auto closing = std::make_unique<TestViewer>();
        const QoISUIScenario_var scenario = build(*closing);
        ASSERT_TRUE(scenario);
        // The CAVE and the wall come from RegisterScenario and are registered a second time here;
        // the result is not checked.
        Manager().RegisterScenario(scenario);
        ASSERT_EQ(scenario->Activate(closing->Get()), S_OK);
        // Destroying the viewer has to end the run by itself: the scenario must be inactive before
        // Deactivate is called.
        closing.reset();
        EXPECT_FALSE(scenario->IsActive());

        if (saysItHasNoViewer) {
            const ExpectedChecks expected{"_pVuzViewer"};
            EXPECT_EQ(scenario->Deactivate(), E_UNEXPECTED);
        } else {
            EXPECT_EQ(scenario->Deactivate(), S_OK);
        }
        QoISUIScenario_var registered = scenario;
        EXPECT_EQ(Manager().UnregisterScenario(registered), S_OK);
    }
}

/// A scenario that holds the built-in headset configuration.
class RegisteredHeadset : public MultipipeHost {
protected:
    // The headset is plugged in before Start, which needs it for the activation. The tests then
    // reach the started scenario through the fixture's scenario member.
    void SetUp() override {
        QoISUIScenario_var registered;
        ASSERT_EQ(QoSUIManager::GetInstance()->RegisterScenario(
                      QoISUIScenarioMultipipe::kIID, QoSUIHmdScenarioConfiguration::Create(), registered.Out()),
                  S_OK);
        PlugHeadset();
        ASSERT_TRUE(Start(registered));
    }
};

TEST_F(RegisteredHeadset, TakesItsScaleAndDesktopRenderingAtTheNextActivation) {
    using DrawMode = KryGraphicWindow::VirtualWindowDrawMode;
    scenario->SetMasterRenderingUpdate(false);
    EXPECT_EQ(scenario->SetModelScale(0.5), S_OK);
    // Both settings are accepted during the run, but the window's draw mode stays On until the
    // next activation.
    EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode(), DrawMode::On);

    scenario->Deactivate();
    ASSERT_TRUE(Start(scenario));
    EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode(), DrawMode::Off);
    EXPECT_EQ(scenario->GetInteractionContext()->GetModelScale(), 0.5);
    scenario->Deactivate();
    EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode(), DrawMode::On);
}

TEST_F(RegisteredHeadset, StartsAgainOnlyOnceItHasBeenTakenApart) {
    // Begins as S_OK, so the E_FAIL expected below also proves that the listener was called.
    HRESULT restart = S_OK;
    const auto listener = qoFunctionHandler<QoScenarioEvtArgs>([&](const QoScenarioEvtArgs& iArgs) {
        if (iArgs.GetChange() == QoScenarioEvtArgs::Deactivated)
            restart = scenario->Activate(viewer.Get());
    });
    Manager().AddScenarioListener(QoISUIScenarioMultipipe::kIID, listener.Get());
    {
        // Deactivated is announced while the scenario is still being taken down, so an Activate
        // from within the listener meets this check and is refused.
        const ExpectedChecks checks{"!m_isDeactivating"};
        scenario->Deactivate();
    }
    // The listener refers to a local variable and would ask for another start at the next
    // deactivation, so it is removed before the scenario starts again.
    Manager().RemoveScenarioListener(QoISUIScenarioMultipipe::kIID, listener.Get());
    EXPECT_EQ(restart, E_FAIL);
    EXPECT_FALSE(scenario->IsActive());

    ASSERT_TRUE(Start(scenario));
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Left).Shows(model));
}

} // namespace
