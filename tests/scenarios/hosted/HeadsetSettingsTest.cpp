/*
 * Gives headset scenario factories good and mistaken settings, through a dictionary or through
 * setters, and checks both what the user is told and what the started scenario uses. Two helpers
 * build matchers for a reason's key, request and diagnostic, and tests hold them against the
 * collected Reasons(). Reasons pile up until the error manager is reset, so the loops reset it at
 * the end of each round and stop the scenario if they started one. Where a mistake also raises a
 * check, the expectation sits in an inner scope that closes before the reasons are read.
 */
#include "configuration/QoSUIHmdScenarioKey.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"

#include <cmath>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

using Factory = QoISUIHmdScenarioFactory;
namespace Key = QoSUIHmdScenarioKey;

// The three texts are compared whole, so a change of wording in a message must be repeated here.
auto Says(const std::string& iKey, const std::string& iRequest, const std::string& iDiagnostic) {
    return AllOf(Field(&Reason::key, iKey), Field(&Reason::request, iRequest), Field(&Reason::diagnostic, iDiagnostic));
}

/// What the user reads of a setting that was refused.
auto Refuses(const std::string& iSetting, const std::string& iDiagnostic) {
    // Also matches values that are told of but still taken; the diagnostic's last sentence says
    // which of the two happened.
    return Says("SettingValueERR_0001", "The setting " + iSetting + " has a value out of its range.", iDiagnostic);
}

// The type of iValue decides the type that is stored: 2 is stored as an int and 2.0 as a double,
// and a setting that wants a double ignores the int. Write literals in the setting's own type
// unless the mistake is intended.
template <class T>
QoDictionary Settings(const char* iKey, const T& iValue) {
    QoDictionary settings;
    settings.Set(iKey, iValue);
    return settings;
}

/// A headset scenario made from a host's dictionary, and the mistakes that such a dictionary may hold.
class HeadsetSettings : public MultipipeHost {
protected:
    // The settings are read when the factory is created, so a refused value is told of even if
    // nothing is built from it.
    QoUnknownPtr<Factory> FactoryFrom(const QoDictionary& iSettings) {
        return qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(viewer.Get(), iSettings));
    }

    // Asks the fixture's scenario for its navigation behaviour, so a scenario must have been
    // started before.
    std::string NavigationMode() const {
        QoISUIBehaviour_var navigation;
        scenario->GetApplicativeCommandsBehaviour(navigation, "QoSUINavigationBehaviour");
        return QoISUINavigationBehaviour_var(navigation)->GetCurrentNavigationMode().Utf8();
    }
};

TEST_F(HeadsetSettings, AKeyThatIsNoneIsToldWithTheOneItResemblesInAnyCaseAndTheOthersStillApply) {
    PlugHeadset();
    // A control byte of the key is shown escaped, once.
    const std::pair<const char*, std::string> keys[] = {
        {"NAVMOD", "NAVMOD"}, {"navmod", "navmod"}, {"Navmode", "Navmode"}, {"NAVMOD\x1b", "NAVMOD\\x1b"}};
    for (const auto& [misspelt, shown] : keys) {
        SCOPED_TRACE(shown);
        // The misspelt key asks for 2, Fly, and the right one for 4, Teleport. Teleport below thus
        // shows that the misspelt key was ignored and the right one still applied.
        QoDictionary settings = Settings(misspelt, 2);
        settings.Set(Key::NAVMODE, 4);
        {
            const ExpectedChecks checks{"The setting " + shown +
                                        " is no setting of a headset scenario, and is ignored: did you mean NAVMODE?"};
            ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
        }
        EXPECT_EQ(NavigationMode(), "Teleport");
        // ElementsAre with one matcher also demands that there is no second reason, so the valid
        // NAVMODE passes without one.
        EXPECT_THAT(
            Reasons(),
            ElementsAre(Says("MisspeltSettingERR_0001",
                             "The setting " + shown + " is no setting of a headset scenario, so it is ignored.",
                             "No headset reads " + shown + ": did you mean NAVMODE? Rename it in the dictionary.")));
        // Stopping and resetting leave the next key a fresh start; otherwise this round's reason
        // would be counted there too.
        Stop();
        ErrorManager().Reset();
    }
}

