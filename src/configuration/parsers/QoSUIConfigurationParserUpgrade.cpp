/*
 * Rewrites a parsed configuration of the earlier format, in memory, into the shape of the current
 * one. The device mapping goes first, because converting its axis mappings collects the names of
 * the inverted transforms, which the navigation section then needs. For example, an AxisMapping
 * with transform "Move", axis "X" and a non-empty "inverted" becomes an AnalogMapping with
 * transform "Move" and analog "X", and each Transform named "Move" in a navigation mode gets
 * inverted="true".
 */
#include "configuration/parsers/QoSUIConfigurationParserUpgrade.h"

#include "platform/devcore/QoDOMHelpers.h"

using namespace QoDOMHelpers;

namespace {

/// Copies an attribute unless it is empty, and says whether it did.
bool CopyAttribute(const KryIDOMElement_var& iFrom, const char* iName, const KryIDOMElement_var& ioTo,
                   const char* iNewName) {
    const KryUnicodeString value = GetAttribute(iFrom, iName);
    return !value.IsEmpty() && SUCCEEDED(ioTo->SetAttribute(iNewName, value));
}

void RenameAttribute(const KryIDOMElement_var& ioElement, const char* iName, const char* iNewName) {
    // The old attribute goes only once the new one is written, so a failed copy loses nothing, and
    // an element without the old attribute stays as it is.
    if (CopyAttribute(ioElement, iName, ioElement, iNewName))
        ioElement->RemoveAttribute(iName);
}

bool IsModeSwitch(const KryUnicodeString& iAction) {
    return iAction == "SwitchNavigationMode" || iAction == "SwitchInteractionMode";
}

/// Null when the element cannot be created.
KryIDOMElement_var AnalogMappingOf(const KryIDOMElement_var& iAxisMapping, const KryIDOMDocument_var& iDocument) {
    KryIDOMElement_var mapping;
    if (FAILED(iDocument->CreateElement("AnalogMapping", mapping)))
        return {};
    CopyAttribute(iAxisMapping, "transform", mapping, "transform");
    CopyAttribute(iAxisMapping, "action", mapping, "action");
    CopyAttribute(iAxisMapping, "axis", mapping, "analog");
    return mapping;
}

} // namespace

bool QoSUIConfigurationParserUpgrade::IsCurrentVersion(const KryIDOMDocument_var& iDocument) const {
    // The name must match exactly. Upgrading leaves this attribute alone, so LoadDocument can
    // still report the earlier schema's name afterwards.
    return GetAttribute(GetDocumentElement(iDocument), kSchemaLocationAttribute) == kCurrentSchemaName;
}

HRESULT QoSUIConfigurationParserUpgrade::Upgrade(const KryIDOMDocument_var& ioDocument) const {
    TransformNames inverted;
    // A failure leaves the document partly converted; LoadDocument then discards it.
    if (FAILED(UpgradeDeviceMapping(ioDocument, inverted)))
        return E_FAIL;
    UpgradeNavigation(ioDocument, inverted);
    return S_OK;
}

HRESULT QoSUIConfigurationParserUpgrade::UpgradeDeviceMapping(const KryIDOMDocument_var& ioDocument,
                                                              TransformNames& oInverted) {
    KryIDOMElement_var section;
    // A file without this section has nothing to convert here, which is no failure; the list of
    // inverted names stays empty.
    if (FAILED(GetRootElement("DeviceMapping", ioDocument, section)))
        return S_OK;

    for (const auto& mapping : GetElements(section, "TrackerMapping"))
        RenameAttribute(mapping, "action", "type");

    for (const auto& mapping : GetElements(section, "ButtonMapping")) {
        // Other buttons keep their "action"; only the two mode switches are told by "type".
        if (IsModeSwitch(GetAttribute(mapping, "action")))
            RenameAttribute(mapping, "action", "type");
    }

    for (const auto& axisMapping : GetElements(section, "AxisMapping")) {
        const KryIDOMElement_var analogMapping = AnalogMappingOf(axisMapping, ioDocument);
        // Stops before the axis mapping is removed, so an element is not dropped without its
        // replacement.
        if (!analogMapping)
            return E_FAIL;
        // Any text counts, even "false": stored files may rely on it.
        if (!GetAttribute(axisMapping, "inverted").IsEmpty())
            oInverted.Append(GetAttribute(analogMapping, "transform"));
        section->AppendChild(analogMapping);
        section->RemoveChild(axisMapping);
    }

    // The mappings converted above carry no "name", so the renaming passes over them and keeps
    // their "transform".
    for (const auto& mapping : GetElements(section, "AnalogMapping"))
        RenameAttribute(mapping, "name", "transform");
    return S_OK;
}

void QoSUIConfigurationParserUpgrade::UpgradeNavigation(const KryIDOMDocument_var& ioDocument,
                                                        const TransformNames& iInverted) {
    KryIDOMElement_var section;
    if (FAILED(GetRootElement("Navigation", ioDocument, section)))
        return;
    for (const auto& mode : GetElements(section, "NavigationMode"))
        MarkInvertedTransforms(mode, iInverted);
}

void QoSUIConfigurationParserUpgrade::MarkInvertedTransforms(const KryIDOMElement_var& ioMode,
                                                             const TransformNames& iInverted) {
    for (const auto& transform : GetElements(ioMode, "Transform")) {
        // Locate answers 0 for a name that is not in the list. Such a transform is left untouched,
        // with whatever "inverted" it already has.
        if (iInverted.Locate(GetAttribute(transform, "name")) != 0)
            transform->SetAttribute("inverted", "true");
    }
}
