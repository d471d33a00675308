/*
 * Builds whole headset and cave scenarios and compares the behaviours that they hold, in order,
 * with what the hardware, the factory settings and the environment call for. Headset scenarios
 * come from the fixture's factory or one made from a dictionary, cave scenarios from BuildCave,
 * which reads a set-up file. The lists can be read as soon as a scenario is built; viewpoints,
 * activation and drawing are looked at after Start. A refused build gives a null scenario, and the
 * reason is read from the failed checks or the recorded errors.
 */
#include "avatars/QoAvatarSessionSpecs.h"
#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"
#include "configuration/QoSUIHmdScenarioKey.h"
#include "platform/ifacekit/QoIApplicativeCommandManager.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/objkit/KryModeler.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/QoSUIDebugBehaviours.h"
#include "scenarios/factories/QoSUIHmdScenarioFactory.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"
#include "support/OwnProcess.h"
#include "support/RecordedErrors.h"
#include "support/RecordingBehaviour.h"
#include "support/RegisteredScenario.h"
#include "support/SetUpFiles.h"
#include "support/Streams.h"
#include "support/TestAvatar.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Flavor = QoISUIHmdScenarioFactory::HmdScenarioFlavor;
using Device = QoISUIHmdScenarioFactory::HmdDevice;
using Mode = QoISUIScenarioMultipipe::Mode;

/// Reads the lists that a scenario keeps to itself and its subclasses.
struct Insides : QoSUIScenario {
    // Naming the lists through a derived struct satisfies the access rules, yet the pointers are
    // members of QoSUIScenario itself. They can be applied to any scenario, and no Insides object
    // is ever made.
    static constexpr auto kBehaviours = &Insides::m_behaviours;
    static constexpr auto kExternalBehaviours = &Insides::m_externalBehaviours;
};

/// Makes any command that it is asked for, under the command's name.
class AnyCommandManager final : public QoIApplicativeCommandManager {
    QO_DECLARE_CLASS(AnyCommandManager, QoIApplicativeCommandManager)

public:
    QoISUIBehaviour_var CreateCommand(const KryUnicodeString& iName, QoISUIScenario* ipScenario) override {
        EXPECT_TRUE(ipScenario->Supports(QoISUIScenarioMultipipe::kIID));
        return qoMake<HostBehaviour>(iName);
    }
    bool IsCommandManaged(const KryUnicodeString&) override { return true; }
};

class MultipipeComposition : public MultipipeHost {
protected:
    // Creators are registered through static calls and not per fixture, so they are withdrawn
    // here, or a later test could find host commands that it did not ask for.
    ~MultipipeComposition() override { OfferHostCommands(nullptr); }

    // Registers one creator under both manager names. Without an argument it offers the commands;
    // nullptr withdraws them.
    static void OfferHostCommands(KryModeler::Creator iCreator = []() -> KryBaseUnknown* {
        return new AnyCommandManager;
    }) {
        KryModeler::RegisterCreator("QoHumanAvatarManager", iCreator);
        KryModeler::RegisterCreator("QoGICaptureManager", iCreator);
    }

    QoISUIScenario_var BuildCave(Mode iMode, const KryUnicodeString& iFile = ExampleFile("cave4.xml")) {
        return qoBuildMultipipeScenario(qoRetain(viewer.Get()), QoSUICaveScenarioConfiguration::Create(iMode, iFile));
    }

    const QoSUIScenario& Scenario() const { return *qoCast<QoSUIScenario>(scenario.Get()); }

    /// The classes, in the order of stepping.
    Names Behaviours() const { return BehaviourClassesOf(Scenario()); }

    /// By name, or by class for those of the library.
    Names ExternalBehaviours() const {
        Names names;
        for (const auto& behaviour : Scenario().*Insides::kExternalBehaviours) {
            // Host commands share one class and differ by name, such as QoGICaptureCmd; the
            // library's are told apart by class, such as QoSUISelectionBehaviour.
            const bool isHosts = qoCast<HostBehaviour>(behaviour.Get()) != nullptr;
            names.push_back(isHosts ? behaviour->GetName().Utf8() : behaviour->GetImpl()->IsA());
        }
        return names;
    }

