#pragma once

#include "core/QoSUICollections.h"
#include "platform/objkit/Result.h"

class QoDeviceDefinition;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;

/// The devices, mappings and interactions that the built-in set-ups share.
namespace QoSUIPresets {

/// Not normalised yet.
QoUnknownPtr<QoDeviceHandleConfiguration> DescribeDevice(const KryUnicodeString& iFamily, const char* iAlias);

/// Appends a headset with controllers, under the alias "Vive", unless the device layer refuses it.
HRESULT AppendHeadset(QoDeviceHandleConfigurations& ioConfigurations, const KryUnicodeString& iFamily,
                      const QoDeviceDefinition& iDefinition);

/// @{
/// Mappings of that headset.

/// The head, the hands and the eyes follow their trackers.
void MapHeadsetTrackers(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
/// The right pad drives "MoveBF" and "MoveLR".
void MapPadToMoves(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
/// Touching the right pad drives "TeleportPreview", and clicking it "TeleportJump".
void MapPadToTeleport(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
/// @}

/// The sticks drive "MoveBF", "MoveLR", "Lift", "Turn" and "Zoom".
void MapGamepadSticks(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAlias);

/// An interaction that aims with the right controller, and the actions that its trigger drives.
struct TriggerInteraction {
    const char* name;
    const char* type;
    const char* preactivation; ///< while the trigger is pulled
    const char* activation;    ///< while it clicks
};

inline constexpr TriggerInteraction kSelection{"SelectionInteraction", "Select", "SelectionPreactivation",
                                               "SelectionActivation"};
inline constexpr TriggerInteraction kSelectExamine{"SelectExamineInteraction", "SelectExamine",
                                                   "SelectExaminePreactivation", "SelectExamineActivation"};

void MapTrigger(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const TriggerInteraction& iInteraction);

QoUnknownPtr<QoSUIInteractionMode> CreateInteraction(const TriggerInteraction& iInteraction,
                                                     QoSUIInteractionContext* iContext);

} // namespace QoSUIPresets
