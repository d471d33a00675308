/*
 * Checks the headset scenario configuration, first through its setters and then through a settings
 * dictionary. Both routes end in the same two outputs: the record from MultipipeScenarioParams,
 * and the devices, mappings, modes and interactions that the Construct methods build and a
 * Composition gathers. Device, flavour and default mode together decide what is built. Refused
 * values are watched in two places, the checks raised by the code and the errors recorded for the
 * user, and some values reach just one of them. Devices must be plugged before a Composition is
 * built, and the recorded errors are reset between the parts of a longer test.
 */
#include "configuration/QoSUIHmdScenarioConfiguration.h"

#include "configuration/Descriptions.h"
#include "configuration/QoSUIHmdScenarioKey.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "support/Checks.h"
#include "support/Composition.h"
#include "support/Geometry.h"
#include "support/TestMain.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace QoSUIHmdScenarioKey;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Configuration = QoSUIHmdScenarioConfiguration;

namespace {

// Plugs no devices by itself, as many of its tests read only the parameter record. A test that
// builds a Composition calls PlugEveryDevice first.
class HmdConfigurationFromDictionary : public testing::Test {
protected:
    // Makes a new configuration from the settings as they are at the moment of the call, so a test
    // can change m_settings and create again to see the difference.
    QoUnknownPtr<Configuration> Create() const { return Configuration::Create(m_settings); }

    QoDictionary m_settings;
};

using Flavor = Configuration::Flavor;
using Device = QoISUIHmdScenarioFactory::HmdDevice;
using NavMode = QoISUIHmdScenarioFactory::HmdNavMode;
using GroundMode = QoISUIHmdScenarioFactory::HmdGroundMode;
using Placement = QoISUIScenarioMultipipe::ICInitializationMode;

// A value outside the flavours the configuration supports. The setter stores it without complaint,
// and it is refused where the flavour is used.
constexpr auto kUnknownFlavor = static_cast<Flavor>(5);
constexpr const char* kUnsupported = "Unsupported scenario creation parameters";
// Kept apart from kUnsupported because ConstructDeviceMappings raises a text of its own and the
// tests compare whole strings.
constexpr const char* kUnsupportedMappings = "Unssuported scenario creation parameters";

void PlugEveryDevice() {
    // The three headset families get the same opaque headset, so a test can switch devices without
    // plugging again. The gamepad is needed for the zSight tests.
    for (const auto& family :
         {QoDeviceFamily::OPENVRDEVICE, QoDeviceFamily::OPENXRDEVICE, QoDeviceFamily::SENSICSZSIGHT})
        QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque(), family);
    QoSimulatedDevice::PlugGamepad();
}

/// The flags that are set in one record only.
Lines FlagsThatDiffer(const QoSUIScenarioMultipipeParams& iFirst, const QoSUIScenarioMultipipeParams& iSecond) {
    // Starts from the flags of the second record, strikes those that the first has too and appends
    // those that only the first has. With first {a, b} and second {b, c} the result is {c, a}. The
    // direction of a change is lost: a flag switched on and one switched off look alike.
    Lines differing = SetFlags(iSecond);
    for (const std::string& flag : SetFlags(iFirst)) {
        // std::erase returns how many entries it removed, so 0 means that the flag is missing from
        // the second record.
        if (std::erase(differing, flag) == 0)
            differing.push_back(flag);
    }
    return differing;
}

class HmdConfiguration : public testing::Test {
protected:
    HmdConfiguration() {
        PlugEveryDevice();
        // This variable influences the selection mappings. Setting it to null here gives every
        // test the same start, whatever a previous test put there.
        SetTestEnvironment("QO_SELECT_BEHAVIOR", nullptr);
    }

    // Builds a fresh record on each call, so two calls around a setter show its effect.
    QoSUIScenarioMultipipeParams Params() const { return m_conf->MultipipeScenarioParams(); }

    // Initialised before the constructor body, so it is created before the devices are plugged;
    // the devices are looked for later, when a Composition is built.
    QoUnknownPtr<Configuration> m_conf = Configuration::Create();
};

TEST_F(HmdConfiguration, StartsAsAnOpenVRHeadsetOnTheModelsFloor) {
    EXPECT_EQ(Params().mode, QoISUIScenarioMultipipe::Mode::Hmd);
    EXPECT_EQ(Params().icInitMode, Placement::ModelFloor);
    EXPECT_THAT(SetFlags(Params()),
                ElementsAre("avatar", "renderModelNavigationModes", "avatarOverlays", "displayControllers",
                            "displayGenericTrackers", "displayAnalogFeedback", "humanAvatarWoman", "groundLock",
                            "masterRendering", "mirrorWindow", "vrCollaboration"));

    const Composition headset(*m_conf);
    ASSERT_EQ(headset.devices.size(), 1U);
    EXPECT_EQ(headset.deviceConfigurations[0]->Type(), QoDeviceFamily::OPENVRDEVICE);
    EXPECT_EQ(headset.devices[0]->GetAlias(), "Vive");
    EXPECT_EQ(headset.devices[0]->GetComponentID(QoAtomicType::BUTTON, "bSystem_l"), 0U);
    // Generic trackers are numbered from 100, so the tenth is 109.
    EXPECT_EQ(headset.devices[0]->GetComponentID(QoAtomicType::TRACKER, "genericTracker_10"), 109U);
    EXPECT_EQ(DescribeTree(*headset.context),
              "InteractionContext[User[Head[QoSUICyclops[LeftEye RightEye] SideBySideScreen] "
              "LeftHand RightHand LeftController RightController] QoSUIPhysicalEnvironment]");
    // The room is first turned upright and then lowered by 1750, the default user size.
    // KeepsASettingWhenANewValueIsRefused sees the same offset follow UserSize.
    EXPECT_TRUE(IsNear(headset.context->GetMatrix(), PoseAt(0, 0, -1750) * UprightRoom()));
    EXPECT_THAT(ModeNames(headset.modes), ElementsAre("Examine*", "Fly", "Teleport", "Walk"));
    // One physical input can serve several modes: aVertical_1 drives MoveBF, Zoom and
    // TeleportPreview, and bCenter_1 drives ResetScale and TeleportJump.
    EXPECT_THAT(Describe(*headset.mappings),
                testing::ElementsAreArray(
                    {"Vive.headTracker target=Head type=Track", "Vive.controllerTracker_1 target=RightHand type=Track",
                     "Vive.controllerTracker_2 target=LeftHand type=Track", "Vive.stylus target=RightHand type=Track",
                     "Vive.eyeTracker_1 target=LeftEye type=Track", "Vive.eyeTracker_2 target=RightEye type=Track",
                     "Vive.aVertical_1 transform=MoveBF", "Vive.aHorizontal_1 transform=MoveLR",
                     "Vive.aHorizontal_2 transform=Turn", "Vive.aVertical_1 transform=Zoom",
                     "Vive.aVertical_1 transform=TeleportPreview", "Vive.bCenter_1 transform=ResetScale",
                     "Vive.bCenter_1 transform=TeleportJump", "Vive.bGrip_2 type=SwitchNavigationMode"}));
}

