/*
 * Drives the HoloLens scenario from its factory to its end against a simulated headset, a remoting
 * engine and a test viewer. The fixture plugs the headset, connects the engine and fills in the
 * factory; Start then builds, stores and activates a scenario, and Frames runs the viewer, which
 * steps the scenario's behaviours. Results are read back from the renderer, the headset, the call
 * log and the recorded errors. A built scenario serves for one activation on its factory's viewer,
 * so a test that starts twice builds twice.
 */
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/holoremote/QoHoloEnvVar.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/ifacekit/factories/QoISUIHololensScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoSUIProtectedScenarioEvents.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/QoSUIDebugBehaviours.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/QoSUIExternalBehaviours.h"
#include "support/Checks.h"
#include "support/OwnProcess.h"
#include "support/RecordedErrors.h"
#include "support/RecordingBehaviour.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using namespace QoHeadsetIDs;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAddress = "headset.local";

/// Hands out the one object that it was given.
class SourceOf final : public QoSUIExternalBehaviourFactory {
public:
    explicit SourceOf(KryBaseUnknown_var iProduct) : m_product(std::move(iProduct)) {}
    // Detach acts on a temporary copy, so the caller gets a reference of its own while m_product
    // keeps its own. A null product comes out as null.
    KryBaseUnknown* CreateBehaviour() override { return KryBaseUnknown_var(m_product).Detach(); }

private:
    KryBaseUnknown_var m_product;
};

/// Ends the scenario from inside its frame.
class Quitter final : public RecordingBehaviour {
public:
    explicit Quitter(const QoUnknownPtr<QoSUIScenario>& iScenario) : m_scenario(iScenario) {}
    void Step(double) override { m_scenario->Deactivate(); }

private:
    // A reference to the fixture's pointer, not a copy: the Quitter is made before the scenario is
    // built, and Step must see what Start stored there later. The pointer has to outlive this
    // object.
    const QoUnknownPtr<QoSUIScenario>& m_scenario;
};

class Holo : public testing::Test {
protected:
    Holo() {
        factory->Viewer(viewer.Get());
        factory->RemoteAddress(kAddress);
    }

    // Puts the eyes 64 apart about x = 0, with y as the height. The scene has z up, so a tracked
    // (x, y, z) appears in it as (x, -z, y): the left eye at (-32, 1600, 0) becomes (-32, 0,
    // 1600).
    static QoHoloRemoteEngine::State EyesAtHeight(double iHeight) {
        const QoHMDFieldOfView fov{0.5F, 0.5F, 0.5F, 0.5F};
        QoHoloRemoteEngine::State state;
        state.eyes = {QoHoloEyeData::For(PoseAt(-32, iHeight, 0), fov),
                      QoHoloEyeData::For(PoseAt(32, iHeight, 0), fov)};
        return state;
    }

    void Start() {
        scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
        ASSERT_TRUE(scenario);
        QoSUIManager::GetInstance()->StoreScenario(scenario.Get());
        EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    }

    void Frames(int iCount) const {
        for (int frame = 0; frame < iCount; ++frame)
            EXPECT_EQ(viewer->RunFrame(11), S_OK);
    }

    // Members are destroyed from the last to the first: the fixture lets go of the scenario and
    // the factory before the viewer, and before the log whose address the recording behaviours are
    // given.
    const QoUnknownPtr<QoSimulatedDevice> headset = QoSimulatedDevice::PlugHololens(kAddress);
    const QoUnknownPtr<QoHoloRemoteEngine> engine = QoHoloRemoteEngine::Connect(EyesAtHeight(1700));
    CallLog log;
    TestViewer viewer;
    const QoUnknownPtr<QoISUIHololensScenarioFactory> factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    QoUnknownPtr<QoSUIScenario> scenario;
};

TEST_F(Holo, NeedsAViewerAndAHeadsetAtItsOwnAddressOrTheDefaultOne) {
    // A period of 0 is raised to 1, as SamplingPeriod shows below, whereas 8 passes unchanged.
    SetTestEnvironment(QoHoloEnvVar::kSamplingPeriod, "0");
    // Nothing is plugged at this address: the build succeeds because the factory's own address
    // wins over the one in the environment.
    SetTestEnvironment(QoHoloEnvVar::kRemoteAddress, "elsewhere");
    EXPECT_TRUE(factory->BuildScenario());
    EXPECT_EQ(headset->SamplingPeriod(), 1U);

    factory->RemoteAddress("");
    EXPECT_FALSE(factory->BuildScenario());
    SetTestEnvironment(QoHoloEnvVar::kRemoteAddress, nullptr);
    EXPECT_FALSE(factory->BuildScenario());

    SetTestEnvironment(QoHoloEnvVar::kRemoteAddress, kAddress);
    SetTestEnvironment(QoHoloEnvVar::kSamplingPeriod, "8");
    EXPECT_TRUE(factory->BuildScenario());
    EXPECT_EQ(headset->SamplingPeriod(), 8U);

    factory->Viewer(nullptr);
    EXPECT_FALSE(factory->BuildScenario());
}

