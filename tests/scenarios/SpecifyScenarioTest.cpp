// What each configuration does with the scenario that it is asked to specify.

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"
#include "scenarios/wall/QoSUIScenarioWall.h"
#include "support/Checks.h"
#include "support/SetUpFiles.h"
#include "support/TestScenario.h"

#include <tuple>

namespace {

using ScaleMode = QoISUIScenarioWall::ScaleMode;
using WallMode = QoISUIScenarioWall::WallMode;

class SpecifyScenario : public testing::Test {
protected:
    // The three tuple types differ, so std::get by type picks the slot that each getter fills, and
    // one comparison then covers mode, scale mode and scale together.
    std::tuple<WallMode, ScaleMode, double> WallSettings() const {
        auto settings = std::tuple<WallMode, ScaleMode, double>();
        m_wall->GetWallMode(std::get<WallMode>(settings));
        m_wall->GetScaleMode(std::get<ScaleMode>(settings));
        m_wall->GetModelScale(std::get<double>(settings));
        return settings;
    }

    const QoUnknownPtr<QoSUIScenarioWall> m_wall = qoMake<QoSUIScenarioWall>(nullptr);
    const QoUnknownPtr<QoSUIScenarioMultipipe> m_multipipe = qoMake<QoSUIScenarioMultipipe>(nullptr);
};

TEST_F(SpecifyScenario, FromAFileGivesAWallItsScaleEvenWhenZeroAndRefusesAMultipipeScenario) {
    const auto cave =
        QoSUICaveScenarioConfiguration::Create(QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("wall.xml"));
    // The cave configuration is put on automatic scale, yet the wall below must end in Manual with
    // 0.0: this call does not override what comes from the file, and 0.0 counts as a given scale.
    cave->AutoScale();
    const QoSUIScenarioConfiguration& configuration = *cave;
    EXPECT_EQ(configuration.SpecifyScenario(m_wall.Get()), S_OK);
    EXPECT_EQ(WallSettings(), std::tuple(WallMode::Immersive, ScaleMode::Manual, 0.0));
    EXPECT_EQ(configuration.SpecifyScenario(qoMake<TestScenario>().Get()), S_OK);

    // Declared after the calls that succeed, so it covers just the two refusals, null first and
    // then the multipipe scenario.
    const ExpectedChecks checks{
        "ipScenario",
        "QoSUICaveScenarioConfiguration::SpecifyScenario is deprecated for building an QoSUIScenarioMultipipe"};
    EXPECT_EQ(configuration.SpecifyScenario(nullptr), E_FAIL);
    EXPECT_EQ(configuration.SpecifyScenario(m_multipipe.Get()), E_FAIL);
}

TEST_F(SpecifyScenario, ForADesktopWallGivesTheScaleInTheManualModeOnly) {
    const auto configuration = QoSUIDesktopWallScenarioConfiguration::Create();
    // Starts from Immersive so that Desktop in the result proves that SpecifyScenario wrote the
    // wall mode.
    m_wall->SetWallMode(WallMode::Immersive);
    // 2.5 has an exact binary form, so the float can be compared for equality after it is widened
    // to double.
    configuration->ManualScale(2.5F);
    EXPECT_EQ(configuration->SpecifyScenario(m_wall.Get()), S_OK);
    EXPECT_EQ(WallSettings(), std::tuple(WallMode::Desktop, ScaleMode::Manual, 2.5));

    // 7.0 differs from the 2.5 given before: finding it afterwards shows that automatic mode
    // changes the scale mode but leaves the wall's model scale alone.
    m_wall->SetModelScale(7.0);
    configuration->AutoScale();
    EXPECT_EQ(configuration->SpecifyScenario(m_wall.Get()), S_OK);
    EXPECT_EQ(WallSettings(), std::tuple(WallMode::Desktop, ScaleMode::Automatic, 7.0));

    EXPECT_EQ(configuration->SpecifyScenario(m_multipipe.Get()), S_OK);
    const ExpectedChecks checks{"ipScenario"};
    EXPECT_EQ(configuration->SpecifyScenario(nullptr), E_FAIL);
}

TEST_F(SpecifyScenario, ForAHeadsetOnlyWarnsAboutAMultipipeScenario) {
    const auto configuration = QoSUIHmdScenarioConfiguration::Create();
    // The second text goes with a call that still returns S_OK: here the multipipe scenario is
    // merely reported, where the cave configuration answers E_FAIL.
    const ExpectedChecks checks{
        "ipScenario",
        "QoSUIHmdScenarioConfiguration::SpecifyScenario is deprecated for building an QoSUIScenarioMultipipe"};
    EXPECT_EQ(configuration->SpecifyScenario(nullptr), E_FAIL);
    EXPECT_EQ(configuration->SpecifyScenario(m_wall.Get()), S_OK);
    EXPECT_EQ(configuration->SpecifyScenario(m_multipipe.Get()), S_OK);
}

} // namespace
