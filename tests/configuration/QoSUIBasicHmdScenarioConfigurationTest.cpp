/*
 * Checks a basic headset configuration whose navigation modes and selection start switched off.
 * The fixture creates the configuration and plugs in a simulated headset, and a test then turns
 * features on and builds a Composition, which collects the devices, mappings, modes, interactions
 * and context the configuration yields. The Describe helpers turn those objects into lines of
 * text, so most expectations compare whole lists, order included. Rendering options are read from
 * the parameter record instead, and the last test shows that the two direct calls leave the work
 * to that record.
 */
#include "configuration/QoSUIBasicHmdScenarioConfiguration.h"

#include "configuration/Descriptions.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "support/Checks.h"
#include "support/Composition.h"
#include "support/Geometry.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Also the offset of the first line that is no tracker mapping, since Describe lists the tracker
// mappings first. A seventh tracker mapping would shift the slice taken in MapsWhatIsOnOnceEach.
constexpr int kTrackerMappingCount = 6;

class BasicHmdConfiguration : public testing::Test {
protected:
    // Members are initialised before this body runs, so the configuration is created before the
    // headset is plugged, while each Composition is built after it.
    BasicHmdConfiguration() { QoSimulatedDevice::PlugHeadset(); }

    const QoUnknownPtr<QoSUIBasicHmdScenarioConfiguration> m_conf = QoSUIBasicHmdScenarioConfiguration::Create();
};

TEST_F(BasicHmdConfiguration, StartsWithTrackingAloneAndWithoutSelection) {
    const Composition headset(*m_conf);
    ASSERT_EQ(headset.devices.size(), 1U);
    EXPECT_EQ(headset.devices[0]->GetAlias(), "Vive");
    const auto definition =
        headset.deviceConfigurations[0]->Dictionary().Get<QoDeviceDefinition>(QoDeviceConfKey::DEFINITION);
    // The list is compared in the order of the definition, which does not follow the numbers
    // throughout: button 31 stands before buttons 20 and 21.
    Lines components = {"tracker 0 headTracker",
                        "tracker 1 controllerTracker_1",
                        "tracker 2 controllerTracker_2",
                        "tracker 3 eyeTracker_1",
                        "tracker 4 eyeTracker_2",
                        "tracker 5 stylus",
                        "analog 0 aHorizontal_1",
                        "analog 1 aVertical_1",
                        "analog 2 aTrigger_1",
                        "analog 10 aHorizontal_2",
                        "analog 11 aVertical_2",
                        "analog 12 aTrigger_2",
                        "analog 20 aTip",
                        "analog 21 aPrimary",
                        "analog 22 aGrip",
                        "button 0 bSystem_l",
                        "button 1 bMenu_1",
                        "button 2 bGrip_1",
                        "button 3 bCenter_1",
                        "button 4 bTrigger_1",
                        "button 8 bSystem_2",
                        "button 9 bMenu_2",
                        "button 10 bGrip_2",
                        "button 11 bCenter_2",
                        "button 12 bTrigger_2",
                        "button 31 bProximity",
                        "button 20 bTip",
                        "button 21 bPrimary"};
    // The ten generic trackers are numbered from 100: number 1 gives tracker 100 and number 10
    // gives tracker 109.
    for (int number = 1; number <= 10; ++number)
        components.push_back("tracker " + std::to_string(99 + number) + " genericTracker_" + std::to_string(number));
    EXPECT_EQ(Describe(definition), components);
    // The basic definition has no thumbstick axes, so looking one up by name yields the invalid
    // ID.
    EXPECT_EQ(headset.devices[0]->GetComponentID(QoAtomicType::ANALOG, "aStickX_1"), QoAtomicID_INVALID);

    EXPECT_EQ(headset.mappings->GetTrackerMappings().Size(), kTrackerMappingCount);
    // Describe covers every kind of mapping, so a total equal to the tracker count means that no
    // analog or button mapping exists yet.
    EXPECT_EQ(Describe(*headset.mappings).size(), kTrackerMappingCount);
    EXPECT_THAT(headset.modes, IsEmpty());
    EXPECT_THAT(headset.interactions, IsEmpty());
    EXPECT_TRUE(headset.context->Descendant("SideBySideScreen"));
    EXPECT_TRUE(IsNear(headset.context->GetMatrix(), KryMathTransformation()));
}