TEST_F(Holo, DrawsTheUprightSceneForTheHeadsetsEyesAndSendsItThere) {
    const Kry3DRep* const cube = AddCube(viewer.Scene(), {0, 2000, 1700}, 500);
    Start();
    EXPECT_THAT(BehaviourClassesOf(*scenario), ElementsAre("QoSUITrackingBehaviour", "QoSUIRenderModelBehaviour",
                                                           "QoSUIHoloVisuBehaviour", "QoSUIHoloAutoFocusBehaviour"));
    Frames(3);
    engine->SetState(EyesAtHeight(1600));
    // Read just before a single frame: that frame must commit exactly one more and already draw
    // from eyes at 1600, with no frame of delay after SetState.
    const int sent = engine->GetCommittedFrameCount();
    Frames(1);

    EXPECT_EQ(engine->GetCommittedFrameCount(), sent + 1);
    EXPECT_TRUE(IsNear(viewer.renderer.View(0, QoVPRole::Left).eyePosition, {-32, 0, 1600}, 1e-2));
    EXPECT_TRUE(IsNear(viewer.renderer.View(0, QoVPRole::Right).eyePosition, {32, 0, 1600}, 1e-2));
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Left).Shows(cube));
    EXPECT_FALSE(viewer.Window().GetImmersiveData()->GetHighlightActivation());
    EXPECT_FALSE(viewer.Window().GetImmersiveData()->GetPreHighlightActivation());
}

TEST_F(Holo, SendsAFocusPointEveryThirdFrame) {
    Start();
    headset->SetTracker(kHead, PoseAt(0, 1700, 0));
    Frames(1);
    // One frame has run before the loop, so these are the counts after frames 2 to 7. They rise at
    // frames 4 and 7, three apart.
    for (const std::size_t sent : {1, 1, 2, 2, 2, 3}) {
        Frames(1);
        EXPECT_EQ(headset->FocusPoints().size(), sent);
    }
}

TEST_F(Holo, FollowsHeadAndHandsAndAnnouncesThatOnce) {
    Start();
    int announcements = 0;
    scenario->AddScenarioEventHandler(QoSUIProtectedScenarioEvents::QoSUITrackingStarted(),
                                      qoFunctionHandler([&] { ++announcements; }).Get());
    Frames(2);
    headset->SetTracker(kHead, PoseAt(0, 1700, 0));
    headset->SetTracker(kRight.tracker, PoseAt(200, 1200, -300));
    headset->SetTracker(kLeft.tracker, PoseAt(-200, 1200, -300));
    EXPECT_EQ(announcements, 0);
    Frames(1);
    EXPECT_EQ(announcements, 1);
    headset->SetTracker(kHead, PoseAt(0, 1600, 0));
    Frames(2);
    EXPECT_EQ(announcements, 1);

    const auto user = ContextOf(*scenario)->User();
    EXPECT_TRUE(IsNear(user->Head()->GetVirtualGlobalPose(), {0, 0, 1600}));
    EXPECT_TRUE(IsNear(user->Hand(QoSUISide::Right)->GetVirtualGlobalPose(), {200, 300, 1200}));
    EXPECT_TRUE(IsNear(user->Hand(QoSUISide::Left)->GetVirtualGlobalPose(), {-200, 300, 1200}));
}

TEST_F(Holo, TellsOnceThatTheHeadsetIsUnpluggedAndOnceThatItIsBack) {
    Start();
    Frames(1);
    headset->Unplug();
    // Two frames pass without the headset but one error is recorded: the loss is told at the
    // change, not in each frame.
    Frames(2);
    const auto again = QoSimulatedDevice::PlugHololens(kAddress);
    Frames(2);
    const std::vector<RecordedError> errors = RecordedErrors();
    EXPECT_THAT(KeysOf(errors), ElementsAre(QoSUIErrorKey::kDeviceLost, QoSUIErrorKey::kDeviceBack));
    for (const RecordedError& error : errors)
        EXPECT_THAT(error.diagnostic, testing::HasSubstr(R"("HoloLens")"));
}