TEST_F(HeadsetSettings, AKeyThatResemblesNoneIsToldWithEverySetting) {
    PlugHeadset();
    {
        // Takes whatever checks the build raises without comparing their text; what matters here
        // is the reason.
        const CapturedChecks checks;
        ASSERT_TRUE(Start(FactoryFrom(Settings("Colour", "red"))->BuildScenario()));
    }
    // Fixes the start of the list and its order, and leaves the rest free, so settings can be
    // added after NAVMODE without a change here.
    EXPECT_THAT(Reasons(), ElementsAre(AllOf(
                               Field(&Reason::key, "UnknownSettingERR_0001"),
                               Field(&Reason::diagnostic, HasSubstr("No headset reads Colour. Remove it, or give one "
                                                                    "of these settings: HMDREALITYTYPE, AMBIANCEMODE, "
                                                                    "HMDTYPE, IPD, NAVMODE,")))));
    Stop();
    ErrorManager().Reset();

    // A key that is declared but not read is neither offered nor guessed.
    {
        const CapturedChecks checks;
        // This key is one letter short of DISPLAYANALOGFEEDBACK, in another case. As no headset
        // reads that setting, the reason must be the one for an unknown key, without a guess.
        ASSERT_TRUE(Start(FactoryFrom(Settings("DisplayAnalogFeedbak", 1))->BuildScenario()));
    }
    const std::vector<Reason> reasons = Reasons();
    ASSERT_EQ(reasons.size(), 1U);
    EXPECT_EQ(reasons[0].key, "UnknownSettingERR_0001");
    // The list puts a space before a name, so searching with one avoids a match at the end of a
    // longer name.
    for (const char* unread : {"CAMERASTYPE", "ENABLEDCAMERASLIST", "ICSCALE", "GROUNDAXIS", "DISPLAYGENERICTRACKERS",
                               "DISPLAYANALOGFEEDBACK"})
        EXPECT_THAT(reasons[0].diagnostic, Not(HasSubstr(std::string(" ") + unread))) << unread;
}

TEST_F(HeadsetSettings, ANavigationModeNumberOfNoModeIsToldAndStartsInExamine) {
    PlugHeadset();
    // The modes run from 1 to 4: 0 and 5 lie just outside, 9 lies farther off and -1 is negative.
    for (const int number : {0, 5, 9, -1}) {
        {
            const ExpectedChecks checks{"The setting NAVMODE is " + std::to_string(number) +
                                        ", which numbers no navigation mode (1 Examine, 2 Fly, 3 Walk, 4 Teleport): "
                                        "Examine is used"};
            ASSERT_TRUE(Start(FactoryFrom(Settings(Key::NAVMODE, number))->BuildScenario()));
        }
        // The build succeeds in spite of the refused number, and the scenario starts in Examine.
        EXPECT_EQ(NavigationMode(), "Examine");
        EXPECT_THAT(Reasons(), ElementsAre(Refuses("NAVMODE", "NAVMODE is " + std::to_string(number) +
                                                                  ": give 1 for Examine, 2 for Fly, 3 for Walk or 4 "
                                                                  "for Teleport. As it is, the scenario starts in "
                                                                  "Examine.")));
        Stop();
        ErrorManager().Reset();
    }
}