// The star marks the mode the scenario starts in. It goes to the first of Fly, Walk and Teleport
// that is on, whatever the order of the calls: Teleport is switched on first here, yet loses the
// star to Walk, which then loses it to Fly.
TEST_F(BasicHmdConfiguration, StartsInTheFirstModeThatIsOn) {
    m_conf->Teleport(true);
    EXPECT_THAT(ModeNames(Composition(*m_conf).modes), ElementsAre("Teleport*"));
    m_conf->Walk(true);
    EXPECT_THAT(ModeNames(Composition(*m_conf).modes), ElementsAre("Teleport", "Walk*"));
    // Walk brings MoveBF and MoveLR, and Teleport brings TeleportPreview, which makes three.
    EXPECT_EQ(Composition(*m_conf).mappings->GetAnalogMappings().Size(), 3);
    m_conf->Fly(true);
    EXPECT_THAT(ModeNames(Composition(*m_conf).modes), ElementsAre("Fly*", "Teleport", "Walk"));
    m_conf->Walk(false);
    EXPECT_THAT(ModeNames(Composition(*m_conf).modes), ElementsAre("Fly*", "Teleport"));
}

TEST_F(BasicHmdConfiguration, MapsWhatIsOnOnceEach) {
    m_conf->Fly(true);
    m_conf->Walk(true);
    m_conf->Teleport(true);
    m_conf->Selection(true);
    const Composition headset(*m_conf);
    const Lines mappings = Describe(*headset.mappings);
    // Fly and Walk both use MoveBF and MoveLR, yet each of the two is mapped once. The slice skips
    // the six tracker lines and keeps the analog mappings followed by the button mappings.
    EXPECT_THAT(Lines(mappings.begin() + kTrackerMappingCount, mappings.end()),
                ElementsAre("Vive.aVertical_1 transform=MoveBF", "Vive.aHorizontal_1 transform=MoveLR",
                            "Vive.aVertical_1 transform=TeleportPreview",
                            "Vive.aTrigger_1 action=SelectionPreactivation", "Vive.bCenter_1 transform=TeleportJump",
                            "Vive.bTrigger_1 action=SelectionActivation"));
    EXPECT_THAT(Describe(headset.interactions),
                ElementsAre(testing::StartsWith("SelectionInteraction: Select along RightHand")));

    const std::string forward =
        "MoveBF: translate along RightHand(0, 0, 1) speed 1 inverted texture=TranslateFrontBottom.png";
    const std::string sideways = "MoveLR: translate along RightHand(1, 0, 0) speed 1 texture=TranslateLeftRight.png";
    EXPECT_THAT(Describe(*headset.modes.at("Fly")), ElementsAre(forward, sideways));
    // Walk is Fly with one constraint more, which holds the Y offset at 0.
    EXPECT_THAT(Describe(*headset.modes.at("Walk")),
                ElementsAre(forward, sideways, "YOffsetCst: limit offset Y from 0 to 0"));
}

TEST_F(BasicHmdConfiguration, GivesItsOptionsThroughTheParametersOnly) {
    QoSUIScenarioMultipipeParams params = m_conf->MultipipeScenarioParams();
    EXPECT_EQ(params.mode, QoISUIScenarioMultipipe::Mode::Hmd);
    EXPECT_EQ(params.icInitMode, QoISUIScenarioMultipipe::ICInitializationMode::GroundHeight);
    EXPECT_THAT(SetFlags(params), ElementsAre("avatar", "renderModelNavigationModes", "displayControllers",
                                              "displayGenericTrackers", "displayAnalogFeedback", "humanAvatarWoman",
                                              "highlight", "prehighlight", "masterRendering", "mirrorWindow"));

    // Declared ahead of the calls that raise these texts. Scale(0.0) gives the first, and
    // SpecifyScenario and ConstructRenderingOptions give one "Illegal call" each.
    const ExpectedChecks checks{"iScale>0.", "Illegal call", "Illegal call"};
    m_conf->Avatar(false);
    m_conf->Highlight(false);
    m_conf->MirrorWindow(false);
    m_conf->Scale(2.0);
    m_conf->Scale(0.0);
    params = m_conf->MultipipeScenarioParams();
    // The refused 0.0 leaves the earlier 2.0 in place.
    EXPECT_EQ(params.modelScale, 2.0);
    EXPECT_THAT(SetFlags(params), ElementsAre("displayControllers", "displayGenericTrackers", "displayAnalogFeedback",
                                              "humanAvatarWoman", "prehighlight", "masterRendering"));

    // One variable stands for all nine options, so a write to any of them that cleared it would
    // show below, although the call returns S_OK.
    bool flag = true;
    EXPECT_EQ(m_conf->SpecifyScenario(nullptr), E_FAIL);
    EXPECT_EQ(m_conf->ConstructRenderingOptions(flag, flag, flag, flag, flag, flag, flag, flag, flag), S_OK);
    EXPECT_TRUE(flag);
}

} // namespace