TEST_F(Holo, TellsAsItStartsOfAHeadsetUnpluggedSinceItWasBuiltAndThenThatItIsBack) {
    scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
    ASSERT_TRUE(scenario);
    QoSUIManager::GetInstance()->StoreScenario(scenario.Get());
    // Unplugged between build and activation. Activate still returns S_OK and records the loss
    // itself, before a frame has run.
    headset->Unplug();
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_THAT(KeysOf(RecordedErrors()), ElementsAre(QoSUIErrorKey::kDeviceLost));
    Frames(2);
    const auto again = QoSimulatedDevice::PlugHololens(kAddress);
    Frames(2);
    EXPECT_THAT(KeysOf(RecordedErrors()), ElementsAre(QoSUIErrorKey::kDeviceLost, QoSUIErrorKey::kDeviceBack));
}

TEST_F(Holo, DrawsTheAvatarOnlyOnRequest) {
    // No model is put in the scene here, so whatever the left eye's view holds comes from the
    // avatar. With false it must hold nothing at all.
    for (const bool shown : {false, true}) {
        factory->Avatar(shown);
        Start();
        headset->SetTracker(kRight.tracker, PoseAt(200, 1200, -300));
        Frames(3);
        EXPECT_EQ(!viewer.renderer.View(0, QoVPRole::Left).reps.empty(), shown);
        scenario->Deactivate();
    }
}

TEST_F(Holo, LetsAPinchDragTheSceneWithAirGrab) {
    factory->AirGrab(true);
    Start();
    EXPECT_EQ(BehaviourClassesOf(*scenario).back(), "QoSUIAirGrabBehaviour");
    headset->SetTracker(kHead, PoseAt(0, 1700, 0));
    headset->SetTracker(kRight.tracker, PoseAt(200, 1200, -300));
    Frames(2);
    // The press comes after the hand is tracked, so the drag is measured from x = 200. Moving the
    // hand to 300 shifts the context's origin by -100, the opposite way: the user's space moves
    // back and the scene seems to follow the hand.
    headset->SetButton(kRight.triggerButton, true);
    Frames(2);
    headset->SetTracker(kRight.tracker, PoseAt(300, 1200, -300));
    Frames(100);
    EXPECT_TRUE(IsNear(ContextOf(*scenario)->GetMatrix().GetOrigin(), {-100, 0, 0}, 1.0));
}

TEST_F(Holo, RunsTheHostsBehavioursAndSkipsWhatIsNone) {
    const auto first = qoMake<RecordingBehaviour>("first", &log);
    // Four products go in: two behaviours, a null, and a QoSUIHead, which is not run as a
    // behaviour. The null and the head must neither stop the build nor disturb the order of the
    // others.
    for (const KryBaseUnknown_var& product : std::initializer_list<KryBaseUnknown_var>{
             first, NULL_var, qoMake<QoSUIHead>(), qoMake<RecordingBehaviour>("second", &log)})
        factory->AddExternalBehaviour(qoMake<SourceOf>(product).Get());
    Start();
    Frames(1);
    scenario->Deactivate();

    // Each phase runs through the behaviours in the order in which they were added, and
    // deactivation keeps that order instead of reversing it.
    EXPECT_THAT(log, ElementsAre("first.Activate", "second.Activate", "first.Step", "second.Step", "first.Deactivate",
                                 "second.Deactivate"));
    EXPECT_THAT(first->steps, ElementsAre(11.0));
}