TEST_F(HmdConfiguration, GivesTheHeadsetAndTheZSightEveryComponentInOrder) {
    Lines headset = {"tracker 0 headTracker",
                     "tracker 1 controllerTracker_1",
                     "tracker 2 controllerTracker_2",
                     "tracker 3 eyeTracker_1",
                     "tracker 4 eyeTracker_2",
                     "tracker 5 stylus",
                     "analog 0 aHorizontal_1",
                     "analog 1 aVertical_1",
                     "analog 2 aTrigger_1",
                     "analog 3 aStickX_1",
                     "analog 4 aStickY_1",
                     "analog 5 aGrip_1",
                     "analog 10 aHorizontal_2",
                     "analog 11 aVertical_2",
                     "analog 12 aTrigger_2",
                     "analog 13 aStickX_2",
                     "analog 14 aStickY_2",
                     "analog 15 aGrip_2",
                     "analog 20 aTip",
                     "analog 21 aPrimary",
                     "analog 22 aGrip",
                     "button 0 bSystem_l",
                     "button 1 bMenu_1",
                     "button 2 bGrip_1",
                     "button 3 bCenter_1",
                     "button 4 bTrigger_1",
                     "button 5 bThumbstick_1",
                     "button 6 bA_1",
                     "button 7 bB_1",
                     "button 8 bSystem_2",
                     "button 9 bMenu_2",
                     "button 10 bGrip_2",
                     "button 11 bCenter_2",
                     "button 12 bTrigger_2",
                     "button 13 bThumbstick_2",
                     "button 14 bX_2",
                     "button 15 bY_2",
                     "button 31 bProximity",
                     "button 20 bTip",
                     "button 21 bPrimary"};
    // Appended last because the definition lists the generic trackers after the buttons.
    for (int number = 1; number <= 10; ++number)
        headset.push_back("tracker " + std::to_string(99 + number) + " genericTracker_" + std::to_string(number));
    const auto definitionOf = [](const QoDeviceHandleConfiguration& iConfiguration) {
        return Describe(iConfiguration.Dictionary().Get<QoDeviceDefinition>(QoDeviceConfKey::DEFINITION));
    };

    // OpenVR and OpenXR headsets must give the very same definition, so the mappings can use one
    // set of component names for both.
    for (const Device device : {Device::OpenVR, Device::OpenXR}) {
        m_conf->Device(device);
        const Composition composition(*m_conf);
        ASSERT_EQ(composition.deviceConfigurations.size(), 1U);
        EXPECT_EQ(definitionOf(*composition.deviceConfigurations[0]), headset);
        // Looked up by number, as this button sits between 15 and 20 in the list: its ID comes
        // from the definition and not from its position.
        EXPECT_EQ(composition.devices[0]->GetComponentName(QoAtomicType::BUTTON, 31), "bProximity");
    }

    m_conf->Device(Device::SensicsZSight);
    // Flying opens the gamepad, hence two device configurations below. The zSight comes first and
    // has nothing but a head tracker.
    m_conf->DefaultNavigation(NavMode::Fly);
    const Composition zSight(*m_conf);
    ASSERT_EQ(zSight.deviceConfigurations.size(), 2U);
    EXPECT_EQ(definitionOf(*zSight.deviceConfigurations[0]), Lines{"tracker 0 headTracker"});
}

