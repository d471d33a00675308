/*
 * Feeds out-of-range settings to the desktop factory, to walls built from a dictionary and to the
 * headset factory, and compares what the user is told with exact texts. Each bad value has to
 * leave one entry in Reasons(), while building or setting goes on with a usable value. The first
 * two tests also capture the internal checks that fail along the way. Reasons() gathers entries
 * across calls, so each loop ends with ErrorManager().Reset(); without it the next pass would find
 * the earlier entry too.
 */
#include "core/QoSUICaveScenarioKey.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/holoremote/QoHoloEnvVar.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHololensScenarioFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/hosted/Reasons.h"
#include "support/Checks.h"
#include "support/SetUpFiles.h"
#include "support/TestMain.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

namespace {

using NavMode = QoISUIDesktopWallScenarioFactory::DesktopWallNavMode;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

// Ends the diagnostics of values that are dropped. A value that is odd but still taken, such as an
// eye distance of 1000000, has its own ending instead.
constexpr const char* kKept = ". As it is, the setting keeps its earlier value.";

// Matches a whole Reason by equality on its three texts, so a change of wording in the product has
// to be repeated here.
auto Refuses(const std::string& iSetting, const std::string& iDiagnostic) {
    return AllOf(Field(&Reason::key, "SettingValueERR_0001"),
                 Field(&Reason::request, "The setting " + iSetting + " has a value out of its range."),
                 Field(&Reason::diagnostic, iDiagnostic));
}

/// An option of the desk monitor that a host gives wrong, and what its user reads of it.
struct Option {
    // Receives the factory when called, so that all options act on the same one, in turn.
    std::function<void(QoISUIDesktopWallScenarioFactory&)> give;
    // Text of the one check that has to fail, or nullptr when the value passes the checks and is
    // reported by a reason alone.
    const char* check;
    const char* setting;
    std::string diagnostic;
};

TEST(SettingRefusal, TheDeskMonitorTellsEachOptionThatCannotWorkAndGoesOnWithTheOneBefore) {
    // NaN fails "iSpeed>0." because any ordered comparison with NaN is false. Infinity is above 0,
    // so it trips no check, yet it still has to be reported, hence its nullptr.
    const Option options[] = {
        {[](auto& ioFactory) { ioFactory.ScreenSize(-640, 0); }, "iScreenWidth>0", "ScreenSize",
         std::string("ScreenSize is -640 x 0 mm: give a width and a height above 0 mm, such as 640 x 512") + kKept},
        {[](auto& ioFactory) { ioFactory.ScreenEyeDistance(-50); }, "iScreenEyeDistance>0", "ScreenEyeDistance",
         std::string("ScreenEyeDistance is -50: give a distance from the eyes to the screen above 0 cm, such as 50") +
             kKept},
        {[](auto& ioFactory) { ioFactory.PupillaryDistance(-65); }, "iDist>0", "PupillaryDistance",
         std::string("PupillaryDistance is -65: give an eye distance above 0 mm") + kKept},
        {[](auto& ioFactory) { ioFactory.NavigationSpeed(std::numeric_limits<double>::quiet_NaN()); }, "iSpeed>0.",
         "NavigationSpeed", std::string("NavigationSpeed is nan: give a navigation speed above 0") + kKept},
        {[](auto& ioFactory) { ioFactory.NavigationSpeed(std::numeric_limits<double>::infinity()); }, nullptr,
         "NavigationSpeed", std::string("NavigationSpeed is inf: give a navigation speed above 0, and finite") + kKept},
        {[](auto& ioFactory) { ioFactory.ManualScale(0.0F); }, "iScale>0.", "ManualScale",
         std::string("ManualScale is 0: give a model scale above 0") + kKept},
        {[](auto& ioFactory) { ioFactory.ManualScale(std::numeric_limits<float>::infinity()); }, nullptr, "ManualScale",
         std::string("ManualScale is inf: give a model scale above 0, and finite") + kKept},
        {[](auto& ioFactory) { ioFactory.DefaultNavigation(static_cast<NavMode>(7)); }, nullptr, "DefaultNavigation",
         std::string("DefaultNavigation is 7: give DesktopWallNavMode::Examine, DesktopWallNavMode::Fly or "
                     "DesktopWallNavMode::Walk") +
             kKept},
        {[](auto& ioFactory) { ioFactory.PupillaryDistance(1000000); }, nullptr, "PupillaryDistance",
         "PupillaryDistance is 1e+06: give the distance between a person's eyes, from 40 to 90 mm. As it is, it is "
         "taken, and the eyes are placed that far apart."},
    };
    // Declared before the factory, so it is destroyed after it.
    TestViewer viewer;
    const auto factory = qoAdopt(QoSUIDesktopWallScenarioFactory_Create(viewer.Get()));
    for (const Option& option : options) {
        {
            // The inner braces limit the capture to this one call, so checks from other options
            // cannot mix in.
            const CapturedChecks checks;
            option.give(*factory);
            // A null check becomes an empty list, so an unexpected failed check fails the test as
            // well.
            EXPECT_EQ(checks.Texts(),
                      option.check ? std::vector<std::string>{option.check} : std::vector<std::string>{});
        }
        // ElementsAre with a single matcher demands exactly one reason: silence and a double
        // report both fail.
        EXPECT_THAT(Reasons(), ElementsAre(Refuses(option.setting, option.diagnostic)));
        ErrorManager().Reset();
    }
}

TEST(SettingRefusal, AWallFromADictionaryTellsAnEyeDistanceThatNoPersonHas) {
    struct Case {
        int ipd;
        const char* check;
        std::string diagnostic;
    };
    // The first value is taken with a warning and trips no check; the second is refused. The text
    // "1e+06" is how 1000000 prints as a floating-point number with the default six digits.
    const Case cases[] = {
        {1000000, nullptr,
         "IPD is 1e+06: give the distance between a person's eyes, from 40 to 90 mm. As it is, it is taken, in whole "
         "millimetres, and the eyes are placed that far apart."},
        {0, "iDist>0.", std::string("IPD is 0: give an eye distance above 0 mm") + kKept},
    };
    for (const Case& given : cases) {
        QoDictionary settings;
        settings.Set(QoSUICaveScenarioKey::FILENAME, ExampleFile("wall.xml"));
        settings.Set(QoSUICaveScenarioKey::IPD, given.ipd);
        // Lives outside the capture's braces because it is still needed for the unregistering
        // below.
        QoISUIScenarioWall_var wall;
        {
            const CapturedChecks checks;
            wall = qoAdopt(QoISUIScenarioWall_Create(settings));
            EXPECT_EQ(checks.Texts(), given.check ? std::vector<std::string>{given.check} : std::vector<std::string>{});
        }
        // Even a refused distance has to yield a wall; the assertion also stops the test before a
        // null one is used.
        ASSERT_TRUE(wall);
        EXPECT_THAT(Reasons(), ElementsAre(Refuses("IPD", given.diagnostic)));
        // The manager is handed the wall through a handle of the base scenario type, and lets go
        // of it before the next case creates another.
        QoISUIScenario_var registered = wall;
        QoISUIManager::GetManager()->UnregisterScenario(registered);
        ErrorManager().Reset();
    }
}

TEST(SettingRefusal, AWallFromADictionaryPlacesItsRoomAtTheScale1WhereItsScaleLeavesNoRoom) {
    const QoUnknownPtr<QoSimulatedDevice> tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    const QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
    TestViewer viewer;
    // Both values are above 0, so a plain sign test would let them through. 1e-320 is a subnormal
    // double: its inverse, 1e320, exceeds the largest double, about 1.8e308, and becomes infinity.
    for (const double scale : {std::numeric_limits<double>::infinity(), 1e-320}) {
        QoDictionary settings;
        settings.Set(QoSUICaveScenarioKey::FILENAME, ExampleFile("wall.xml"));
        settings.Set(QoSUICaveScenarioKey::SCALE, scale);
        const QoISUIScenarioWall_var wall = qoAdopt(QoISUIScenarioWall_Create(settings));
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        // The scale is read after one frame has run on the activated wall.
        viewer->RunFrame(16);
        EXPECT_DOUBLE_EQ(wall->GetInteractionContext()->GetScale(), 1.0) << scale;
        // Only the ending of the diagnostic is compared, which leaves out the part that varies
        // with the scale given.
        EXPECT_THAT(Reasons(), ElementsAre(AllOf(
                                   Field(&Reason::key, "SettingValueERR_0001"),
                                   Field(&Reason::diagnostic, testing::EndsWith(": give a model scale above 0. As it "
                                                                                "is, the wall places the room at the "
                                                                                "scale 1.")))));
        // Undoes Activate before the wall is unregistered, so the next scale starts with the
        // viewer free of this one.
        wall->Deactivate();
        QoISUIScenario_var registered = wall;
        QoISUIManager::GetManager()->UnregisterScenario(registered);
        ErrorManager().Reset();
    }
}

TEST(SettingRefusal, TheHeadsetsSamplingPeriodFromTheEnvironmentIsToldWhenItIsNoWholeNumberOfMilliseconds) {
    constexpr const char* kAddress = "headset.local";
    // Plugged in under the same address that the factory is given below, so the period can be read
    // back from this device.
    const QoUnknownPtr<QoSimulatedDevice> headset = QoSimulatedDevice::PlugHololens(kAddress);
    const QoUnknownPtr<QoHoloRemoteEngine> engine = QoHoloRemoteEngine::Connect({});
    TestViewer viewer;
    const auto factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    factory->Viewer(viewer.Get());
    factory->RemoteAddress(kAddress);
    // In turn: negative, not a number, whole but above the 4294967295 that 32 unsigned bits hold,
    // fractional, and zero, just below the lowest period allowed.
    for (const char* period : {"-20", "abc", "1e11", "8.5", "0"}) {
        // The same factory builds each time, so the test passes only if the variable is read anew
        // at each build.
        SetTestEnvironment(QoHoloEnvVar::kSamplingPeriod, period);
        EXPECT_TRUE(factory->BuildScenario()) << period;
        EXPECT_EQ(headset->SamplingPeriod(), 1U);
        EXPECT_THAT(Reasons(), ElementsAre(Refuses("QO_HOLO_SAMPLING_PERIOD",
                                                   "QO_HOLO_SAMPLING_PERIOD is \"" + std::string(period) +
                                                       "\": give a whole number of milliseconds between samples, "
                                                       "1 or more, such as 8. As it is, the headset is sampled every "
                                                       "millisecond.")));
        ErrorManager().Reset();
    }
    // A good value after the bad ones: 8 has to reach the headset in place of the fallback of 1,
    // with no reason left behind.
    SetTestEnvironment(QoHoloEnvVar::kSamplingPeriod, "8");
    EXPECT_TRUE(factory->BuildScenario());
    EXPECT_EQ(headset->SamplingPeriod(), 8U);
    EXPECT_TRUE(Reasons().empty());
}

} // namespace