TEST_F(Holo, IsSpentAfterOneActivation) {
    Start();
    std::vector<QoScenarioEvtArgs::QoScenarioChange> changes;
    const auto note = [&](const QoScenarioEvtArgs& iArgs) { changes.push_back(iArgs.GetChange()); };
    // Added after the start, so the first activation is not in the list. The second Activate and
    // the second Deactivate both answer S_OK with no change to report, which leaves a single
    // Deactivated.
    scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler<QoScenarioEvtArgs>(note).Get());
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    Frames(3);
    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_EQ(scenario->Deactivate(), S_OK);

    EXPECT_THAT(changes, ElementsAre(QoScenarioEvtArgs::Deactivated));
    EXPECT_FALSE(viewer->IsMultipipeMode());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_FALSE(ContextOf(*scenario));
    EXPECT_EQ(scenario->GetDeviceCount(), 0U);
    EXPECT_THAT(BehaviourClassesOf(*scenario), IsEmpty());

    // Told in words, with what to do instead, and not as a failed check.
    const ExpectedChecks checks{"iViewer"};
    // This call fails because the one activation is used up, and it records an error. The next
    // fails on the null viewer as a check and adds nothing to the record.
    EXPECT_EQ(scenario->Activate(viewer.Get()), E_FAIL);
    EXPECT_EQ(scenario->Activate(nullptr), E_FAIL);
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_THAT(KeysOf(errors), ElementsAre(QoSUIErrorKey::kActivatedOnce));
    EXPECT_THAT(errors[0].diagnostic, testing::HasSubstr("(QoSUIScenarioHolo) was built by its factory for one "
                                                         "activation"));
}

TEST_F(Holo, MayBeEndedInMidFrameButNotRestartedByAListener) {
    // Added first, so its Step ends the scenario before the behaviour named next gets its turn:
    // the log below has no next.Step, though next is still deactivated.
    factory->AddExternalBehaviour(qoMake<SourceOf>(qoMake<Quitter>(scenario)).Get());
    factory->AddExternalBehaviour(qoMake<SourceOf>(qoMake<RecordingBehaviour>("next", &log)).Get());
    Start();
    // The listener runs while the scenario is ending. Its Activate is refused with one
    // kActivatedOnce, and the scenario stays ended.
    scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler([this] { scenario->Activate(viewer.Get()); }).Get());
    Frames(1);
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_THAT(KeysOf(RecordedErrors()), ElementsAre(QoSUIErrorKey::kActivatedOnce));
    EXPECT_THAT(log, ElementsAre("next.Activate", "next.Deactivate"));
}

TEST_F(Holo, AListenerMayLetGoOfItAsItEnds) {
    Start();
    // The manager's registration is dropped first, so that the listener's Reset lets go of the
    // fixture's pointer in the middle of Deactivate. The call must still finish and take the
    // viewer out of multipipe mode.
    QoSUIManager::GetInstance()->UnregisterAllScenario();
    scenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler([this] { scenario.Reset(); }).Get());
    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_FALSE(viewer->IsMultipipeMode());
}

TEST_F(Holo, NeitherStartsNorIsBuiltOnAViewerThatWasClosed) {
    const QoISUIScenario_var built = factory->BuildScenario();
    // Taken before Destroy so that Activate can be handed the viewer that has closed. The two
    // checks below come from different steps: Activate tests the viewer's window, BuildScenario
    // the factory's viewer.
    KryVuzViewer* const keptByTheFactory = viewer.Get();
    viewer.Destroy();
    const ExpectedChecks checks{"iViewer->HasWindow()", "viewer.Get()"};
    EXPECT_EQ(built->Activate(keptByTheFactory), E_FAIL);
    EXPECT_FALSE(factory->BuildScenario());
}

TEST_F(Holo, StartsOnlyOnTheViewerOfItsFactoryAndOutlivesIt) {
    TestViewer other;
    scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
    QoSUIManager::GetInstance()->StoreScenario(scenario.Get());
    {
        const ExpectedChecks checks{"QoSUIScenarioHolo was built for another viewer: activate it on the viewer that "
                                    "its factory was given, or build one with a factory of this viewer."};
        // An activation refused for the wrong viewer does not use up the one that the scenario
        // has: the call on the right viewer further down succeeds.
        EXPECT_EQ(scenario->Activate(other.Get()), E_INVALIDARG);
    }
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    Frames(2);
    {
        const ExpectedChecks checks{
            "QoSUIScenarioHolo is active in another viewer: deactivate it before activating it on this one."};
        EXPECT_EQ(scenario->Activate(other.Get()), E_INVALIDARG);
    }
    // Built while the first is running and kept unstarted until its viewer has closed, so that the
    // last block meets the message about a closed viewer rather than the one about another viewer.
    const QoISUIScenario_var late = factory->BuildScenario();
    viewer.Destroy();
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_TRUE(SUCCEEDED(other->RunFrame(11)));
    {
        const ExpectedChecks checks{
            "QoSUIScenarioHolo was built for a viewer that has closed: build a new one with a factory of this viewer."};
        EXPECT_EQ(late->Activate(other.Get()), E_INVALIDARG);
    }
}

