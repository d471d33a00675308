/*
 * Supplies the device entries, mappings and interactions from which a set-up is put together. The
 * parts meet through strings: AppendHeadset uses the alias "Vive", the headset mappings spell a
 * component as that alias, a dot and the component's name, and the targets are names as well. A
 * name changed on one side has to change on the other, because the compiler cannot notice a
 * mismatch.
 */
#include "configuration/presets/QoSUIPresetInputs.h"

#include "configuration/QoSUIConfigHelpers.h"
#include "configuration/presets/QoSUIPresetNavigation.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"

using namespace QoSUIConfigHelpers;

namespace {

// In the headset table the component already carries its alias; in the gamepad table it is the
// bare control, and MapGamepadSticks puts the alias in front.
struct MappingRow {
    const char* component;
    const char* target;
};

// Among the controllers "_1" is the right one, among the eyes the left.
constexpr MappingRow kHeadsetTrackers[] = {
    {"Vive.headTracker", "Head"}, {"Vive.controllerTracker_1", "RightHand"}, {"Vive.controllerTracker_2", "LeftHand"},
    {"Vive.stylus", "RightHand"}, {"Vive.eyeTracker_1", "LeftEye"},          {"Vive.eyeTracker_2", "RightEye"}};

// No mode has both "MoveBF" and "Zoom", so they can share an axis.
constexpr MappingRow kGamepadSticks[] = {
    {"LSY", "MoveBF"}, {"LSX", "MoveLR"}, {"RSY", "Lift"}, {"RSX", "Turn"}, {"LSY", "Zoom"}};

} // namespace

namespace QoSUIPresets {

QoUnknownPtr<QoDeviceHandleConfiguration> DescribeDevice(const KryUnicodeString& iFamily, const char* iAlias) {
    auto configuration = QoDeviceHandleConfiguration::Create();
    configuration->Dictionary().Set(QoDeviceConfKey::TYPE, iFamily);
    configuration->Dictionary().Set(QoDeviceConfKey::ALIAS, iAlias);
    return configuration;
}

HRESULT AppendHeadset(QoDeviceHandleConfigurations& ioConfigurations, const KryUnicodeString& iFamily,
                      const QoDeviceDefinition& iDefinition) {
    const auto conf = DescribeDevice(iFamily, "Vive");
    conf->Dictionary().Set(QoDeviceConfKey::DEFINITION, iDefinition);
    QoMessageLog log;
    if (!QO_CHECK(QoDeviceHandleFactory::NormalizeConfiguration(conf, log)))
        return E_FAIL;
    // The entry joins the list after it has passed normalisation, so on E_FAIL ioConfigurations is
    // as it was before the call.
    ioConfigurations.push_back(conf);
    return S_OK;
}

void MapHeadsetTrackers(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    for (const auto& [tracker, target] : kHeadsetTrackers)
        AddTrackerMapping(iMappings, tracker, kTrackMappingType, target);
}

void MapPadToMoves(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    AddAnalogMapping(iMappings, "Vive.aVertical_1", "MoveBF", {});
    AddAnalogMapping(iMappings, "Vive.aHorizontal_1", "MoveLR", {});
}

void MapPadToTeleport(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    // These two names have to equal those of the rows in kTeleportRows, whose transforms they
    // drive.
    AddButtonAndAnalogMapping(iMappings, "Vive.aVertical_1", "Vive.bCenter_1", kTransformTargets, "TeleportPreview",
                              "TeleportJump");
}

void MapGamepadSticks(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAlias) {
    // The alias is a KryUnicodeString and comes first, so the pluses join text: "Pad" and "LSY"
    // give "Pad.LSY".
    for (const auto& [analog, transform] : kGamepadSticks)
        AddAnalogMapping(iMappings, iAlias + "." + analog, transform, {});
}

// Uses the same two action names that CreateInteraction gives the interaction, so both need the
// same iInteraction for the trigger to reach it.
void MapTrigger(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const TriggerInteraction& iInteraction) {
    AddButtonAndAnalogMapping(iMappings, "Vive.aTrigger_1", "Vive.bTrigger_1", kActionTargets,
                              iInteraction.preactivation, iInteraction.activation);
}

QoUnknownPtr<QoSUIInteractionMode> CreateInteraction(const TriggerInteraction& iInteraction,
                                                     QoSUIInteractionContext* iContext) {
    auto interaction = qoMake<QoSUIInteractionMode>(iInteraction.name);
    interaction->SetType(iInteraction.type);
    // The aim is text that names "RightHand", an entity that CreateModel gives to the user in the
    // context.
    SetAxisFromSpec(iContext, interaction, kRightHandAim);
    interaction->AddInteractionAction(iInteraction.preactivation, "Preactivate");
    interaction->AddInteractionAction(iInteraction.activation, "Activate");
    return interaction;
}

} // namespace QoSUIPresets