    // Keeps its settings from one build to the next, so a test that wants an option gone has to
    // switch it off again.
    QoUnknownPtr<QoSUIHmdScenarioFactory> hmd = QoSUIHmdScenarioFactory::Create(viewer.Get());
};

// Order counts, as the lists are compared element by element. Tests also rely on
// QoSUIDeviceEventsToggle being last, and on the length, nine, to find what was appended.
const Names kDefaultHeadset{"QoSUITrackingBehaviour",    "QoSUINavigationBehaviour",       "QoNavigationNextBehaviour",
                            "QoSUIAirGrabBehaviour",     "QoSUIViewpointsUpdateBehaviour", "QoSUICompositorBehaviour",
                            "QoSUIRenderModelBehaviour", "QoAvatarSelectBehaviour",        "QoSUIDeviceEventsToggle"};

TEST_F(MultipipeComposition, TheTrackingSystemAndTheDisplayDecideAHeadsetsBehaviours) {
    const Names withoutControllers{"QoSUITrackingBehaviour", "QoSUINavigationBehaviour",
                                   "QoSUIViewpointsUpdateBehaviour", "QoSUICompositorBehaviour",
                                   "QoSUIDeviceEventsToggle"};
    // The flavour matters as much as the headset: under the standard one, a see-through meta
    // headset ends with an empty list, as a later test shows.
    const Names withHands{"QoSUITrackingBehaviour", "QoSUIViewpointsUpdateBehaviour", "QoSUIRenderModelBehaviour",
                          "QoSUIExamineWithHandsBehaviour", "QoSUIDeviceEventsToggle"};
    QoHeadsetSpec meta = QoHeadsetSpec::SeeThrough("meta");
    meta.rendering->stereoMode = QO_SIDEBYSIDE;
    const struct {
        QoHeadsetSpec spec;
        Device device;
        KryUnicodeString family;
        Flavor flavor;
        Names behaviours;
    } cases[] = {
        {QoHeadsetSpec::Opaque("lighthouse"), Device::OpenVR, QoDeviceFamily::OPENVRDEVICE, {}, kDefaultHeadset},
        {QoHeadsetSpec::Opaque("oculus"), Device::OpenXR, QoDeviceFamily::OPENXRDEVICE, {}, kDefaultHeadset},
        {QoHeadsetSpec::Opaque("Oculus Rift"), Device::OpenVR, QoDeviceFamily::OPENVRDEVICE, {}, withoutControllers},
        {QoHeadsetSpec::Opaque("zSight"), Device::SensicsZSight, QoDeviceFamily::SENSICSZSIGHT, {}, withoutControllers},
        {meta, Device::OpenVR, QoDeviceFamily::OPENVRDEVICE, Flavor::ExamineWithHands, withHands},
    };
    QoSimulatedDevice::PlugGamepad();
    hmd->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Fly);
    for (const auto& [spec, device, family, flavor, behaviours] : cases) {
        SCOPED_TRACE(spec.system->trackingSystemName);
        const auto headset = PlugHeadset(spec, family);
        hmd->Device(device);
        hmd->ScenarioFlavor(flavor);
        ASSERT_TRUE(Start(hmd->BuildScenario()));
        EXPECT_EQ(Behaviours(), behaviours);
        // A session server is expected exactly where the default list is: for the first two cases
        // and not for the last three.
        EXPECT_EQ(QoSessionServer::FindInstance() != nullptr, behaviours == kDefaultHeadset);

        headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1500, 0));
        Run();
        // Each eye is off the head's centre, so their midpoint is compared: 1500 mm up the room's
        // Y axis, carried into the scene by Room().
        EXPECT_TRUE(IsNear(KryMidpoint(Eye(0, QoVPRole::Left), Eye(0, QoVPRole::Right)),
                           Room() * KryMathPoint(0, 1500, 0), kMillimetre));
        Stop();
        headset->Unplug();
    }
    EXPECT_THAT(RecordedErrorKeys(), IsEmpty());
}

