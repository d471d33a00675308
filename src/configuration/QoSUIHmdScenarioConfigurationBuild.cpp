// The devices, mappings, model, navigation modes and interactions of the headset set-up.

#include "configuration/QoSUIConfigHelpers.h"
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "configuration/presets/QoSUIPresetDevices.h"
#include "configuration/presets/QoSUIPresetInputs.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "configuration/presets/QoSUIPresetNavigation.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/syskit/KryEnvironment.h"

using namespace QoSUIConfigHelpers;
using namespace QoSUIPresets;

namespace {

// Builds the devices, mappings, room model, navigation modes and interactions of a headset
// scenario from the stored settings. The Construct methods are const and do not rely on one
// another having run. The device family picks the branch, a zSight with an optional gamepad or a
// headset with controllers, and the flavour then decides what is mapped and which modes and
// interactions are added. Names tie the parts together: a state named in a button mapping must be
// spelt as in the navigation row that uses it.
constexpr const char* kSelectVariable = "QO_SELECT_BEHAVIOR";
// Names the device and its stick mappings. ZSightMappings spells the same alias out in
// "Gamepad.START", so the two must change together.
constexpr const char* kGamepadAlias = "Gamepad";

/// The Euler angles that stand the Y-up room upright in the Z-up scene.
constexpr double kUprightAngles[] = {0.0, KryPI / 2, 0.0};

constexpr NavigationRow kZSightExamineRows[] = {kTurn, kRoomZoom};
constexpr NavigationRow kZSightFlyRows[] = {kHeadMoveBF, kHeadMoveLR, kLift, kTurn};
// Compared with Fly, Walk drops kLift and adds kKeepHeight. The zSight has no Teleport table.
constexpr NavigationRow kZSightWalkRows[] = {kHeadMoveBF, kHeadMoveLR, kTurn, kKeepHeight};
constexpr NavigationTable kZSightModes[] = {
    {"Examine", kZSightExamineRows}, {"Fly", kZSightFlyRows}, {"Walk", kZSightWalkRows}};

constexpr NavigationRow kPadTurn = kTurn.WithTexture("TurnLeftRight.png");
// ControllerMappings feeds the names Zoom and ResetScale from the controllers, so a rename must be
// made there too. The limits 0.05 and 20 allow from a twentieth to twenty times the size.
constexpr NavigationRow kExamineRows[] = {
    kPadTurn,
    {.kind = NavigationRow::Scale,
     .name = "Zoom",
     .center = "Head.Origin",
     .inverted = true,
     .texture = "ZoomInOut.png"},
    {.kind = NavigationRow::ResetScale, .name = "ResetScale", .center = "Head.Origin", .texture = "Scale1.png"},
    {.kind = NavigationRow::LimitScale, .name = "ScaleCst", .center = "Head.Origin", .minimum = 0.05, .maximum = 20.0}};
constexpr NavigationRow kFlyRows[] = {kHandMoveBF, kHandMoveLR, kPadTurn};
constexpr NavigationRow kWalkRows[] = {kHandMoveBF, kHandMoveLR, kPadTurn, kKeepHeight};

// The row names are those that ControllerMappings gives to the triggers, bTrigger_1 for the right
// hand and bTrigger_2 for the left.
constexpr NavigationRow kExamineWithHandsRows[] = {
    {.kind = NavigationRow::Examine, .name = "RightExamineActivation", .hand = "RightHand", .state = "RightActivation"},
    {.kind = NavigationRow::Examine, .name = "LeftExamineActivation", .hand = "LeftHand", .state = "LeftActivation"}};

} // namespace

// Examine, the initial default, and Teleport open no gamepad. The answer governs both the device
// list and the START mapping, which keeps the two in step.
bool QoSUIHmdScenarioConfiguration::OpensGamepad() const {
    return m_defaultNavigation == NavigationMode::Fly || m_defaultNavigation == NavigationMode::Walk;
}

