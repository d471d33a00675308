/*
 * Reads each Device element into a dictionary of settings and has the factory check them and fill
 * in defaults. ReadSettings stores only what the element states, because defaults go to settings
 * that are absent. A number that cannot be read is stored as an invalid one, so that it is refused
 * rather than replaced by a default. Faults pass through a log of their own, where each gets the
 * file and line of its device.
 */
#include "platform/devcore/QoDeviceHandleConfigurationConverter.h"

#include "platform/devcore/QoDOMHelpers.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"

using QoDOMHelpers::GetAttribute;
using QoDOMHelpers::GetElements;

namespace {

struct TextSetting {
    const char* attribute;
    const char* key;
};

constexpr TextSetting kTextSettings[] = {{"type", QoDeviceConfKey::TYPE},
                                         {"alias", QoDeviceConfKey::ALIAS},
                                         {"service", QoDeviceConfKey::SERVICE},
                                         {"host", QoDeviceConfKey::HOST}};

// Lies below the factory's range of 1 to 65535: for a VRPN device, port="abc" is stored as 0 and
// refused, while a missing port gets the default one.
constexpr int kInvalidPort = 0;

/// @param iInvalid stands for a text that is no number, so that normalising refuses it
template <class Number>
Number NumberOf(const KryUnicodeString& iText, Number iInvalid) {
    Number number = 0;
    return iText.ConvertToNum(number) ? number : iInvalid;
}

QoAtomicID IDOf(const KryIDOMElement_var& iComponent) {
    return NumberOf(GetAttribute(iComponent, "id"), QoAtomicID_INVALID);
}

QoDeviceDefinition ReadDefinition(const KryIDOMElement_var& iDevice) {
    QoDeviceDefinition definition;
    for (const auto& tracker : GetElements(iDevice, "Tracker"))
        definition.AddNamedTracker(IDOf(tracker), GetAttribute(tracker, "name"));
    for (const auto& analog : GetElements(iDevice, "Analog"))
        definition.AddNamedAnalog(IDOf(analog), GetAttribute(analog, "name"));
    for (const auto& button : GetElements(iDevice, "Button"))
        definition.AddNamedButton(IDOf(button), GetAttribute(button, "name"));
    return definition;
}

/// What the element leaves out stays out, and gets its default.
void ReadSettings(const KryIDOMElement_var& iDevice, QoDictionary& oSettings) {
    for (const auto& [attribute, key] : kTextSettings) {
        if (const KryUnicodeString text = GetAttribute(iDevice, attribute); !text.IsEmpty())
            oSettings.Set(key, text);
    }
    if (const KryUnicodeString port = GetAttribute(iDevice, "port"); !port.IsEmpty())
        oSettings.Set(QoDeviceConfKey::PORT, NumberOf(port, kInvalidPort));
    // A definition without components is not stored, as its mere presence would keep the factory
    // from setting the family's standard layout. One listed Button is enough to replace that whole
    // layout.
    if (const QoDeviceDefinition definition = ReadDefinition(iDevice); !definition.Components().empty())
        oSettings.Set(QoDeviceConfKey::DEFINITION, definition);
}

/// As a file's messages name a place: "room.xml, line 12".
KryUnicodeString LocationOf(const KryIDOMElement_var& iDevice, const KryUnicodeString& iFile) {
    unsigned int line = 0;
    iDevice->GetLineNumber(line);
    const KryUnicodeString lineText = "line " + KryUnicodeString::BuildFromNum(line);
    return iFile.IsEmpty() ? lineText : iFile + ", " + lineText;
}

} // namespace

void QoDeviceHandleConfigurationConverter::ImportFromDOM(
    std::vector<QoUnknownPtr<QoDeviceHandleConfiguration>>& ioConfigurations, QoMessageLog& oLog,
    const KryIDOMElement_var& iDevices, const KryUnicodeString& iFile) {
    for (const auto& device : GetElements(iDevices, "Device")) {
        const auto configuration = QoDeviceHandleConfiguration::Create();
        ReadSettings(device, configuration->Dictionary());
        configuration->SetWhere(LocationOf(device, iFile));
        // NormalizeConfiguration puts no place in its messages, so they are collected apart and
        // completed before they join the caller's log. What that log already holds stays as it is.
        QoMessageLog faults;
        QoDeviceHandleFactory::NormalizeConfiguration(configuration, faults);
        for (QoMessage fault : faults.Messages()) {
            fault.where = configuration->Where();
            oLog.Add(std::move(fault));
        }
        // After a fault it holds the settings as read, without defaults.
        ioConfigurations.push_back(configuration);
    }
}