TEST_F(MultipipeComposition, RefusesAHeadsetThatItDoesNotKnowOrThatDoesNotDescribeItself) {
    QoHeadsetSpec mute = QoHeadsetSpec::Opaque();
    mute.display.reset();
    // Names match by exact case and together with the kind of display: oculus is accepted in the
    // test above but OCULUS is not, meta passes when see-through, and lighthouse when opaque. The
    // mute headset gets past the choice of flavour and fails at its screens.
    const std::pair<QoHeadsetSpec, const char*> cases[] = {
        {QoHeadsetSpec::Opaque("OCULUS"), "flavor != QO_MP_UNKNOWN"},
        {QoHeadsetSpec::Opaque("meta"), "flavor != QO_MP_UNKNOWN"},
        {QoHeadsetSpec::SeeThrough("lighthouse"), "flavor != QO_MP_UNKNOWN"},
        {mute, "QoSUIModelHelpers::qoConfigureSUIScreensForHMD(ic, hmd)"}};
    for (const auto& [spec, check] : cases) {
        const auto headset = PlugHeadset(spec);
        const CapturedChecks checks;
        EXPECT_FALSE(hmd->BuildScenario());
        EXPECT_THAT(checks.Texts(), testing::IsSupersetOf({check, "Configure(scenario)"}));
        headset->Unplug();
    }
}

TEST_F(MultipipeComposition, TheScenarioModeDecidesACavesBehaviours) {
    const CaveHardware cave;
    scenario = BuildCave(Mode::Cave);
    EXPECT_THAT(Behaviours(),
                ElementsAre("QoSUITrackingBehaviour", "QoSUIAuditoriumBehaviour", "QoSUIDeviceEventsToggle"));
    EXPECT_THAT(ExternalBehaviours(), IsEmpty());

    scenario = BuildCave(Mode::Hmd);
    EXPECT_THAT(Behaviours(), ElementsAre("QoSUITrackingBehaviour", "QoSUINavigationBehaviour",
                                          "QoSUIViewpointsUpdateBehaviour", "QoSUIDeviceEventsToggle"));
    EXPECT_THAT(ExternalBehaviours(), ElementsAre("QoSUISelectionBehaviour"));
    EXPECT_THAT(RecordedErrorKeys(), IsEmpty());

    // The value 2 selects no flavour, so Configure fails and the build gives null.
    const ExpectedChecks checks{"flavor != QO_MP_UNKNOWN", "Configure(scenario)"};
    EXPECT_FALSE(BuildCave(static_cast<Mode>(2)));
}

TEST_F(MultipipeComposition, ACaveWithoutDevicesStillGetsItsViewpoints) {
    const CaveHardware cave;
    const std::string file = ReadWholeFile(ExampleFile("cave4.xml").Utf8());
    // Cuts out the part from the SUI tag up to the DeviceMapping tag and puts it behind two empty
    // elements, so the walls stay while no device or mapping is left. The second argument of
    // substr is a length, hence the subtraction.
    const std::size_t start = file.find("<SUI>");
    const std::string room = file.substr(start, file.find("<DeviceMapping>") - start);
    ASSERT_TRUE(Start(BuildCave(Mode::Hmd, UnvalidatedFile("<InputDevices/><DeviceMapping/>" + room))));
    EXPECT_THAT(Behaviours(), ElementsAre("QoSUIViewpointsUpdateBehaviour"));
    EXPECT_EQ(scenario->GetViewpointsCount(), 4U);
}

TEST_F(MultipipeComposition, ADeviceThatDoesNotOpenFailsTheBuildAndIsNamed) {
    const CapturedChecks checks;
    // Nothing is plugged in for the first build; for the second there is Tracker0, but still no
    // wand. The recorded errors add up over both builds.
    EXPECT_FALSE(BuildCave(Mode::Cave));
    QoSimulatedDevice::PlugVRPN({"Tracker0"});
    EXPECT_FALSE(BuildCave(Mode::Cave));
    EXPECT_THAT(checks.Texts(), ElementsAre("Configure(scenario)", "Configure(scenario)"));

    // The wand, missing at both builds, is one error recorded twice.
    ASSERT_THAT(RecordedErrorKeys(),
                ElementsAre("DeviceERR_0001", "DeviceMissingERR_0001", "DeviceMissingERR_0001", "DeviceERR_0001"));
    // Entries 0 to 2 come from the first build and entry 3 from the second. The two DeviceERR_0001
    // entries carry different diagnostics and stay separate, whereas the wand's is counted up.
    EXPECT_THAT(RecordedErrors()[0].diagnostic, testing::ContainsRegex(" VRPN VRPN.*None"));
    EXPECT_THAT(RecordedErrors()[3].diagnostic, testing::ContainsRegex(" VRPN VRPN.* VRPN"));
    EXPECT_THAT(RecordedErrors()[2].diagnostic, HasSubstr("\"Wand\""));
    EXPECT_EQ(RecordedErrors()[2].times, 2U);
    EXPECT_EQ(RecordedErrors()[3].type, KryErrorType::Critical);
}