TEST_F(HmdConfiguration, HandsEachSwitchToItsOwnParameter) {
    struct Case {
        void (Configuration::*setter)(bool);
        // Must be the opposite of what is in force when the row is reached, or the comparison
        // finds no difference and the row fails.
        bool value;
        const char* flag;
    };
    const Case cases[] = {{&Configuration::ProductExplore, true, "productExplore"},
                          {&Configuration::CommandsMenu, true, "commandsMenu"},
                          {&Configuration::NavigationNext, true, "navigationNext"},
                          {&Configuration::AnimatedComponents, true, "animatedComponents"},
                          {&Configuration::GICapture, true, "giCapture"},
                          {&Configuration::GIImmersiveMode, true, "giImmersiveMode"},
                          {&Configuration::VRCollaboration, false, "vrCollaboration"},
                          {&Configuration::HumanAvatar, true, "humanAvatar"},
                          {&Configuration::HumanAvatarGender, false, "humanAvatarWoman"},
                          {&Configuration::GroundLock, false, "groundLock"},
                          {&Configuration::MasterRendering, false, "masterRendering"},
                          {&Configuration::Highlight, true, "highlight"},
                          {&Configuration::PreHighlight, true, "prehighlight"},
                          {&Configuration::MirrorWindow, false, "mirrorWindow"},
                          {&Configuration::AsynchronousRendering, true, "asynchronousRendering"},
                          {&Configuration::DisplayGenericTrackers, false, "displayGenericTrackers"},
                          {&Configuration::DisplayAnalogFeedback, false, "displayAnalogFeedback"}};
    for (const auto& [setter, value, flag] : cases) {
        // Taken anew for each row, because the switches are not set back and the changes pile up
        // on the same configuration.
        const QoSUIScenarioMultipipeParams before = Params();
        // The setter is a pointer to a member function, which std::invoke calls on the
        // configuration.
        std::invoke(setter, *m_conf, value);
        EXPECT_THAT(FlagsThatDiffer(before, Params()), ElementsAre(flag));
    }

    m_conf->HumanAvatarHeight(1600.0);
    EXPECT_EQ(Params().humanAvatarHeight, 1600.0);
    // Switching the avatar off also brings back its defaults: the height returns from 1600 to
    // 1750, and the gender, which the table above had switched to false, is true again.
    m_conf->HumanAvatar(false);
    EXPECT_EQ(Params().humanAvatarHeight, 1750.0);
    EXPECT_TRUE(Params().humanAvatarWoman);

    // Two flags tell "asked to be off" from "not asked": the call marks the camera navigation as
    // set even though it disables it, and the camera names are passed on all the same.
    m_conf->CameraNavigation(false, {"Front", "Top"});
    EXPECT_TRUE(Params().cameraNavigationSet && !Params().cameraNavigationEnabled);
    EXPECT_EQ(Params().cameraNames, (KryListValKryUnicodeString{"Front", "Top"}));
}

// The flavour is asked first. With the standard flavour the ground mode decides, and only then
// does the choice between a given and an automatic height matter.
TEST_F(HmdConfiguration, PlacesTheRoomByFlavourThenByGroundMode) {
    m_conf->ManualGroundHeight(1200.0);
    EXPECT_EQ(Params().icInitMode, Placement::GroundHeight);
    EXPECT_EQ(Params().groundHeight, 1200.0);
    // Ground mode 0 puts the camera upright although a manual height was set just before, so the
    // height is not used in this mode.
    m_conf->GroundMode(static_cast<GroundMode>(0));
    EXPECT_EQ(Params().icInitMode, Placement::UprightCamera);
    m_conf->GroundMode(static_cast<GroundMode>(1));
    m_conf->AutomaticGroundHeight();
    EXPECT_EQ(Params().icInitMode, Placement::ModelFloor);

    // This flavour takes its place from the ambiance, and the ground settings made above no longer
    // have a say.
    m_conf->ScenarioFlavor(Flavor::SelectExamine);
    EXPECT_EQ(Params().icInitMode, Placement::AmbianceStartingPose);
    EXPECT_TRUE(Params().selectExamine && Params().vrCollaboration);
    m_conf->ScenarioFlavor(Flavor::ExamineWithHands);
    EXPECT_EQ(Params().icInitMode, Placement::UprightCamera);
    // Collaboration is on by default and was still on with SelectExamine, but it is off in the
    // record with this flavour.
    EXPECT_FALSE(Params().selectExamine || Params().vrCollaboration);

    m_conf->ScenarioFlavor(kUnknownFlavor);
    // Declared after the setter, since the check comes when the parameters are read. An unknown
    // flavour falls back to the upright camera.
    const ExpectedChecks checks{kUnsupported};
    EXPECT_EQ(Params().icInitMode, Placement::UprightCamera);
}

TEST_F(HmdConfiguration, KeepsASettingWhenANewValueIsRefused) {
    m_conf->Device(Device::OpenXR);
    m_conf->DefaultNavigation(NavMode::Teleport);
    m_conf->UserSize(1600.0);
    m_conf->PupillaryDistance(58.0);
    m_conf->NavigationSpeed(3.0);
    m_conf->Scale(2.0);
    m_conf->InteractionContextScale(4.0);

    // Seven refused calls follow but only six texts are listed: an unknown default navigation mode
    // is dropped without a check. NaN fails the "above 0" tests because comparisons with it are
    // false.
    const ExpectedChecks checks{"Device not managed", "Unknown ground mode", "iDist>0.",
                                "iSpeed>0.",          "iScale>0.",           "iScale>0."};
    m_conf->Device(static_cast<Device>(3));
    m_conf->DefaultNavigation(static_cast<NavMode>(4));
    m_conf->GroundMode(static_cast<GroundMode>(2));
    m_conf->PupillaryDistance(-1.0);
    m_conf->NavigationSpeed(NAN);
    m_conf->Scale(0.0);
    m_conf->InteractionContextScale(NAN);

    EXPECT_TRUE(Params().openXR);
    EXPECT_EQ(Params().icInitMode, Placement::ModelFloor);
    EXPECT_EQ(Params().modelScale, 2.0);
    EXPECT_EQ(Params().interactionContextScale, 4.0);
    const Composition headset(*m_conf);
    EXPECT_EQ(headset.deviceConfigurations.at(0)->Type(), QoDeviceFamily::OPENXRDEVICE);
    // Teleport keeps the star, so the unknown mode 4 replaced nothing.
    EXPECT_THAT(ModeNames(headset.modes), ElementsAre("Examine", "Fly", "Teleport*", "Walk"));
    EXPECT_EQ(headset.Speed("Fly", "MoveBF"), 3.0);
    // The 58 given above does not show here: the distance set by hand goes to a zSight, and other
    // headsets use their own measure.
    EXPECT_EQ(headset.PupillaryDistance(), 65.0);
    // A user size of 1600 lowers the room by 1600.
    EXPECT_TRUE(IsNear(headset.context->GetMatrix().GetVector(), {0, 0, -1600}));
}

