/*
 * Checks a configuration for a single wall screen steered with a gamepad. Its setters change the
 * screen, the eyes, the speed and the starting mode, and a Composition built afterwards shows the
 * outcome. The starting mode also decides on the hardware: Examine opens no gamepad, although the
 * mappings name one, while Walk does. The walking test goes further and steps a real navigation
 * behaviour on the composed parts.
 */
#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"

#include "configuration/Descriptions.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "support/Composition.h"
#include "support/Geometry.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using NavMode = QoSUIDesktopWallScenarioConfiguration::NavMode;

class DesktopWallConfiguration : public testing::Test {
protected:
    // Plugged before the configuration is created, and kept so that the walking test can move its
    // stick.
    const QoUnknownPtr<QoSimulatedDevice> m_gamepad = QoSimulatedDevice::PlugGamepad();
    const QoUnknownPtr<QoSUIDesktopWallScenarioConfiguration> m_conf = QoSUIDesktopWallScenarioConfiguration::Create();
};

TEST_F(DesktopWallConfiguration, StartsInExamineWithMappingsButNoGamepad) {
    const Composition wall(*m_conf);
    EXPECT_THAT(wall.devices, IsEmpty());
    EXPECT_EQ(DescribeTree(*wall.context), "InteractionContext[User[Head[QoSUICyclops[LeftEye RightEye]] LeftHand "
                                           "RightHand] QoSUIPhysicalEnvironment[WallScreen]]");
    EXPECT_EQ(wall.PupillaryDistance(), 65.0);
    EXPECT_EQ(wall.context->PhysicalEnvironment()->Screen(0)->GetStereoscopyMode(), e_QO_Stereoscopy_None);
    EXPECT_THAT(ModeNames(wall.modes), ElementsAre("Examine Navigation*", "Fly Navigation", "Walk Navigation"));
    // The mappings refer to the gamepad by alias and are made even though no device was opened.
    // LSY serves both MoveBF and Zoom, which belong to different modes.
    EXPECT_THAT(Describe(*wall.mappings),
                ElementsAre("Gamepad_Alias.LSY transform=MoveBF", "Gamepad_Alias.LSX transform=MoveLR",
                            "Gamepad_Alias.RSY transform=Lift", "Gamepad_Alias.RSX transform=Turn",
                            "Gamepad_Alias.LSY transform=Zoom", "Gamepad_Alias.START type=SwitchNavigationMode",
                            "Gamepad_Alias.BACK transform=ResetHorizontal"));
}

TEST_F(DesktopWallConfiguration, BuildsItsScreenAndModesFromTheSettings) {
    m_conf->ScreenSize(1200, 700);
    m_conf->ScreenEyeDistance(30);
    m_conf->PupillaryDistance(58);
    m_conf->ActiveStereoscopy(true);
    m_conf->NavigationSpeed(2.0);
    m_conf->DefaultNavigation(NavMode::Fly);
    // No mode has the number 5, so the call is ignored and Fly keeps the star below.
    m_conf->DefaultNavigation(static_cast<NavMode>(5));
    const Composition wall(*m_conf);

    const auto screen = wall.context->PhysicalEnvironment()->Screen(0);
    EXPECT_EQ(screen->PhysicalSize(), std::pair(1200.0, 700.0));
    // The distance is given in a unit ten times that of the room: 30 puts the screen at -300 on Z.
    EXPECT_TRUE(IsNear(screen->GetPhysicalLocalMatrix(), PoseAt(0, 0, -300)));
    EXPECT_TRUE(screen->IsMainScreen());
    EXPECT_EQ(screen->GetStereoscopyMode(), e_QO_Stereoscopy_Active);
    EXPECT_EQ(wall.PupillaryDistance(), 58.0);

    // The turn keeps its speed of 0.6, while the moves, the lift and the zoom take the 2 set
    // above.
    const std::string turn = "Turn: rotate about User(0, 1, 0) at Head(0, 0, 0) speed 0.6 inverted";
    const std::string forward = "MoveBF: translate along Head(0, 0, 1) speed 2 inverted";
    const std::string sideways = "MoveLR: translate along Head(1, 0, 0) speed 2";
    const std::string level = "ResetHorizontal: reset horizontal";
    ASSERT_THAT(ModeNames(wall.modes), ElementsAre("Examine Navigation", "Fly Navigation*", "Walk Navigation"));
    EXPECT_THAT(Describe(*wall.modes.at("Examine Navigation")),
                ElementsAre(level, turn, "Zoom: scale at (0, 0, 0) speed 2 inverted"));
    EXPECT_THAT(Describe(*wall.modes.at("Fly Navigation")),
                ElementsAre("Lift: translate along (0, 0, 1) speed 2", forward, sideways, level, turn));
    // The constraint acts on the Y offset, whatever its name suggests.
    EXPECT_THAT(Describe(*wall.modes.at("Walk Navigation")),
                ElementsAre(forward, sideways, level, turn, "ZOffsetCst: limit offset Y from 0 to 0"));
}

TEST_F(DesktopWallConfiguration, WalksForwardWithoutLeavingTheFloor) {
    // Number 2 is the walking mode, as the current mode's name confirms further down.
    m_conf->DefaultNavigation(static_cast<NavMode>(2));
    const Composition wall(*m_conf);
    const auto screen = wall.context->PhysicalEnvironment()->Screen(0);
    // The size and distance in force when no setter was called.
    EXPECT_EQ(screen->PhysicalSize(), std::pair(640.0, 512.0));
    EXPECT_TRUE(IsNear(screen->GetPhysicalLocalMatrix(), PoseAt(0, 0, -500)));

    const auto navigation = QoSUINavigationBehaviour::Create(wall.context, wall.modes, wall.devices, wall.mappings);
    ASSERT_TRUE(navigation);
    ASSERT_EQ(navigation->Activate(), S_OK);
    EXPECT_EQ(navigation->GetCurrentNavigationMode(), "Walk Navigation");
    // Safe to index here because starting in Walk opens the gamepad, unlike the Examine start of
    // the first test. The axis is looked up by name rather than by a fixed number.
    m_gamepad->SetAnalog(wall.devices[0]->GetComponentID(QoAtomicType::ANALOG, "LSY"), 1.0);
    navigation->Step(16);
    // Pushing the stick fully for one step of 16 moves the context 16 along negative Z.
    EXPECT_TRUE(IsNear(wall.context->GetMatrix(), PoseAt(0, 0, -16)));

    // With the head pitched by 60 degrees, cos 60 = 0.5 of the gaze lies along the floor, so the
    // same push moves 8 and the total is 24. Y stays 0, since walking follows the floor and not
    // the gaze.
    wall.context->User()->Head()->SetPhysicalLocalMatrix(KryMathTransformation::Rotation(KryPI / 3, kAxisX));
    navigation->Step(16);
    EXPECT_TRUE(IsNear(wall.context->GetMatrix(), PoseAt(0, 0, -24)));
}

// GoogleTest runs suites whose name ends in DeathTest before the others, and runs the statement in
// a child process, so the failed assertion does not end the test run.
TEST(DesktopWallConfigurationDeathTest, StopsWhenAskedForNavigationWithoutAContext) {
    QoSUINavigationModes modes;
    EXPECT_DEATH(QoSUIDesktopWallScenarioConfiguration::Create()->ConstructNavigation(nullptr, modes),
                 "AssertionFailed:ipContext !=NULL");
}

} // namespace