// Any non-empty value switches selection on, "0" included. The variable is read anew at each call,
// so it must not change between ConstructDeviceMappings and ConstructInteractions, or the trigger
// and the interaction would disagree.
bool QoSUIHmdScenarioConfiguration::Selects() const {
    const char* const value = KryGetEnv(kSelectVariable);
    return m_flavor == Flavor::Standard && value && *value != '\0';
}

bool QoSUIHmdScenarioConfiguration::SupportsFlavor() const {
    if (IsZSight())
        return m_flavor == Flavor::Standard;
    return HasControllers() && (Navigates() || m_flavor == Flavor::ExamineWithHands);
}

HRESULT
QoSUIHmdScenarioConfiguration::ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& ioConfigurations,
                                                                  QoMessageLog& /*oLog*/) const {
    // The zSight is dealt with first, as it counts as having no controllers and would fail the
    // check below.
    if (IsZSight())
        return AppendZSightDevices(ioConfigurations);
    if (!QO_CHECK_AS(HasControllers(), kUnsupportedParameters))
        return E_FAIL;
    return AppendHeadset(ioConfigurations, m_deviceFamily, HeadsetDefinition());
}

HRESULT QoSUIHmdScenarioConfiguration::AppendZSightDevices(QoDeviceHandleConfigurations& ioConfigurations) const {
    // A failure is reported by its check; the logs are not read.
    QoMessageLog log;
    const auto zSightConf = DescribeDevice(QoDeviceFamily::SENSICSZSIGHT, "zSight");
    zSightConf->Dictionary().Set(QoDeviceConfKey::MANUALIPD, m_pupillaryDistance);
    zSightConf->Dictionary().Set(QoDeviceConfKey::DEFINITION, ZSightDefinition());
    if (!QO_CHECK(QoDeviceHandleFactory::NormalizeConfiguration(zSightConf, log)))
        return E_FAIL;
    ioConfigurations.push_back(zSightConf);
    if (!OpensGamepad())
        return S_OK;

    const auto gamepadConf = DescribeDevice(QoDeviceFamily::GAMEPAD, kGamepadAlias);
    // A fresh log keeps the zSight's messages out of the gamepad's.
    log = QoMessageLog();
    if (!QO_CHECK(QoDeviceHandleFactory::NormalizeConfiguration(gamepadConf, log)))
        return E_FAIL;
    ioConfigurations.push_back(gamepadConf);
    return S_OK;
}

HRESULT QoSUIHmdScenarioConfiguration::ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                                               const QoDeviceHandles& /*iDevices*/) const {
    // An OpenXR headset is mapped in any flavour. The message keeps its spelling for those who match on it.
    if (!QO_CHECK_AS(SupportsFlavor() || IsOpenXR(), "Unssuported scenario creation parameters"))
        return E_FAIL;
    // Past the check, a device that is no zSight has controllers, so two branches suffice. On
    // failure oMappings is left untouched.
    oMappings = IsZSight() ? ZSightMappings() : ControllerMappings();
    return S_OK;
}

QoUnknownPtr<QoSUIDeviceMappings> QoSUIHmdScenarioConfiguration::ZSightMappings() const {
    auto mappings = qoMake<QoSUIDeviceMappings>();
    AddTrackerMapping(mappings, "zSight.headTracker", kTrackMappingType, "Head");
    MapGamepadSticks(mappings, kGamepadAlias);
    if (OpensGamepad())
        AddButtonMapping(mappings, "Gamepad.START", QoSUINavigationBehaviour::kSwitchMappingType, {}, {});
    return mappings;
}