TEST_F(HmdConfiguration, BuildsFourModesForTheControllers) {
    // Set to 2 so that the speeds which follow the setting stand out: moves and zoom show 2, while
    // the turn stays at 0.6.
    m_conf->NavigationSpeed(2.0);
    const Composition headset(*m_conf);
    const QoSUINavigationModes& modes = headset.modes;
    const std::string turn =
        "Turn: rotate about User(0, 1, 0) at Head(0, 0, 0) speed 0.6 inverted texture=TurnLeftRight.png";
    const std::string forward =
        "MoveBF: translate along RightHand(0, 0, 1) speed 2 inverted texture=TranslateFrontBottom.png";
    const std::string sideways = "MoveLR: translate along RightHand(1, 0, 0) speed 2 texture=TranslateLeftRight.png";
    // Preview and jump share one aim, so the target shown is the target reached. They differ in
    // their state, Preactivate against Activate, and in the texture.
    const std::string aim = ": teleport along RightHand(0, 0, -1) facing RightHand(1, 0, 0)";

    // Scaling is bounded from 0.05 to 20 around the head, so zooming can neither shrink the scene
    // to nothing nor grow it without end.
    EXPECT_THAT(Describe(*modes.at("Examine")),
                ElementsAre("ResetScale: reset scale at Head(0, 0, 0) texture=Scale1.png", turn,
                            "Zoom: scale at Head(0, 0, 0) speed 2 inverted texture=ZoomInOut.png",
                            "ScaleCst: limit scale at Head(0, 0, 0) from 0.05 to 20"));
    EXPECT_THAT(Describe(*modes.at("Fly")), ElementsAre(forward, sideways, turn));
    EXPECT_THAT(Describe(*modes.at("Walk")),
                ElementsAre(forward, sideways, turn, "YOffsetCst: limit offset Y from 0 to 0"));
    EXPECT_THAT(Describe(*modes.at("Teleport")),
                ElementsAre("TeleportJump" + aim + " state=Activate texture=Teleport.png",
                            "TeleportPreview" + aim + " state=Preactivate"));
}

TEST_F(HmdConfiguration, AddsToWhatTheCallerAlreadyHas) {
    // Not const, as the test takes one mode out and has the configuration fill the same containers
    // a second time.
    Composition headset(*m_conf);
    const auto walk = headset.modes.at("Walk");
    headset.modes.erase("Fly");
    QoMessageLog log;
    m_conf->ConstructInputDeviceConfigurations(headset.deviceConfigurations, log);
    m_conf->ConstructNavigation(headset.context.Get(), headset.modes);
    // Device configurations are appended without looking for an equal one, so the second call
    // doubles the headset.
    EXPECT_EQ(headset.deviceConfigurations.size(), 2U);
    EXPECT_EQ(headset.modes.size(), 4U);
    // Modes are kept by name: Walk must still be the very same object, and only the erased Fly is
    // made again, which brings the count back to four.
    EXPECT_EQ(headset.modes.at("Walk"), walk);
}

// Triggers and grips are shared out by three things at once: the flavour, the product exploration
// switch and an environment variable. Each row fixes all three and lists the mappings and
// interactions that must result.
TEST_F(HmdConfiguration, GivesTheTriggersAndGripsToTheFlavour) {
    const std::string switchMode = "Vive.bGrip_2 type=SwitchNavigationMode";
    struct Case {
        Flavor flavor;
        // Value given to QO_SELECT_BEHAVIOR before the scenario is composed. The rows use an empty
        // text, "0" and "1".
        const char* selectVariable;
        // When on, the first grip switches the interaction mode. In the first row, the standard
        // flavour with this switch on, there is no selection by trigger either.
        bool productExplore;
        Lines mappings;
        Lines interactions;
    };
    const Case cases[] = {
        {Flavor::Standard, "", true, {"Vive.bGrip_1 type=SwitchInteractionMode", switchMode}, {}},
        {Flavor::Standard,
         "0",
         false,
         {"Vive.aTrigger_1 action=SelectionPreactivation", switchMode, "Vive.bTrigger_1 action=SelectionActivation"},
         {"SelectionInteraction: Select along RightHand(0, 0, -1) Preactivate=SelectionPreactivation "
          "Activate=SelectionActivation"}},
        {Flavor::SelectExamine,
         "1",
         false,
         {"Vive.aTrigger_1 action=SelectExaminePreactivation", switchMode,
          "Vive.bTrigger_1 action=SelectExamineActivation"},
         {"SelectExamineInteraction: SelectExamine along RightHand(0, 0, -1) Preactivate=SelectExaminePreactivation "
          "Activate=SelectExamineActivation"}},
        {Flavor::ExamineWithHands,
         "1",
         true,
         {"Vive.bTrigger_1 transform=RightExamineActivation", "Vive.bTrigger_2 transform=LeftExamineActivation",
          "Vive.bGrip_1 type=SwitchInteractionMode"},
         {}}};
    for (const Case& expected : cases) {
        m_conf->ScenarioFlavor(expected.flavor);
        m_conf->ProductExplore(expected.productExplore);
        // Set before the Composition is built, because that is when the mappings and interactions
        // are made.
        SetTestEnvironment("QO_SELECT_BEHAVIOR", expected.selectVariable);
        const Composition headset(*m_conf);
        Lines mappings = Describe(*headset.mappings);
        // Leaves only the lines that mention a trigger or a grip, so the many other mappings of
        // the headset need not be repeated in each row. The order of the remaining lines is kept.
        std::erase_if(mappings, [](const std::string& iLine) {
            return !testing::Value(iLine, testing::ContainsRegex("Trigger|Grip"));
        });
        EXPECT_EQ(mappings, expected.mappings);
        EXPECT_EQ(Describe(headset.interactions), expected.interactions);
    }
}