TEST_F(MultipipeComposition, ADeviceWithoutATypeAndAnUnreadableFileAreRecorded) {
    const CapturedChecks checks;
    EXPECT_FALSE(BuildCave(Mode::Cave, UnvalidatedFile("<InputDevices><Device alias='Odd'/></InputDevices>")));
    ASSERT_THAT(RecordedFaultKeys(), ElementsAre("InputDevicesERR_0001", "DeviceERR_0001"));
    EXPECT_THAT(RecordedFaults()[0].diagnostic, HasSubstr("Odd"));

    // Once, by its own reason: the devices are not blamed for the file.
    QoSUIErrorHandler::GetInstance()->Reset();
    EXPECT_FALSE(BuildCave(Mode::Cave, SetUpFile("<SetUp>")));
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("XMLMalformedERR_0001"));
}

TEST_F(MultipipeComposition, OtherKindsOfConfigurationAreRefused) {
    // Creating the scenario succeeds with this configuration; it is Activate that refuses it,
    // because it is neither a cave nor one of the two headset kinds named in the first check.
    scenario = qoMake<QoSUIScenarioMultipipe>(QoSUIDesktopWallScenarioConfiguration::Create());
    const ExpectedChecks checks{"cave.Get() || hmd.Get() || basicHmd.Get()", "factory.Get()"};
    EXPECT_EQ(scenario->Activate(viewer.Get()), E_FAIL);
    EXPECT_FALSE(scenario->IsActive());
}

TEST_F(MultipipeComposition, OneBehaviourThatCannotBeCreatedDropsThemAllButTheScenarioRuns) {
    // The standard flavour has no mode in which bare hands examine.
    PlugHeadset(QoHeadsetSpec::SeeThrough("meta"));
    const CapturedChecks checks;
    ASSERT_TRUE(Start(hmd->BuildScenario()));
    EXPECT_THAT(checks.Texts(), Contains("b.Get()"));
    // All or nothing: even the tracking and the toggle, which this headset gets under the hands
    // flavour, are missing.
    EXPECT_THAT(Behaviours(), IsEmpty());
    EXPECT_EQ(scenario->GetViewpointsCount(), 1U);
}

TEST_F(MultipipeComposition, EveryOptionAddsItsBehaviourInItsPlaceUnlessTheEnvironmentForbids) {
    const auto cameras = QoMemoryCameraServices::Install();
    PlugHeadset();
    OfferHostCommands();
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    QoDictionary settings;
    for (const char* key :
         {QoSUIHmdScenarioKey::PRODUCTEXPLORE, QoSUIHmdScenarioKey::GICAPTURE, QoSUIHmdScenarioKey::HUMANAVATAR})
        settings.Set(key, 1);
    // Both settings end up in the name of the avatar command: 0 gives the M, and 1800.5 the
    // number, in HumanAvatarM1800.5.
    settings.Set(QoSUIHmdScenarioKey::ISWOMAN, 0);
    settings.Set(QoSUIHmdScenarioKey::AVATARHEIGHT, 1800.5);
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(viewer.Get(), settings));
    factory->CameraNavigation(true, {});
    factory->CommandsMenu(true);

    scenario = factory->BuildScenario();
    Names expected = kDefaultHeadset;
    // The camera navigation goes just before QoSUIDeviceEventsToggle and the other two go behind
    // it, so the list grows from nine to twelve.
    expected.insert(expected.end() - 1, "QoSUICameraNavigationBehaviour");
    expected.insert(expected.end(), {"QoProductExploreBehaviour", "QoCommandsSwitchMenuBehaviour"});
    EXPECT_EQ(Behaviours(), expected);
    EXPECT_THAT(ExternalBehaviours(), ElementsAre("HumanAvatarM1800.5", "QoSUISelectionBehaviour", "QoGICaptureCmd"));

    // Taken before the scenario is replaced. One that was built but never started must still be
    // released when the next takes its place, and the weak pointer then reads as empty.
    const QoWeakPtr<KryBaseUnknown> neverActivated = scenario->GetImpl();
    // The options go in three ways: the environment forbids cameras and product explore though the
    // factory still asks for them, the host's commands lose their creators, and the menu is
    // switched off.
    SetTestEnvironment("QO_CAMERAS_DISABLE", "");
    SetTestEnvironment("QO_PRODUCT_EXPLORE_DISABLE", "");
    OfferHostCommands(nullptr);
    factory->CommandsMenu(false);
    scenario = factory->BuildScenario();
    EXPECT_FALSE(neverActivated);
    EXPECT_EQ(Behaviours(), kDefaultHeadset);
    EXPECT_THAT(ExternalBehaviours(), ElementsAre("QoSUISelectionBehaviour"));
}

