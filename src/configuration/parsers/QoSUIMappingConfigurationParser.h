#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUICollections.h"

struct AnalogMapping;
struct ButtonMapping;
class QoSUIDeviceMappings;

/// Reads the DeviceMapping section, and checks its analogs and buttons against the devices that are open.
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
};