TEST_F(HmdConfiguration, ExaminesWithHandsInASingleMode) {
    m_conf->ScenarioFlavor(Flavor::ExamineWithHands);
    const Composition headset(*m_conf);
    // This flavour replaces the four usual modes with one. With nothing to switch between, its
    // mappings in the table above also lack SwitchNavigationMode.
    ASSERT_THAT(ModeNames(headset.modes), ElementsAre("ExamineWithHands*"));
    EXPECT_THAT(Describe(*headset.modes.at("ExamineWithHands")),
                ElementsAre("LeftExamineActivation: examine with LeftHand state=LeftActivation",
                            "RightExamineActivation: examine with RightHand state=RightActivation"));
}

TEST_F(HmdConfiguration, SteersAZSightWithAGamepadThatOnlyFlyAndWalkOpen) {
    // Even with the value that goes with selection on the other headsets, a zSight must yield no
    // interactions.
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    m_conf->Device(Device::SensicsZSight);
    m_conf->PupillaryDistance(58.0);
    // The gamepad mappings are expected from the start, although the first Composition opens no
    // gamepad. The list is extended further down instead of being written twice.
    Lines mappings = {"zSight.headTracker target=Head type=Track",
                      "Gamepad.LSY transform=MoveBF",
                      "Gamepad.LSX transform=MoveLR",
                      "Gamepad.RSY transform=Lift",
                      "Gamepad.RSX transform=Turn",
                      "Gamepad.LSY transform=Zoom"};
    const Composition alone(*m_conf);
    // The default mode is still Examine here, and with it just the zSight is opened.
    ASSERT_EQ(alone.devices.size(), 1U);
    EXPECT_EQ(alone.devices[0]->GetAlias(), "zSight");
    // For this device the eye distance travels in the device configuration, which is how a zSight
    // gets to know it.
    EXPECT_EQ(alone.deviceConfigurations[0]->Dictionary().Get<double>(QoDeviceConfKey::MANUALIPD), 58.0);
    EXPECT_EQ(Describe(*alone.mappings), mappings);
    EXPECT_THAT(alone.interactions, IsEmpty());
    // The room is only turned upright, without the drop by the user size that the other headsets
    // get.
    EXPECT_TRUE(IsNear(alone.context->GetMatrix(), UprightRoom()));

    m_conf->DefaultNavigation(NavMode::Walk);
    const Composition steered(*m_conf);
    ASSERT_EQ(steered.devices.size(), 2U);
    EXPECT_EQ(steered.devices[1]->GetAlias(), "Gamepad");
    // Choosing Walk adds one mapping at the end, START for switching modes, and leaves the others
    // as they were.
    mappings.emplace_back("Gamepad.START type=SwitchNavigationMode");
    EXPECT_EQ(Describe(*steered.mappings), mappings);

    const std::string turn = "Turn: rotate about User(0, 1, 0) at Head(0, 0, 0) speed 0.6 inverted";
    const std::string forward = "MoveBF: translate along Head(0, 0, 1) speed 1 inverted";
    const std::string sideways = "MoveLR: translate along Head(1, 0, 0) speed 1";
    // There is no Teleport for this device, and none of the names carries a star.
    ASSERT_THAT(ModeNames(steered.modes), ElementsAre("Examine", "Fly", "Walk"));
    // Zoom is centred on the origin of the context, while the OpenVR headset zooms around the
    // head.
    EXPECT_THAT(Describe(*steered.modes.at("Examine")), ElementsAre(turn, "Zoom: scale at (0, 0, 0) speed 1 inverted"));
    EXPECT_THAT(Describe(*steered.modes.at("Fly")),
                ElementsAre("Lift: translate along (0, 0, 1) speed 1", forward, sideways, turn));
    EXPECT_THAT(Describe(*steered.modes.at("Walk")),
                ElementsAre(forward, sideways, turn, "YOffsetCst: limit offset Y from 0 to 0"));
}

TEST_F(HmdConfiguration, RefusesAFlavourThatTheDeviceLacks) {
    struct Case {
        Device device;
        Flavor flavor;
        // Tells whether ConstructDeviceMappings still succeeds. With an unknown flavour an OpenXR
        // headset gets its mappings, whereas an OpenVR headset gets none.
        bool isMapped;
    };
    for (const auto [device, flavor, isMapped] :
         {Case{Device::SensicsZSight, Flavor::SelectExamine, false},
          Case{Device::SensicsZSight, Flavor::ExamineWithHands, false}, Case{Device::OpenVR, kUnknownFlavor, false},
          Case{Device::OpenXR, kUnknownFlavor, true}}) {
        m_conf->Device(device);
        m_conf->ScenarioFlavor(flavor);
        QoUnknownPtr<QoSUIInteractionContext> context;
        QoUnknownPtr<QoSUIDeviceMappings> mappings;
        QoSUINavigationModes modes;
        QoSUIInteractionModes interactions;
        const CapturedChecks checks;
        // The context depends on neither the device nor the flavour in a way that could fail, so
        // it is built in all four cases and the calls below have something to work on.
        EXPECT_EQ(m_conf->ConstructSUIScenario(context, "CAVE"), S_OK);
        EXPECT_EQ(m_conf->ConstructNavigation(context.Get(), modes), E_FAIL);
        EXPECT_EQ(m_conf->ConstructInteractions(context.Get(), interactions), E_FAIL);
        EXPECT_EQ(m_conf->ConstructDeviceMappings(mappings, {}), isMapped ? S_OK : E_FAIL);
        EXPECT_TRUE(modes.empty() && interactions.empty());
        // Guards against the null pointer that a failed call leaves in mappings; a refused flavour
        // must not leave half a table behind.
        EXPECT_EQ(mappings ? Describe(*mappings).size() : 0, isMapped ? 13U : 0U);
        // One check per failing call, in the order of the calls: navigation, interactions, then
        // the mappings with their own text.
        EXPECT_EQ(checks.Texts(), (isMapped ? Lines{kUnsupported, kUnsupported}
                                            : Lines{kUnsupported, kUnsupported, kUnsupportedMappings}));
    }
}