TEST_F(Holo, EndsWithTheDebugBehavioursThatTheEnvironmentNames) {
    // The environment variable and the function registered in KryModeler belong to a whole
    // process, so the body runs in one of its own and leaves the other tests untouched.
    InOwnProcess("QO_HMD_DEBUG_BEHAVIOURS", "Axes", [&] {
        SetTestEnvironment("QO_OPENVR_HANDTRACKING", "1");
        const QoDebugBehavioursFunction create = [](const KryListValKryUnicodeString& iNames, const auto&, const auto&,
                                                    const auto&, const QoDeviceHandles& iDevices) {
            EXPECT_THAT(std::vector(iNames.begin(), iNames.end()), ElementsAre("Axes"));
            EXPECT_EQ(iDevices.size(), 1U);
            return new QoSUIBehaviours{qoMake<RecordingBehaviour>()};
        };
        KryModeler::RegisterFunction(kDebugLibrary, kDebugBehavioursFunction,
                                     reinterpret_cast<KryModeler::Function>(create));
        // Air grab would otherwise come last in the list. With it on, a RecordingBehaviour at the
        // back proves that the debug behaviours are added after it.
        factory->AirGrab(true);
        Start();
        EXPECT_EQ(BehaviourClassesOf(*scenario).back(), "RecordingBehaviour");
    });
}

TEST_F(Holo, SaysWhyNoScenarioIsBuiltWithoutAHeadsetToTalkTo) {
    const std::pair<const char*, const char*> cases[] = {
        {"elsewhere",
         R"(The HoloLens at "elsewhere" did not answer. Start the holographic remoting on the HoloLens, )"},
        {"", "The HoloLens was not looked for: RemoteAddress gave no address, and the remoting engine has none. Start"},
    };
    SetTestEnvironment(QoHoloEnvVar::kRemoteAddress, nullptr);
    for (const auto& [address, diagnostic] : cases) {
        factory->RemoteAddress(address);
        EXPECT_FALSE(factory->BuildScenario()) << address;
        const std::vector<RecordedError> errors = RecordedErrors();
        ASSERT_EQ(errors.size(), 1U) << address;
        EXPECT_EQ(errors[0].key, QoSUIErrorKey::kHololensMissing);
        EXPECT_EQ(errors[0].request, "The HoloLens was not reached, so no scenario was built.");
        EXPECT_THAT(errors[0].diagnostic, testing::HasSubstr(diagnostic));
        EXPECT_THAT(errors[0].diagnostic, testing::EndsWith("and call BuildScenario again."));
        EXPECT_THAT(errors[0].diagnostic, testing::Not(testing::HasSubstr("choose the kind")));
        // Clears the record; without this the second round would find two errors where the
        // assertion allows one.
        QoSUIErrorHandler::GetInstance()->Reset();
    }
}

// Does without the fixture, whose engine member connects before a test body runs: here the link
// has to be missing at first.
TEST(HoloWithoutItsLink, TellsOnceThatNoViewReachesTheHeadsetAndSendsThemOnceTheLinkIsThere) {
    const auto headset = QoSimulatedDevice::PlugHololens(kAddress);
    TestViewer viewer;
    const auto factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    factory->Viewer(viewer.Get());
    factory->RemoteAddress(kAddress);
    const auto scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
    ASSERT_TRUE(scenario);
    QoSUIManager::GetInstance()->StoreScenario(scenario.Get());
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    for (int frame = 0; frame < 5; ++frame)
        viewer->RunFrame(11);
    std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].key, QoSUIErrorKey::kDeviceAwaited);
    EXPECT_THAT(errors[0].diagnostic,
                testing::AllOf(testing::HasSubstr(R"(The remoting link to the HoloLens at "headset.local")"),
                               testing::HasSubstr("Start the remoting on the HoloLens and connect it to this "
                                                  "machine: the running set-up takes it up by itself")));

    // The link comes up while the scenario is running. Without a restart, two frames are enough
    // for views to be committed and for kDeviceCame to follow kDeviceAwaited.
    const auto engine = QoHoloRemoteEngine::Connect({});
    for (int frame = 0; frame < 2; ++frame)
        viewer->RunFrame(11);
    EXPECT_GT(engine->GetCommittedFrameCount(), 0);
    errors = RecordedErrors();
    EXPECT_THAT(KeysOf(errors), ElementsAre(QoSUIErrorKey::kDeviceAwaited, QoSUIErrorKey::kDeviceCame));
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

} // namespace
