/*
 * Resolves configured names by plain search over the lists the caller passes in, and keeps no
 * state between calls. Names that hold a point are taken apart by SplitComponentName, so looking
 * up a component, filtering mappings by device and reporting a fault all divide a name alike. The
 * templates in the unnamed namespace do the work for the tracker, analog and button kinds, and the
 * exported functions choose the list and the field. A name that does not resolve comes back as
 * false, null or an empty result; telling the user is a separate step that the caller takes
 * through the Report functions.
 */
#include "core/QoSUIBehaviourHelpers.h"

#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDeviceHandle.h"

#include <algorithm>

namespace QoSUIBehaviourHelpers {

namespace {

// Position in the list decides, not the field that matches: an earlier mapping found by its action
// wins over a later one found by its transform. oMapping keeps its old value when the result is
// false.
template <class Mapping>
bool FindMapping(Mapping& oMapping, const KryUnicodeString& iName, const KryListVal<Mapping>& iMappings) {
    // Without this test, an empty name would match the first mapping that leaves its transform or
    // its action empty.
    if (iName.IsEmpty())
        return false;
    const auto found = std::ranges::find_if(
        iMappings, [&](const Mapping& iMapping) { return iMapping.transform == iName || iMapping.action == iName; });
    if (found == iMappings.end())
        return false;
    oMapping = *found;
    return true;
}

// iComponent says which field of the mapping holds the qualified name, so that one loop serves all
// three kinds.
template <class Mapping>
KryListVal<Mapping> MappingsOfDevice(const KryListVal<Mapping>& iMappings, KryUnicodeString Mapping::*iComponent,
                                     const KryUnicodeString& iDeviceAlias) {
    KryListVal<Mapping> ofDevice;
    // SplitComponentName gives an empty alias for a name without a point, so an empty iDeviceAlias
    // would collect the malformed mappings.
    if (!QO_CHECK(iDeviceAlias.GetLengthInChar()))
        return ofDevice;
    for (const Mapping& mapping : iMappings) {
        if (SplitComponentName(mapping.*iComponent).first == iDeviceAlias)
            ofDevice.Append(mapping);
    }
    return ofDevice;
}

// For "Vive.bTrigger_1" in a behaviour "Grab", the location is "bTrigger_1(Grab)". An unknown
// device is reported with the value "Vive", an unknown component with the whole name.
void ReportInvalidMapping(const char* iElementPath, const char* iComponentKind, const KryUnicodeString& iBehaviourName,
                          const KryUnicodeString& iQualComponentName, int iFault) {
    if (!QoSUIErrorHandler::GetInstance())
        return;
    auto [alias, component] = SplitComponentName(iQualComponentName);
    // A name with only one usable half is treated as having none, so its location is just
    // "(Grab)".
    if (alias.IsEmpty() || component.IsEmpty())
        alias = component = {};
    const KryUnicodeString location = component + "(" + iBehaviourName + ")";
    if (iFault == kUnknownDevice)
        qoRecordInvalidElement("device", iElementPath, location, alias);
    else if (iFault == kUnknownComponent)
        qoRecordInvalidElement(iComponentKind, iElementPath, location, iQualComponentName);
}

} // namespace

// Only the first point divides: "Vive.a.b" gives "Vive" and "a.b", and ".a" gives an empty alias.
std::pair<KryUnicodeString, KryUnicodeString> SplitComponentName(const KryUnicodeString& iQualComponentName) {
    QO_CHECK(iQualComponentName.GetLengthInChar());
    const int point = iQualComponentName.SearchSubString(".");
    if (point == KryUnicodeString::kNotFound)
        return {};
    return {iQualComponentName.SubString(0, point), iQualComponentName.SubString(point + 1)};
}

QoDeviceComponent GetDeviceComponent(QoUnknownPtr<QoDeviceHandle> iDevice, QoAtomicType::Type iComponentType,
                                     const KryUnicodeString& iQualComponentName) {
    // Checked first as well, so that an empty name is reported even when the device is missing too.
    QO_CHECK(iQualComponentName.GetLengthInChar());
    if (!QO_CHECK(iDevice.Get()) || !QO_CHECK(iQualComponentName.GetLengthInChar()))
        return {};
    if (!QO_CHECK_AS(iComponentType != QoAtomicID_INVALID, "iComponentType!=QoAtomicID_INVALID"))
        return {};

    const auto [alias, component] = SplitComponentName(iQualComponentName);
    // The component is tested before the alias, as a name without a point would otherwise agree
    // with a device whose alias is empty.
    if (component.IsEmpty() || iDevice->GetAlias() != alias)
        return {};
    const QoAtomicID id = iDevice->GetComponentID(iComponentType, component);
    if (id == QoAtomicID_INVALID)
        return {};
    return {std::move(iDevice), iComponentType, id};
}

// A device that carries the alias but lacks the component does not end the search, so a later
// device with the same alias can still supply it.
QoDeviceComponent FindDeviceComponent(const QoDeviceHandles& iDevices, QoAtomicType::Type iComponentType,
                                      const KryUnicodeString& iQualComponentName) {
    for (const auto& device : iDevices) {
        // GetDeviceComponent treats a null device as a failed check, whereas here a gap in the
        // list is simply passed over.
        if (!device)
            continue;
        if (QoDeviceComponent component = GetDeviceComponent(device, iComponentType, iQualComponentName))
            return component;
    }
    return {};
}

bool FindAnalogMapping(AnalogMapping& oMapping, const KryUnicodeString& iName,
                       QoUnknownPtr<QoSUIDeviceMappings> iMappings) {
    return iMappings && FindMapping(oMapping, iName, iMappings->GetAnalogMappings());
}

bool FindButtonMapping(ButtonMapping& oMapping, const KryUnicodeString& iName,
                       QoUnknownPtr<QoSUIDeviceMappings> iMappings) {
    return iMappings && FindMapping(oMapping, iName, iMappings->GetButtonMappings());
}

KryListValTrackerMapping GetTrackerMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                    const KryUnicodeString& iDeviceAlias) {
    return MappingsOfDevice(iMappings->GetTrackerMappings(), &TrackerMapping::tracker, iDeviceAlias);
}