TEST_F(HmdConfiguration, RefusesAnInfiniteEyeDistanceThatTheDeviceLayerWouldRefuse) {
    m_conf->Device(Device::SensicsZSight);
    m_conf->DefaultNavigation(NavMode::Fly);
    // Infinity is above 0, so it passes the test that stops zero, negative numbers and NaN. It
    // needs a refusal of its own, which is recorded as an error.
    m_conf->PupillaryDistance(INFINITY);
    QoDeviceHandleConfigurations devices;
    QoMessageLog log;
    EXPECT_EQ(m_conf->ConstructInputDeviceConfigurations(devices, log), S_OK);
    ASSERT_EQ(devices.size(), 2U);
    // The refused value must not reach the device: the configuration carries the default of 65.
    EXPECT_EQ(devices[0]->Dictionary().Find<double>(QoDeviceConfKey::MANUALIPD), 65.0);
    ASSERT_EQ(RecordedErrors().size(), 1U);
    EXPECT_EQ(RecordedErrors()[0].diagnostic, "PupillaryDistance is inf: give an eye distance above 0 mm, and finite. "
                                              "As it is, the setting keeps its earlier value.");
}

TEST_F(HmdConfigurationFromDictionary, ReadsEachFlagIntoItsOwnParameter) {
    struct Case {
        const char* key;
        // Chosen to differ from the default. For the keys that begin with DISABLE the sense is
        // turned round: DISABLEMIRRORWINDOW 1 switches the mirror window off, and DISABLEHIGHLIGHT
        // 0 switches highlighting on.
        int value;
        const char* flag;
    };
    const Case cases[] = {{CAMERASTYPE, 2, "cameraNavigationEnabled"},
                          {GICAPTURE, 1, "giCapture"},
                          {GIVISUALIZEMODE, 1, "giImmersiveMode"},
                          {HUMANAVATAR, 1, "humanAvatar"},
                          {ISWOMAN, 0, "humanAvatarWoman"},
                          {ENABLEGROUNDLOCK, 0, "groundLock"},
                          {DISABLEMASTERRENDERING, 1, "masterRendering"},
                          {DISABLEMIRRORWINDOW, 1, "mirrorWindow"},
                          {DISABLEPREHIGHLIGHT, 0, "prehighlight"},
                          {DISABLEHIGHLIGHT, 0, "highlight"},
                          {DISPLAYGENERICTRACKERS, 0, "displayGenericTrackers"},
                          {DISPLAYANALOGFEEDBACK, 0, "displayAnalogFeedback"},
                          {AMBIANCEMODE, 0, "selectExamine"}};
    for (const auto& [key, value, flag] : cases) {
        // Earlier rows stay in the dictionary, so the comparison starts from a configuration that
        // already holds them, and one flag may change per row.
        const QoSUIScenarioMultipipeParams before = Create()->MultipipeScenarioParams();
        m_settings.Set(key, value);
        EXPECT_THAT(FlagsThatDiffer(before, Create()->MultipipeScenarioParams()), ElementsAre(flag));
    }

    // AMBIANCEMODE 0 from the table is still set, which alone would select SelectExamine.
    // HMDREALITYTYPE 1 takes precedence and gives the hands flavour.
    m_settings.Set(HMDREALITYTYPE, 1);
    PlugEveryDevice();
    EXPECT_THAT(ModeNames(Composition(*Create()).modes), ElementsAre("ExamineWithHands*"));
}

TEST_F(HmdConfigurationFromDictionary, StoresValuesUncheckedAndUnmapped) {
    m_settings.Set(HMDTYPE, QoDeviceFamily::OPENXRDEVICE);
    // Number 3 stands for Walk, which gets the star further down.
    m_settings.Set(NAVMODE, 3);
    m_settings.Set(SPEED, 2.5);
    m_settings.Set(USERSIZE, 1500.0);
    m_settings.Set(SCALE, 0.5);
    m_settings.Set(ICSCALE, 3.0);
    // Mode 0 means that the height given with GROUNDHEIGHT is used, hence Placement::GroundHeight
    // below.
    m_settings.Set(GROUNDHEIGHTMODE, 0);
    m_settings.Set(GROUNDHEIGHT, 40.0);
    m_settings.Set(GROUNDAXIS, kAxisY);
    m_settings.Set(HUMANAVATAR, 1);
    m_settings.Set(AVATARHEIGHT, 1900.0);
    m_settings.Set(ENABLEDCAMERASLIST, KryListValKryUnicodeString{"Front"});

    const QoSUIScenarioMultipipeParams params = Create()->MultipipeScenarioParams();
    // The list of cameras arrives although the navigation between them is not marked as set: no
    // CAMERASTYPE was given, and the two keys are read independently.
    EXPECT_TRUE(params.openXR && !params.cameraNavigationSet);
    EXPECT_EQ(params.cameraNames.Size(), 1);
    EXPECT_EQ(params.icInitMode, Placement::GroundHeight);
    EXPECT_TRUE(IsNear(params.groundAxis, kAxisY));
    EXPECT_THAT(
        (std::vector{params.modelScale, params.interactionContextScale, params.groundHeight, params.humanAvatarHeight}),
        ElementsAre(0.5, 3.0, 40.0, 1900.0));
    PlugEveryDevice();
    const Composition headset(*Create());
    EXPECT_THAT(ModeNames(headset.modes), ElementsAre("Examine", "Fly", "Teleport", "Walk*"));
    EXPECT_EQ(headset.Speed("Walk", "MoveLR"), 2.5);
    EXPECT_TRUE(IsNear(headset.context->GetMatrix().GetVector(), {0, 0, -1500}));

    // The dictionary numbers this the other way round from the setter: here 1 gives the upright
    // camera, whereas GroundMode takes 0 for it. The height settings above no longer count.
    m_settings.Set(GROUNDMODE, 1);
    EXPECT_EQ(Create()->MultipipeScenarioParams().icInitMode, Placement::UprightCamera);
}

