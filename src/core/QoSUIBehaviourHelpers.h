#pragma once

#include "core/QoSUICollections.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "platform/devcore/QoDeviceComponent.h"

#include <utility>

/// Turns the names that configure a behaviour into device components, mappings and actions.
///
/// A qualified component name is a device's alias, a point, and the name of one of its components: "Vive.bTrigger_1".
namespace QoSUIBehaviourHelpers {

/// Why a mapping does not resolve.
enum MappingFault : int {
    kUnknownDevice = 0,   ///< no device carries the alias
    kUnknownComponent = 1 ///< the device has no component of that name
};

/// The alias and the component name, split at the first point. Without a point both are empty.
std::pair<KryUnicodeString, KryUnicodeString> SplitComponentName(const KryUnicodeString& iQualComponentName);

/// Invalid unless the device carries the alias and has the component.
QoDeviceComponent GetDeviceComponent(QoUnknownPtr<QoDeviceHandle> iDevice, QoAtomicType::Type iComponentType,
                                     const KryUnicodeString& iQualComponentName);

/// The component on the first device that has it; invalid when none does.
QoDeviceComponent FindDeviceComponent(const QoDeviceHandles& iDevices, QoAtomicType::Type iComponentType,
                                      const KryUnicodeString& iQualComponentName);

/// @{
/// Copies the first mapping whose transform or action has that name. The mappings may be null.
bool FindAnalogMapping(AnalogMapping& oMapping, const KryUnicodeString& iName,
                       QoUnknownPtr<QoSUIDeviceMappings> iMappings);
bool FindButtonMapping(ButtonMapping& oMapping, const KryUnicodeString& iName,
                       QoUnknownPtr<QoSUIDeviceMappings> iMappings);
/// @}

/// @{
/// The mappings of the device with that alias, in their order. The mappings must not be null.
KryListValTrackerMapping GetTrackerMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                    const KryUnicodeString& iDeviceAlias);
KryListValAnalogMapping GetAnalogMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                  const KryUnicodeString& iDeviceAlias);
KryListValButtonMapping GetButtonMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                  const KryUnicodeString& iDeviceAlias);
/// @}

/// The first interaction of that type, or null.
QoUnknownPtr<QoSUIInteractionMode> FindInteractionByType(const KryUnicodeString& iType,
                                                         const QoSUIInteractionModes& iInteractions);

/// Stores the first action that enters the state.
bool FindInteractionAction(KryUnicodeString& oAction, const KryUnicodeString& iState,
                           const QoUnknownPtr<QoSUIInteractionMode>& iInteraction);

/// @{
/// Records for the user that a mapping does not resolve.
/// @param iFault a MappingFault; any other value records nothing
void ReportInvalidAnalogMapping(const KryUnicodeString& iBehaviourName, const KryUnicodeString& iQualComponentName,
                                int iFault);
void ReportInvalidButtonMapping(const KryUnicodeString& iBehaviourName, const KryUnicodeString& iQualComponentName,
                                int iFault);
/// @}

} // namespace QoSUIBehaviourHelpers
