#include "configuration/parsers/QoSUIMappingConfigurationParser.h"

#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDOMHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"

#include <algorithm>

using namespace QoDOMHelpers;

namespace {

struct ComponentKind {
    QoAtomicType::Type type;
    const char* attribute;
    const char* elementPath;
};

constexpr ComponentKind kAnalog = {QoAtomicType::ANALOG, "analog", "DeviceMapping/AnalogMapping"};
constexpr ComponentKind kButton = {QoAtomicType::BUTTON, "button", "DeviceMapping/ButtonMapping"};

/// The aliases of the devices that the file declares. A Device without an alias is known by its type.
std::vector<KryUnicodeString> DeclaredAliases(const KryIDOMDocument_var& iDocument) {
    KryIDOMElement_var section;
    GetRootElement("InputDevices", iDocument, section);
    std::vector<KryUnicodeString> aliases;
    for (const auto& device : GetElements(section, "Device")) {
        const KryUnicodeString alias = GetAttribute(device, "alias");
        aliases.push_back(alias.IsEmpty() ? GetAttribute(device, "type") : alias);
    }
    return aliases;
}

/// Fails, and records why, unless the first device of the component's alias has that component. A device that the file
/// declares and that did not open has been recorded as missing already, so its mappings fail without a word.
/// @param iMapping an analog or a button mapping, for the record
/// @param iLocation where the file has the mapping, such as "room.xml, line 12"
HRESULT CheckComponent(const KryUnicodeString& iComponent, const ComponentKind& iKind, const auto& iMapping,
                       const KryUnicodeString& iLocation, const QoDeviceHandles& iDevices,
                       const std::vector<KryUnicodeString>& iDeclaredAliases) {
    if (!QO_CHECK_AS(QoSUIErrorHandler::GetInstance(), "pErrorHandler"))
        return E_FAIL;

    const int point = iComponent.SearchLastSubString(".");
    const KryUnicodeString alias = iComponent.SubString(0, point);
    const KryUnicodeString description =
        iComponent + "(" + iMapping.transform + " " + iMapping.action + ") at " + iLocation;

    const auto device =
        std::ranges::find_if(iDevices, [&](const auto& iDevice) { return iDevice && iDevice->GetAlias() == alias; });
    if (alias.IsEmpty() || device == iDevices.end()) {
        if (alias.IsEmpty() || std::ranges::find(iDeclaredAliases, alias) == iDeclaredAliases.end())
            qoRecordInvalidElement("device", iKind.elementPath, description, alias);
        return E_FAIL;
    }
    if ((*device)->GetComponentID(iKind.type, iComponent.SubString(point + 1)) == QoAtomicID_INVALID) {
        qoRecordInvalidElement(iKind.attribute, iKind.elementPath, description, iComponent);
        return E_FAIL;
    }
    return S_OK;
}

} // namespace

HRESULT QoSUIMappingConfigurationParser::Parse(QoUnknownPtr<QoSUIDeviceMappings>& oMappings) const {
    KryIDOMDocument_var document;
    HRESULT result = LoadDocument(document);
    KryIDOMElement_var section;
    GetRootElement("DeviceMapping", document, section);
    if (!section)
        return result;
    m_declaredAliases = DeclaredAliases(document);

    oMappings = qoMake<QoSUIDeviceMappings>();
    for (const auto& element : GetElements(section, "TrackerMapping")) {
        oMappings->AddTrackerMapping({.tracker = GetAttribute(element, "tracker"),
                                      .target = GetAttribute(element, "target"),
                                      .type = GetAttribute(element, "type")},
                                     Location(element));
    }
    for (const auto& element : GetElements(section, "AnalogMapping")) {
        AnalogMapping mapping;
        if (FAILED(ParseAnalogMapping(element, mapping)))
            result = E_FAIL;
        oMappings->AddAnalogMapping(mapping);
    }
    for (const auto& element : GetElements(section, "ButtonMapping")) {
        ButtonMapping mapping;
        if (FAILED(ParseButtonMapping(element, mapping)))
            result = E_FAIL;
        oMappings->AddButtonMapping(mapping);
    }
    return result;
}

HRESULT QoSUIMappingConfigurationParser::ParseAnalogMapping(const KryIDOMElement_var& iElement,
                                                            AnalogMapping& oMapping) const {
    oMapping = {.analog = GetAttribute(iElement, kAnalog.attribute),
                .transform = GetAttribute(iElement, "transform"),
                .action = GetAttribute(iElement, "action")};
    return CheckComponent(oMapping.analog, kAnalog, oMapping, Location(iElement), m_devices, m_declaredAliases);
}

HRESULT QoSUIMappingConfigurationParser::ParseButtonMapping(const KryIDOMElement_var& iElement,
                                                            ButtonMapping& oMapping) const {
    oMapping = {.button = GetAttribute(iElement, kButton.attribute),
                .transform = GetAttribute(iElement, "transform"),
                .action = GetAttribute(iElement, "action"),
                .type = GetAttribute(iElement, "type")};
    return CheckComponent(oMapping.button, kButton, oMapping, Location(iElement), m_devices, m_declaredAliases);
}