QoUnknownPtr<QoSUIDeviceMappings> QoSUIHmdScenarioConfiguration::ControllerMappings() const {
    auto mappings = qoMake<QoSUIDeviceMappings>();
    MapHeadsetTrackers(mappings);
    MapPadToMoves(mappings);
    AddAnalogMapping(mappings, "Vive.aHorizontal_2", "Turn", {});
    AddAnalogMapping(mappings, "Vive.aVertical_1", "Zoom", {});
    AddButtonMapping(mappings, "Vive.bCenter_1", {}, "ResetScale", {});
    MapPadToTeleport(mappings);
    // The trigger has one role per flavour: examining by hand here, select-examine or selection
    // below. Selects() is true for Standard alone, so these cases exclude one another.
    if (m_flavor == Flavor::ExamineWithHands) {
        AddButtonMapping(mappings, "Vive.bTrigger_1", {}, "RightExamineActivation", {});
        AddButtonMapping(mappings, "Vive.bTrigger_2", {}, "LeftExamineActivation", {});
    }
    if (m_productExplore)
        AddButtonMapping(mappings, "Vive.bGrip_1", "SwitchInteractionMode", {}, {});
    // ExamineWithHands has a single navigation mode, so it gets no button to switch modes.
    if (Navigates())
        AddButtonMapping(mappings, "Vive.bGrip_2", QoSUINavigationBehaviour::kSwitchMappingType, {}, {});
    if (m_flavor == Flavor::SelectExamine)
        MapTrigger(mappings, kSelectExamine);
    if (Selects())
        MapTrigger(mappings, kSelection);
    return mappings;
}

HRESULT QoSUIHmdScenarioConfiguration::ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                                            const KryUnicodeString& /*iScenarioType*/) const {
    // A headset with controllers is tracked from the floor, so the room is lowered until the head is at the origin.
    const KryMathVector lowering(0.0, HasControllers() ? -m_userSize : 0.0, 0.0);
    oContext = CreateHeadsetModel();
    // The lowering is along Y because it is given in the room's own Y-up axes, by default 1750 mm.
    // Rotation and translation do not commute, so the order of the product matters.
    oContext->SetMatrix(MakeTransformation(nullptr, kUprightAngles, 1.0) * MakeTranslation(&lowering));
    return S_OK;
}

HRESULT QoSUIHmdScenarioConfiguration::ConstructNavigation(QoSUIInteractionContext* ipContext,
                                                           QoSUINavigationModes& ioModes) const {
    static constexpr std::pair<NavigationMode, NavigationTable> kControllerModes[] = {
        {NavigationMode::Examine, {"Examine", kExamineRows}},
        {NavigationMode::Fly, {"Fly", kFlyRows}},
        {NavigationMode::Walk, {"Walk", kWalkRows}},
        {NavigationMode::Teleport, {"Teleport", kTeleportRows}}};

    if (!QO_CHECK_AS(SupportsFlavor(), kUnsupportedParameters))
        return E_FAIL;
    if (IsZSight()) {
        // No zSight mode is marked as the default, whatever m_defaultNavigation holds; for this
        // device that setting decides on the gamepad instead.
        for (const NavigationTable& table : kZSightModes)
            AddNavigationMode(ioModes, table, false, ipContext, m_navigationSpeed);
    } else if (Navigates()) {
        // At most one mode matches. After a NAVMODE that numbers no mode, none does, and all four
        // are still added.
        for (const auto& [mode, table] : kControllerModes)
            AddNavigationMode(ioModes, table, mode == m_defaultNavigation, ipContext, m_navigationSpeed);
    } else {
        AddNavigationMode(ioModes, {"ExamineWithHands", kExamineWithHandsRows}, true, ipContext, m_navigationSpeed);
    }
    return S_OK;
}

HRESULT QoSUIHmdScenarioConfiguration::ConstructInteractions(QoSUIInteractionContext* ipContext,
                                                             QoSUIInteractionModes& ioInteractions) const {
    if (!QO_CHECK_AS(SupportsFlavor(), kUnsupportedParameters))
        return E_FAIL;
    // SelectExamine needs no device test, as SupportsFlavor has already refused it for a zSight.
    // Selects() looks at flavour and environment only, so the controllers are tested beside it.
    // Adding no interaction still counts as success.
    if (m_flavor == Flavor::SelectExamine)
        ioInteractions.push_back(CreateInteraction(kSelectExamine, ipContext));
    else if (HasControllers() && Selects())
        ioInteractions.push_back(CreateInteraction(kSelection, ipContext));
    return S_OK;
}