TEST_F(MultipipeComposition, TheCommandsMenuLeavesOneNavigationRunningAndOffersTheOtherCommands) {
    const auto cameras = QoMemoryCameraServices::Install();
    const auto headset = PlugHeadset();
    OfferHostCommands();
    hmd->ProductExplore(true);
    hmd->GICapture(true);
    hmd->CameraNavigation(true, {});
    hmd->AnimatedComponents(true);
    hmd->CommandsMenu(true);
    constexpr int kFramesToSwitch = 8;

    for (const bool composite : {false, true}) {
        // Passing nullptr unsets the variable. It decides which navigation the menu leaves
        // running: QoSUINavigationBehaviour without it, QoNavigationNextBehaviour with it.
        SetTestEnvironment("QO_NAVIGATION_NEXT", composite ? "1" : nullptr);
        ASSERT_TRUE(Start(hmd->BuildScenario()));
        Track(*headset);
        Run(kFramesToSwitch);
        EXPECT_EQ(Command("QoNavigationNextBehaviour")->IsActivated(), composite);
        EXPECT_EQ(Command("QoSUINavigationBehaviour")->IsActivated(), !composite);
        for (const char* other : {"QoProductExploreBehaviour", "QoSUICameraNavigationBehaviour", "HostBehaviour"})
            EXPECT_FALSE(Command(other)->IsActivated()) << other;

        const std::size_t labels = TextsUnder(*viewer.DisplayViewpoint(0).GetBag()).size();
        // Press and release both come before the next frame, and the menu must open all the same.
        headset->SetButton(QoHeadsetIDs::kRight.menuButton, true);
        headset->SetButton(QoHeadsetIDs::kRight.menuButton, false);
        Run(kFramesToSwitch);
        EXPECT_GT(TextsUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), labels);
        EXPECT_FALSE(Command("QoNavigationNextBehaviour")->IsActivated());
        EXPECT_FALSE(Command("QoSUINavigationBehaviour")->IsActivated());
        Stop();
    }
}

TEST_F(MultipipeComposition, SelectAndExamineGetsItsAmbianceUntilAModelIsTooLargeForOne) {
    PlugHeadset();
    hmd->ScenarioFlavor(Flavor::SelectExamine);
    hmd->ProductExplore(true);
    ASSERT_TRUE(Start(hmd->BuildScenario()));
    EXPECT_NE(scenario->GetVRAmbianceBagRep(), nullptr);
    EXPECT_TRUE(Command("QoSUISelectExamineBehaviour")->IsActivated());
    EXPECT_THAT(Behaviours(), Not(Contains("QoProductExploreBehaviour")));
    EXPECT_TRUE(SiteDeclares(kTurntableStream));
    Stop();

    hmd->ProductExplore(false);
    hmd->Scale(0.5);
    // Centred at z = 49000 with an edge of 100000, the cube has its underside at 49000 - 50000 =
    // -1000, the height at which the room is expected below.
    Kry3DRep* const huge = AddCube(viewer.Scene(), {0, 0, 49000}, 100000);
    ASSERT_TRUE(Start(hmd->BuildScenario()));
    EXPECT_EQ(scenario->GetVRAmbianceBagRep(), nullptr);
    // The factory was last told SelectExamine, but the scenario falls back to the default list,
    // with neither ambiance nor turntable stream.
    EXPECT_EQ(Behaviours(), kDefaultHeadset);
    EXPECT_FALSE(SiteDeclares(kTurntableStream));
    EXPECT_TRUE(IsNear(Room().GetVector(), {0, -4000, -1000}, kMillimetre));
    EXPECT_TRUE(IsNear(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).front().worldFromLocal, {}));
    Stop();

    huge->Destroy();
    // No flavour has been set since, and still the default list is expected: the fallback outlasts
    // the cube that caused it.
    scenario = hmd->BuildScenario();
    EXPECT_EQ(Behaviours(), kDefaultHeadset);
}