TEST_F(HmdConfigurationFromDictionary, TellsAMeasureThatNoPersonHasAsTheSettersDo) {
    // Three implausible measures, treated in two ways: the eye distance and the avatar height are
    // reported but still taken, while the negative user size is reported and dropped.
    m_settings.Set(IPD, 1e6);
    m_settings.Set(AVATARHEIGHT, -1.0);
    m_settings.Set(USERSIZE, -1750.0);
    m_settings.Set(GROUNDMODE, 1);
    PlugEveryDevice();
    const QoUnknownPtr<Configuration> configuration = Create();
    // Copied right after Create(), so the list holds what reading the dictionary reported and
    // nothing from the Composition built later.
    const std::vector<RecordedError> errors = RecordedErrors();
    std::vector<std::string> diagnostics;
    for (const RecordedError& error : errors) {
        EXPECT_EQ(error.key, "SettingValueERR_0001");
        diagnostics.push_back(error.diagnostic);
    }
    // The errors come in the order in which the settings are read, which differs from the order in
    // which they were set: USERSIZE comes before AVATARHEIGHT.
    EXPECT_THAT(
        diagnostics,
        ElementsAre("IPD is 1e+06: give the distance between a person's eyes, from 40 to 90 mm. As it is, it is "
                    "taken: a zSight places its eyes that far apart, and the other headsets their own measure.",
                    "USERSIZE is -1750: give a user size of 0 mm or more. As it is, the setting keeps its "
                    "earlier value.",
                    "AVATARHEIGHT is -1: give a height above 0 mm, such as 1750. As it is, it is taken, and the "
                    "host's human avatar, when HumanAvatar is on, is asked for at that height."));
    // The user stands at the size that was in force: the setting's default.
    EXPECT_TRUE(IsNear(Composition(*configuration).context->GetMatrix().GetVector(), {0, 0, -1750}));

    // An eye distance that cannot be is refused, as its option refuses it.
    QoSUIErrorHandler::GetInstance()->Reset();
    // A fresh dictionary, so that the measures of the first part do not report themselves again
    // with every Create().
    m_settings = {};
    m_settings.Set(IPD, 0.0);
    {
        // Zero raises a check as well as an error. The block ends the expectation before infinity
        // is tried, which passes the "above 0" test and so shows up among the errors only.
        const ExpectedChecks checks{"iDist>0."};
        EXPECT_EQ(Composition(*Create()).PupillaryDistance(), 65.0);
    }
    m_settings.Set(IPD, std::numeric_limits<double>::infinity());
    EXPECT_EQ(Composition(*Create()).PupillaryDistance(), 65.0);
    // Common ending of the messages for refused settings. A message without it, like the one for
    // AVATARHEIGHT, belongs to a value that is taken.
    const std::string kept = ". As it is, the setting keeps its earlier value.";
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(Field(&RecordedError::diagnostic, "IPD is 0: give an eye distance above 0 mm" + kept),
                            Field(&RecordedError::diagnostic,
                                  "IPD is inf: give an eye distance above 0 mm, and finite" + kept)));

    // A size that is no person's, though above 0, is told as well.
    QoSUIErrorHandler::GetInstance()->Reset();
    m_settings = {};
    m_settings.Set(GROUNDMODE, 1);
    m_settings.Set(USERSIZE, std::numeric_limits<double>::infinity());
    m_settings.Set(AVATARHEIGHT, std::numeric_limits<double>::infinity());
    // The infinite user size was refused, so the room is lowered by the default of 1750.
    EXPECT_TRUE(IsNear(Composition(*Create()).context->GetMatrix().GetVector(), {0, 0, -1750}));
    EXPECT_THAT(
        RecordedErrors(),
        ElementsAre(Field(&RecordedError::diagnostic, "USERSIZE is inf: give a user size of 0 mm or more" + kept),
                    Field(&RecordedError::diagnostic, testing::StartsWith("AVATARHEIGHT is inf: give a height "
                                                                          "above 0 mm, such as 1750. As it is, "
                                                                          "it is taken"))));

    // So are a speed and scales that cannot work, which the options refuse too.
    QoSUIErrorHandler::GetInstance()->Reset();
    m_settings = {};
    m_settings.Set(SPEED, -2.0);
    m_settings.Set(SCALE, 0.0);
    m_settings.Set(ICSCALE, std::numeric_limits<double>::infinity());
    // Declared outside the block so that the configuration outlives the expected checks and can be
    // examined afterwards.
    QoUnknownPtr<Configuration> refusing;
    {
        // Three bad values but two checks: the infinite ICSCALE is above 0, so it is refused with
        // a recorded error alone.
        const ExpectedChecks checks{"iSpeed>0.", "iScale>0."};
        refusing = Create();
    }
    const QoSUIScenarioMultipipeParams params = refusing->MultipipeScenarioParams();
    // All three settings fall back to 1, the value they have when nothing is given.
    EXPECT_EQ(params.modelScale, 1.0);
    EXPECT_EQ(params.interactionContextScale, 1.0);
    EXPECT_EQ(Composition(*refusing).Speed("Fly", "MoveLR"), 1.0);
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(Field(&RecordedError::diagnostic, "SPEED is -2: give a navigation speed above 0" + kept),
                            Field(&RecordedError::diagnostic, "SCALE is 0: give a model scale above 0" + kept),
                            Field(&RecordedError::diagnostic, "ICSCALE is inf: give a scale of the interaction "
                                                              "context above 0, and finite" +
                                                                  kept)));
}

