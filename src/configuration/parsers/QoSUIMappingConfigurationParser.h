#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUICollections.h"

#include <vector>

struct AnalogMapping;
struct ButtonMapping;
class QoSUIDeviceMappings;

/// Reads the DeviceMapping section, and checks its analogs and buttons against the devices that are open. One of a
/// device that the file declares but that did not open fails without a record: the user has been told to plug it in.
class QoSUIMappingConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    QoSUIMappingConfigurationParser(const KryUnicodeString& iFileName, const QoDeviceHandles& iDevices)
        : QoSUIConfigurationParserBase(iFileName), m_devices(iDevices) {}

    /// A mapping whose component does not exist is recorded as an error and gives E_FAIL, but stays in the mappings.
    /// @param oMappings left as it was when the file has no such section
    HRESULT Parse(QoUnknownPtr<QoSUIDeviceMappings>& oMappings) const;

private:
    HRESULT ParseAnalogMapping(const KryIDOMElement_var& iElement, AnalogMapping& oMapping) const;
    HRESULT ParseButtonMapping(const KryIDOMElement_var& iElement, ButtonMapping& oMapping) const;

    QoDeviceHandles m_devices;
    /// The aliases of the devices that the file declares, whether they opened or not; read by Parse.
    mutable std::vector<KryUnicodeString> m_declaredAliases;
};