KryListValAnalogMapping GetAnalogMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                  const KryUnicodeString& iDeviceAlias) {
    return MappingsOfDevice(iMappings->GetAnalogMappings(), &AnalogMapping::analog, iDeviceAlias);
}

KryListValButtonMapping GetButtonMappingsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                  const KryUnicodeString& iDeviceAlias) {
    return MappingsOfDevice(iMappings->GetButtonMappings(), &ButtonMapping::button, iDeviceAlias);
}

// Null entries are skipped, and the type must match exactly.
QoUnknownPtr<QoSUIInteractionMode> FindInteractionByType(const KryUnicodeString& iType,
                                                         const QoSUIInteractionModes& iInteractions) {
    const auto found = std::ranges::find_if(
        iInteractions, [&](const auto& iInteraction) { return iInteraction && iInteraction->GetType() == iType; });
    return found != iInteractions.end() ? *found : nullptr;
}

bool FindInteractionAction(KryUnicodeString& oAction, const KryUnicodeString& iState,
                           const QoUnknownPtr<QoSUIInteractionMode>& iInteraction) {
    if (!iInteraction)
        return false;
    KryListValKryUnicodeString actions;
    KryListValKryUnicodeString states;
    iInteraction->GetInteractionActions(actions, states);
    // The two lists run in parallel and count from 1, with 0 for not found. With the states "Idle"
    // and "Active", "Active" is at position 2 and the result is actions[2].
    const int position = states.Locate(iState);
    if (position == 0)
        return false;
    oAction = actions[position];
    return true;
}

void ReportInvalidAnalogMapping(const KryUnicodeString& iBehaviourName, const KryUnicodeString& iQualComponentName,
                                int iFault) {
    ReportInvalidMapping("DeviceMapping/AnalogMapping", "analog", iBehaviourName, iQualComponentName, iFault);
}

void ReportInvalidButtonMapping(const KryUnicodeString& iBehaviourName, const KryUnicodeString& iQualComponentName,
                                int iFault) {
    ReportInvalidMapping("DeviceMapping/ButtonMapping", "button", iBehaviourName, iQualComponentName, iFault);
}

} // namespace QoSUIBehaviourHelpers