TEST_F(HeadsetSettings, EachRefusedValueIsToldOnceByTheNameThatGaveItWithWhatToGive) {
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
    const auto basicFactory = qoAdopt(QoSUIBasicHmdScenarioFactory_Create(viewer.Get()));
    // Returns a function that holds its own copy of the settings. The factory is thus created when
    // the case runs, inside the scope that expects its check, and not while the table is filled.
    const auto fromSettings = [this](QoDictionary iSettings) { return [this, iSettings] { FactoryFrom(iSettings); }; };
    // USERSIZE is read when GROUNDMODE is 1; without this the value would be ignored, with the
    // other message that the next test expects.
    QoDictionary userSize = Settings(Key::GROUNDMODE, 1);
    userSize.Set(Key::USERSIZE, -1.0);
    // A dictionary key and a setter can end in the same check, as IPD and PupillaryDistance do
    // with "iDist>0.", so the name in the message must be the one the caller used. NaN is refused
    // by the same test as zero, because NaN > 0 is false, while a user size of exactly 0 meets
    // "iSize>=0.".
    const struct {
        const char* setting;
        std::function<void()> mistake;
        const char* check;
        std::string diagnostic;
    } cases[] = {
        {"IPD", fromSettings(Settings(Key::IPD, -65.0)), "iDist>0.", "IPD is -65: give an eye distance above 0 mm."},
        {"SPEED", fromSettings(Settings(Key::SPEED, 0.0)), "iSpeed>0.", "SPEED is 0: give a navigation speed above 0."},
        {"SCALE", fromSettings(Settings(Key::SCALE, -2.0)), "iScale>0.", "SCALE is -2: give a model scale above 0."},
        {"USERSIZE", fromSettings(userSize), "iSize>=0.", "USERSIZE is -1: give a user size of 0 mm or more."},
        {"PupillaryDistance", [&] { factory->PupillaryDistance(-65.0); }, "iDist>0.",
         "PupillaryDistance is -65: give an eye distance above 0 mm."},
        {"NavigationSpeed", [&] { factory->NavigationSpeed(NAN); }, "iSpeed>0.",
         "NavigationSpeed is nan: give a navigation speed above 0."},
        {"InteractionContextScale", [&] { factory->InteractionContextScale(-1.0); }, "iScale>0.",
         "InteractionContextScale is -1: give a scale of the interaction context above 0."},
        {"UserSize", [&] { factory->UserSize(-0.5); }, "iSize>=0.",
         "UserSize is -0.5: give a user size of 0 mm or more."},
        {"Device", [&] { factory->Device(static_cast<Factory::HmdDevice>(7)); }, "Device not managed",
         "Device is 7: give HmdDevice::OpenVR, HmdDevice::SensicsZSight or HmdDevice::OpenXR."},
        {"GroundMode", [&] { factory->GroundMode(static_cast<Factory::HmdGroundMode>(5)); }, "Unknown ground mode",
         "GroundMode is 5: give HmdGroundMode::UserSize or HmdGroundMode::GroundHeight."},
        {"Scale", [&] { basicFactory->Scale(0.0); }, "iScale>0.", "Scale is 0: give a model scale above 0."},
    };
    for (const auto& [setting, mistake, check, diagnostic] : cases) {
        SCOPED_TRACE(diagnostic);
        {
            const ExpectedChecks checks{check};
            mistake();
        }
        // The shared ending is added here: a refused value leaves the setting as it was.
        EXPECT_THAT(Reasons(),
                    ElementsAre(Refuses(setting, diagnostic + " As it is, the setting keeps its earlier value.")));
        ErrorManager().Reset();
    }
}

