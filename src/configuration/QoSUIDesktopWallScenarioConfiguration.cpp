/*
 * Builds a one-screen desktop wall from a few stored settings. The setters only record values; the
 * Construct methods read them to make a new model, the navigation modes and the gamepad mappings,
 * and SpecifyScenario passes the scale settings to the wall. These parts meet through names: the
 * mappings refer to the gamepad by its alias and to a transform by the name in its navigation row,
 * so a name changed in one place must be changed in the other.
 */
#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"

#include "configuration/QoSUIConfigHelpers.h"
#include "configuration/QoSUISettings.h"
#include "configuration/presets/QoSUIPresetInputs.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "configuration/presets/QoSUIPresetNavigation.h"
#include "core/QoISUIConfigurationTie.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"

using namespace QoSUIConfigHelpers;
using namespace QoSUIPresets;

QO_BIND_TIE(QoISUIConfiguration, QoSUIDesktopWallScenarioConfiguration);

namespace {

using NavMode = QoSUIDesktopWallScenarioConfiguration::NavMode;

// The button mappings below spell this alias out in their control names, so both must change
// together.
constexpr const char* kGamepadAlias = "Gamepad_Alias";
constexpr double kMillimetresPerCentimetre = 10.0;

// In all three tables, so the BACK button finds its transform by this name in whichever mode is
// active.
constexpr NavigationRow kResetHorizontal{.kind = NavigationRow::ResetHorizontal, .name = "ResetHorizontal"};
/// Named after the scene's vertical, which is the room's Y axis.
constexpr NavigationRow kStayOnFloor{.kind = NavigationRow::KeepHeight, .name = "ZOffsetCst"};

constexpr NavigationRow kExamineRows[] = {kTurn, kRoomZoom, kResetHorizontal};
constexpr NavigationRow kFlyRows[] = {kHeadMoveBF, kHeadMoveLR, kLift, kTurn, kResetHorizontal};
// Has no kLift row, unlike Fly, and adds the constraint that keeps the height.
constexpr NavigationRow kWalkRows[] = {kHeadMoveBF, kHeadMoveLR, kTurn, kResetHorizontal, kStayOnFloor};

// A mode accepted by DefaultNavigation needs an entry here, or no mode would be marked as the
// default.
constexpr std::pair<NavMode, NavigationTable> kModes[] = {{NavMode::Examine, {"Examine Navigation", kExamineRows}},
                                                          {NavMode::Fly, {"Fly Navigation", kFlyRows}},
                                                          {NavMode::Walk, {"Walk Navigation", kWalkRows}}};

} // namespace

QoUnknownPtr<QoSUIDesktopWallScenarioConfiguration> QoSUIDesktopWallScenarioConfiguration::Create() {
    return qoAdopt(new QoSUIDesktopWallScenarioConfiguration);
}

void QoSUIDesktopWallScenarioConfiguration::ScreenSize(int iWidth, int iHeight) {
    m_screenWidth = iWidth;
    m_screenHeight = iHeight;
}

// An enum variable can hold a number that no enumerator names, so the value is compared with each
// known mode. A refused one is reported as its number, and the earlier default stays.
void QoSUIDesktopWallScenarioConfiguration::DefaultNavigation(NavMode iMode) {
    if (iMode == NavMode::Examine || iMode == NavMode::Fly || iMode == NavMode::Walk)
        m_defaultNavigation = iMode;
    else
        qoRecordRefusedSetting("DefaultNavigation", KryUnicodeString::BuildFromNum(static_cast<unsigned int>(iMode)),
                               "DesktopWallNavMode::Examine, DesktopWallNavMode::Fly or DesktopWallNavMode::Walk");
}

// Sets the mode along with the value, since the value is used in Manual mode only. A later
// AutoScale keeps the number but stops it from being applied.
void QoSUIDesktopWallScenarioConfiguration::ManualScale(float iScale) {
    m_manualScale = iScale;
    m_scaleMode = QoISUIScenarioWall::ScaleMode::Manual;
}