TEST_F(HmdConfigurationFromDictionary, LeavesMeaninglessValuesToThoseWhoReadThem) {
    // Numbers of the right type but without a meaning. They pass the reading of the dictionary and
    // are judged where they are used.
    m_settings.Set(NAVMODE, 9);
    m_settings.Set(GROUNDHEIGHTMODE, 9);
    PlugEveryDevice();
    {
        const ExpectedChecks reported{"The setting NAVMODE is 9, which numbers no navigation mode (1 Examine, 2 Fly, "
                                      "3 Walk, 4 Teleport): none is the default"};
        const auto configuration = Create();
        // All four modes are still built, but none has the star, since 9 names no mode.
        EXPECT_THAT(ModeNames(Composition(*configuration).modes), ElementsAre("Examine", "Fly", "Teleport", "Walk"));
    }
    ASSERT_EQ(RecordedErrors().size(), 1U);
    EXPECT_EQ(RecordedErrors()[0].diagnostic, "NAVMODE is 9: give 1 for Examine, 2 for Fly, 3 for Walk or 4 for "
                                              "Teleport. As it is, no navigation mode is the default, and the scenario "
                                              "starts in Examine.");
    // Clears the recorded errors and then gives NAVMODE a valid number, so that the second half
    // deals with the other two settings alone.
    QoSUIErrorHandler::GetInstance()->Reset();

    m_settings.Set(NAVMODE, 1);
    m_settings.Set(HMDTYPE, "Monocle");
    QoDeviceHandleConfigurations devices;
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    QoMessageLog log;
    // One text for each of the next three calls, in their order. Each call creates its own
    // configuration, and creating it adds no check, so the unknown headset type is noticed only
    // when devices or mappings are asked for.
    const ExpectedChecks checks{"Unknown ground height mode", kUnsupported, kUnsupportedMappings};
    // An unknown height mode falls back to the upright camera.
    EXPECT_EQ(Create()->MultipipeScenarioParams().icInitMode, Placement::UprightCamera);
    EXPECT_EQ(Create()->ConstructInputDeviceConfigurations(devices, log), E_FAIL);
    EXPECT_EQ(Create()->ConstructDeviceMappings(mappings, {}), E_FAIL);
}

TEST_F(HmdConfigurationFromDictionary, ReportsAKeyThatIsNoneOfItsOwnAndGoesOnWithTheOthers) {
    // One letter short of NAVMODE, close enough for the message to suggest the right key. "Colour"
    // resembles none, so its message lists the settings instead.
    m_settings.Set("NAVMOD", 2);
    m_settings.Set("Colour", "red");
    m_settings.Set(SPEED, 2.0);
    const CapturedChecks checks;
    const auto configuration = Create();
    ASSERT_EQ(checks.Texts().size(), 2U);
    // The two reports do not follow the order of the Set calls: Colour comes first although NAVMOD
    // was set before it.
    EXPECT_EQ(checks.Texts()[0],
              "The setting Colour is no setting of a headset scenario, and is ignored; the settings "
              "are HMDREALITYTYPE, AMBIANCEMODE, HMDTYPE, IPD, NAVMODE, SPEED, PRODUCTEXPLORE, "
              "GICAPTURE, GIVISUALIZEMODE, SCALE, GROUNDMODE, GROUNDHEIGHTMODE, USERSIZE, GROUNDHEIGHT, "
              "HUMANAVATAR, ISWOMAN, AVATARHEIGHT, ENABLEGROUNDLOCK, DISABLEMASTERRENDERING, "
              "DISABLEMIRRORWINDOW, DISABLEPREHIGHLIGHT, DISABLEHIGHLIGHT");
    EXPECT_EQ(checks.Texts()[1], "The setting NAVMOD is no setting of a headset scenario, and is ignored: did you mean "
                                 "NAVMODE?");
    PlugEveryDevice();
    // The suggestion is not acted upon: the 2 given under the misspelt key would mean Fly, yet
    // Examine keeps the star.
    EXPECT_THAT(ModeNames(Composition(*configuration).modes), ElementsAre("Examine*", "Fly", "Teleport", "Walk"));
}

TEST_F(HmdConfigurationFromDictionary, ReportsAValueOfAnotherTypeAndGoesOnWithoutIt) {
    // A number of the wrong kind counts as another type as well: AMBIANCEMODE wants an integer and
    // gets 0.0, and SCALE wants a floating-point number and gets 2. Neither is converted.
    m_settings.Set(AMBIANCEMODE, 0.0);
    m_settings.Set(NAVMODE, "Walk");
    m_settings.Set(SCALE, 2);
    m_settings.Set(GICAPTURE, "yes");
    m_settings.Set(ICSCALE, 3.0);
    const CapturedChecks checks;
    const QoSUIScenarioMultipipeParams params = Create()->MultipipeScenarioParams();
    // The words in front and the space behind pin down the whole key, so the matcher for SCALE
    // does not accept a message about ICSCALE.
    const auto names = [](const char* iKey) { return testing::HasSubstr(std::string("The setting ") + iKey + " "); };
    // The order is that of reading, with GICAPTURE before SCALE, although SCALE was set first.
    EXPECT_THAT(checks.Texts(), ElementsAre(names(AMBIANCEMODE), names(NAVMODE), names(GICAPTURE), names(SCALE)));
    std::vector<std::string> told;
    for (const RecordedError& error : RecordedErrors())
        told.push_back(error.request);
    // The user is told the same four settings, in the same order, as the checks name.
    EXPECT_THAT(told, ElementsAre(names(AMBIANCEMODE), names(NAVMODE), names(GICAPTURE), names(SCALE)));
    // Had 0.0 been taken for 0, selectExamine would be on.
    EXPECT_FALSE(params.selectExamine || params.giCapture);
    EXPECT_EQ(params.modelScale, 1.0);
    // A valid setting among the bad ones still arrives, so one wrong type does not stop the
    // reading.
    EXPECT_EQ(params.interactionContextScale, 3.0);
}

} // namespace