TEST_F(HeadsetSettings, AValueOutOfItsRangeIsToldWithTheRangeWhereverItIsGivenAndTakenAsBefore) {
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
    const auto fromSettings = [this](QoDictionary iSettings) { return [this, iSettings] { FactoryFrom(iSettings); }; };
    // With GROUNDMODE 0 given outright, USERSIZE stays unread, just as when GROUNDMODE is absent;
    // the last two cases expect the same text for both.
    QoDictionary userSizeOnTheGround = Settings(Key::GROUNDMODE, 0);
    userSizeOnTheGround.Set(Key::USERSIZE, -1750.0);
    constexpr const char* kEyeDistances =
        "give the distance between a person's eyes, from 40 to 90 mm. As it is, it is "
        "taken: a zSight places its eyes that far apart, and the other headsets "
        "their own measure.";
    constexpr const char* kAvatarHeights = "give a height above 0 mm, such as 1750. As it is, it is taken, and the "
                                           "host's human avatar, when HumanAvatar is on, is asked for at that height.";
    constexpr const char* kUnreadUserSize = "give a user size of 0 mm or more. As it is, the setting is ignored, as "
                                            "USERSIZE is unless GROUNDMODE is 1.";
    // Unlike the table of the test above, this one has no column for a check: these mistakes are
    // expected to be told to the user and to raise none.
    const struct {
        const char* setting;
        std::function<void()> mistake;
        std::string diagnostic;
    } cases[] = {
        {"DefaultNavigation", [&] { factory->DefaultNavigation(static_cast<Factory::HmdNavMode>(7)); },
         "DefaultNavigation is 7: give HmdNavMode::Examine, HmdNavMode::Fly, HmdNavMode::Walk or HmdNavMode::Teleport. "
         "As it is, the setting keeps its earlier value."},
        {"HumanAvatarHeight", [&] { factory->HumanAvatarHeight(-1.0); },
         "HumanAvatarHeight is -1: " + std::string(kAvatarHeights)},
        {"AVATARHEIGHT", fromSettings(Settings(Key::AVATARHEIGHT, 0.0)),
         "AVATARHEIGHT is 0: " + std::string(kAvatarHeights)},
        {"IPD", fromSettings(Settings(Key::IPD, 1e6)), "IPD is 1e+06: " + std::string(kEyeDistances)},
        {"PupillaryDistance", [&] { factory->PupillaryDistance(12.0); },
         "PupillaryDistance is 12: " + std::string(kEyeDistances)},
        {"USERSIZE", fromSettings(Settings(Key::USERSIZE, -1750.0)),
         "USERSIZE is -1750: " + std::string(kUnreadUserSize)},
        {"USERSIZE", fromSettings(userSizeOnTheGround), "USERSIZE is -1750: " + std::string(kUnreadUserSize)},
    };
    for (const auto& [setting, mistake, diagnostic] : cases) {
        SCOPED_TRACE(diagnostic);
        mistake();
        EXPECT_THAT(Reasons(), ElementsAre(Refuses(setting, diagnostic)));
        ErrorManager().Reset();
    }

    // Neither an eye distance nor a user size of a person, nor the Teleport mode, is told.
    QoDictionary settings = Settings(Key::IPD, 63.5);
    // An eye distance of 63.5 lies within 40 to 90, and 1600 is a valid user size even though it
    // is not read without GROUNDMODE 1.
    settings.Set(Key::USERSIZE, 1600.0);
    settings.Set(Key::NAVMODE, 4);
    PlugHeadset();
    ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
    EXPECT_EQ(NavigationMode(), "Teleport");
    Stop();
    // A navigation mode of no number leaves the one chosen before.
    factory->DefaultNavigation(Factory::HmdNavMode::Fly);
    // The number 7 stands for no mode, so Fly from the line before must remain.
    factory->DefaultNavigation(static_cast<Factory::HmdNavMode>(7));
    ASSERT_TRUE(Start(factory->BuildScenario()));
    EXPECT_EQ(NavigationMode(), "Fly");
    // Nothing was reset since the loop, so this single reason, from the mode 7, also proves that
    // the valid settings started above left none.
    EXPECT_THAT(Reasons(), ElementsAre(Field(&Reason::key, "SettingValueERR_0001")));
}