TEST_F(MultipipeComposition, APeerAppearsInTheHeadsetWhileItsSessionLasts) {
    PlugHeadset();
    ASSERT_TRUE(Start(hmd->BuildScenario()));
    const auto isPeerShown = [&] {
        // The ray starts 1000 mm from the peer's head, at the same height of 1700, and runs along
        // +Y towards it.
        return PickAlong(*viewer.DisplayViewpoint(0).GetBag(), {0, -1000, 1700}, kAxisY).GetPathCount() > 0;
    };
    {
        const TestPeer pat("host1", "Pat");
        pat.Move(QoAvatar::HMD, PoseAt(0, 0, 1700) * UprightRoom());
        Run(2);
        EXPECT_TRUE(isPeerShown());
    }
    Run(2);
    EXPECT_FALSE(isPeerShown());
}

TEST_F(MultipipeComposition, TheTestLibraryAddsTheDebugBehavioursThatTheEnvironmentNames) {
    // The names are settled early in a process: changing the variable to TooLate further down has
    // no effect, and A and B still come out. A process of its own also keeps the function
    // registered below away from other tests.
    InOwnProcess("QO_HMD_DEBUG_BEHAVIOURS", "A, B", [&] {
        SetTestEnvironment("QO_OPENVR_HANDTRACKING", "");
        PlugHeadset();
        scenario = hmd->BuildScenario();
        EXPECT_EQ(Behaviours(), kDefaultHeadset) << "without the library";

        // Has no captures, because it must convert to a plain function pointer. It makes one
        // behaviour for each name and then adds a null entry, for which the check b.Get() is
        // expected.
        const QoDebugBehavioursFunction create = [](const auto& iNames, const auto&, const auto&, const auto& iAvatar,
                                                    const auto&) {
            EXPECT_TRUE(iAvatar);
            auto* const behaviours = new QoSUIBehaviours;
            for (const KryUnicodeString& name : iNames)
                behaviours->emplace_back(qoMake<RecordingBehaviour>(name.Utf8()));
            behaviours->emplace_back(nullptr);
            return behaviours;
        };
        KryModeler::RegisterFunction("Testkit", "qoHMDDebugBehaviours_Create",
                                     reinterpret_cast<KryModeler::Function>(create));
        SetTestEnvironment("QO_HMD_DEBUG_BEHAVIOURS", "TooLate");
        const ExpectedChecks checks{"b.Get()"};
        scenario = hmd->BuildScenario();
        const QoSUIBehaviours& behaviours = Scenario().*Insides::kBehaviours;
        Names added;
        // Starts behind the nine default behaviours, so indices 9 to 11 are read. The null entry
        // is dropped alone here, unlike a standard behaviour that cannot be created, which takes
        // the others with it.
        for (std::size_t index = kDefaultHeadset.size(); index < behaviours.size(); ++index)
            added.push_back(behaviours[index]->GetName().Utf8());
        EXPECT_THAT(added, ElementsAre("A", "B", "QoTstHandsRenderModelBehaviour"));
    });
}

TEST(EnvironmentList, HasNoValueWhenUnsetBlankOrMalformed) {
    // One bad entry voids the whole list: in "A,two words" the A is fine, but the second name
    // contains a space. A space after a comma is accepted, as "A, B" shows in the test above. The
    // cast gives the values one common type, which a bare nullptr would prevent.
    for (const char* value : {static_cast<const char*>(nullptr), "", "  ", "A,two words", "A, ,B"}) {
        SetTestEnvironment("QO_LIST", value);
        EXPECT_FALSE(qoGetEnvList("QO_LIST")) << value;
    }
}

} // namespace