HRESULT QoSUIDesktopWallScenarioConfiguration::SpecifyScenario(QoSUIScenario* ipScenario) const {
    if (!QO_CHECK(ipScenario))
        return E_FAIL;
    const QoISUIScenarioWall_var wall(ipScenario);
    // Another kind of scenario is left untouched and counts as success; only a null one is a
    // failure.
    if (!wall || !ipScenario->IsAKindOf("QoSUIScenarioWall"))
        return S_OK;
    wall->SetWallMode(QoISUIScenarioWall::WallMode::Desktop);
    wall->SetScaleMode(m_scaleMode);
    // In Automatic mode the wall's model scale is not set from here.
    if (m_scaleMode == QoISUIScenarioWall::ScaleMode::Manual)
        wall->SetModelScale(m_manualScale);
    return S_OK;
}

HRESULT QoSUIDesktopWallScenarioConfiguration::ConstructInputDeviceConfigurations(
    QoDeviceHandleConfigurations& ioConfigurations, QoMessageLog& /*oLog*/) const {
    if (m_defaultNavigation == NavMode::Examine)
        return S_OK;
    // The refusal is written to a local log that ends with the if statement, so the caller's log
    // gets no message about it.
    const auto gamepad = DescribeDevice(QoDeviceFamily::GAMEPAD, kGamepadAlias);
    // The wall still follows the desktop camera without its gamepad, so a refusal is no failure.
    if (QoMessageLog log; QoDeviceHandleFactory::NormalizeConfiguration(gamepad, log))
        ioConfigurations.push_back(gamepad);
    return S_OK;
}

HRESULT QoSUIDesktopWallScenarioConfiguration::ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                                                    const KryUnicodeString& /*iScenarioType*/) const {
    // The distance is kept in centimetres but the model is in millimetres: the default of 50 puts
    // the screen at z = -500, in front of the user.
    const KryMathVector position(0.0, 0.0, -kMillimetresPerCentimetre * m_screenEyeDistance);
    const auto screen = qoMake<QoSUIScreen>();
    screen->SetPhysicalLocalMatrix(MakeTranslation(&position));
    screen->SetName("WallScreen");
    screen->SetPhysicalSize(m_screenWidth, m_screenHeight);
    screen->SetDisplayPosition(0, 0);
    screen->SetMainScreen(1);
    screen->SetStereoscopyMode(m_activeStereoscopy ? e_QO_Stereoscopy_Active : e_QO_Stereoscopy_None);

    // The preset model brings the physical environment that the screen is added to, so it must be
    // created first.
    oContext = CreateModel(m_pupillaryDistance);
    oContext->PhysicalEnvironment()->AddScreen(screen.Get());
    return S_OK;
}

HRESULT QoSUIDesktopWallScenarioConfiguration::ConstructNavigation(QoSUIInteractionContext* ipContext,
                                                                   QoSUINavigationModes& ioModes) const {
    QO_ASSERT_AS(ipContext, "ipContext !=NULL");
    // All three modes are built whatever the default is, so the user can switch between them. The
    // comparison is true for one row only, and the same speed setting goes to each table.
    for (const auto& [mode, table] : kModes)
        AddNavigationMode(ioModes, table, mode == m_defaultNavigation, ipContext, m_navigationSpeed);
    return S_OK;
}

// Built without looking at the devices or the default mode, so the mappings are the same in
// Examine, where no gamepad is requested. START is given a mapping type and no target, as it
// switches modes; BACK names the transform it triggers.
HRESULT QoSUIDesktopWallScenarioConfiguration::ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                                                       const QoDeviceHandles& /*iDevices*/) const {
    oMappings = qoMake<QoSUIDeviceMappings>();
    MapGamepadSticks(oMappings, kGamepadAlias);
    AddButtonMapping(oMappings, "Gamepad_Alias.START", QoSUINavigationBehaviour::kSwitchMappingType, {}, {});
    AddButtonMapping(oMappings, "Gamepad_Alias.BACK", {}, "ResetHorizontal", {});
    return S_OK;
}