TEST_F(HeadsetSettings, AValueOfAnotherTypeIsToldWithTheTypeToGive) {
    PlugHeadset();
    // An int for a double and, below, an int for a text. Neither is converted, not even the 2 that
    // a double could hold exactly.
    QoDictionary settings = Settings(Key::SCALE, 2);
    settings.Set(Key::HMDTYPE, 1);
    {
        // HMDTYPE comes first here and in the reasons, although SCALE was put into the dictionary
        // first: the order is not that of setting them.
        const ExpectedChecks checks{"The setting HMDTYPE is not of type KryUnicodeString",
                                    "The setting SCALE is not of type double"};
        ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
    }
    // The scale stays at 1.0 and does not become 2, so the int was really ignored.
    EXPECT_EQ(scenario->GetInteractionContext()->GetModelScale(), 1.0);
    const auto ofAnotherType = [](const std::string& iSetting, const std::string& iDiagnostic) {
        return Says("SettingTypeERR_0001", "The setting " + iSetting + " has a value of the wrong type.", iDiagnostic);
    };
    EXPECT_THAT(Reasons(),
                ElementsAre(ofAnotherType("HMDTYPE", "HMDTYPE is an int: give a text. As it is, the setting is "
                                                     "ignored."),
                            ofAnotherType("SCALE", "SCALE is an int: give a double, such as 1.0. As it is, the "
                                                   "setting is ignored.")));
}

TEST_F(HeadsetSettings, AHeadsetThatIsNotThereIsToldToBePluggedInOrChosenAndNotToBeCorrectedInAFile) {
    // Only an OpenXR headset is plugged in, while a factory without HMDTYPE asks for an OpenVR
    // one, so the build finds no device.
    const auto openXR = PlugHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE);
    const auto missingHeadset =
        Says("BuiltInDeviceMissingERR_0001", "An input device that the set-up needs is not plugged in.",
             "The OpenVR device was not found: none is plugged in, but an OpenXR one is. Plug it in "
             "and switch it on, or start its runtime. Where the set-up lets you choose the kind "
             "of device, as a headset's HMDTYPE setting or Device option does, choose the kind "
             "that is plugged in.");
    // Matches a part of the diagnostic, so that the rest of the device listing may vary.
    const auto noDevice = AllOf(Field(&Reason::key, "DeviceERR_0001"),
                                Field(&Reason::diagnostic, HasSubstr("Devices requested: OpenVR\n")));
    {
        const ExpectedChecks checks{"Configure(scenario)"};
        // A build that misses its device returns null, and leaves two reasons: the general device
        // error, then the advice on what to plug in or choose.
        EXPECT_FALSE(FactoryFrom({})->BuildScenario());
    }
    EXPECT_THAT(Reasons(), ElementsAre(noDevice, missingHeadset));
    for (const Reason& reason : Reasons())
        EXPECT_THAT(reason.diagnostic, Not(HasSubstr("InputDevices")));
    ErrorManager().Reset();

    // The device family's own name of an OpenXR headset is no type of the setting. The setting is told of once, and
    // the device at each build that misses it, as a repeat.
    {
        // One check for each of the two builds below.
        const ExpectedChecks checks{"Configure(scenario)", "Configure(scenario)"};
        // The refused type is told of here, at creation, and OpenVR is asked for in its place; the
        // two builds then both miss that device.
        const auto factory = FactoryFrom(Settings(Key::HMDTYPE, "OpenXR"));
        EXPECT_FALSE(factory->BuildScenario());
        EXPECT_FALSE(factory->BuildScenario());
    }
    EXPECT_THAT(Reasons(), ElementsAre(Refuses("HMDTYPE", "HMDTYPE is \"OpenXR\": give \"OpenVR\" for an OpenVR "
                                                          "headset, \"OpenXRDevice\" for an OpenXR one or "
                                                          "\"SensicszSight\" for a zSight. As it is, an OpenVR headset "
                                                          "is asked for."),
                                       noDevice, missingHeadset));
    // Repeats are counted in the reason's times instead of being listed again, so the list keeps
    // three entries after two failed builds.
    EXPECT_EQ(Reasons().at(1).times, 2U);
    EXPECT_EQ(Reasons().at(2).times, 2U);
    ErrorManager().Reset();

    // With the name that the setting does accept, the same headset is found and nothing is told.
    EXPECT_TRUE(Start(FactoryFrom(Settings(Key::HMDTYPE, "OpenXRDevice"))->BuildScenario()));
    EXPECT_THAT(Reasons(), testing::IsEmpty());
    Stop();

    // What is plugged in instead is named; with nothing plugged in, that is said.
    openXR->Unplug();
    const auto openVR = PlugHeadset();
    // The two texts differ after "plugged in": a comma leads on to the headset that was found, a
    // full stop ends the sentence when there is none.
    const std::pair<const char*, const char*> found[] = {
        {"an OpenVR headset", "The OpenXR device was not found: none is plugged in, but an OpenVR one is."},
        {"nothing", "The OpenXR device was not found: none is plugged in."}};
    // The rounds depend on their order: the first runs with the OpenVR headset plugged in, and the
    // unplugging at its end leaves nothing for the second.
    for (const auto& [pluggedIn, diagnostic] : found) {
        SCOPED_TRACE(pluggedIn);
        {
            const ExpectedChecks checks{"Configure(scenario)"};
            EXPECT_FALSE(FactoryFrom(Settings(Key::HMDTYPE, "OpenXRDevice"))->BuildScenario());
        }
        EXPECT_THAT(Reasons(), ElementsAre(Field(&Reason::key, "DeviceERR_0001"),
                                           AllOf(Field(&Reason::key, "BuiltInDeviceMissingERR_0001"),
                                                 Field(&Reason::diagnostic, HasSubstr(diagnostic)))));
        ErrorManager().Reset();
        openVR->Unplug();
    }
}

TEST_F(HeadsetSettings, AHeadsetTypeWithAControlByteIsQuotedWithItEscapedOnce) {
    // Creating the factory is enough to have the value refused, so nothing is built and no headset
    // is plugged in.
    FactoryFrom(Settings(Key::HMDTYPE, "OpenXR\x1b[2J\\"));
    // The control byte and the trailing backslash are both shown as hex escapes, so a real
    // backslash cannot be taken for the start of one. Escaping twice would turn the backslash of
    // \x1b into \x5c as well.
    EXPECT_THAT(Reasons(), ElementsAre(Refuses("HMDTYPE", "HMDTYPE is \"OpenXR\\x1b[2J\\x5c\": give \"OpenVR\" for an "
                                                          "OpenVR headset, \"OpenXRDevice\" for an OpenXR one or "
                                                          "\"SensicszSight\" for a zSight. As it is, an OpenVR headset "
                                                          "is asked for.")));
}

TEST_F(HeadsetSettings, AZSightFromTheDictionaryAloneShowsBothEyes) {
    QoSimulatedDevice::PlugGamepad();
    // Plugged in with the simulation's default headset description, as an application would.
    const auto headset = PlugHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::SENSICSZSIGHT);
    // The type and the navigation mode come from the dictionary, with no setter called on the
    // factory. The mode 2 is Fly.
    QoDictionary settings;
    settings.Set(Key::HMDTYPE, "SensicszSight");
    settings.Set(Key::NAVMODE, 2);
    ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));

    // Puts the head 1500 above the room's origin, so that the place of the eyes can be foretold.
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1500, 0));
    Run();
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Left).Shows(model));
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Right).Shows(model));
    // The midpoint between the eyes is compared with the head's place in the scene, so the check
    // holds whatever the distance between the eyes is.
    EXPECT_TRUE(IsNear(KryMidpoint(Eye(0, QoVPRole::Left), Eye(0, QoVPRole::Right)), Room() * KryMathPoint(0, 1500, 0),
                       kMillimetre));
}

} // namespace
