#include "configuration/parsers/QoSUIInputDevicesConfigurationParser.h"

#include "platform/devcore/QoDeviceHandleConfigurationConverter.h"

HRESULT QoSUIInputDevicesConfigurationParser::Parse(QoDeviceHandleConfigurations& ioConfigurations,
                                                    QoMessageLog& oLog) const {
    KryIDOMElement_var section;
    if (FAILED(LoadSection("InputDevices", section)) || !section)
        return E_FAIL;
    QoDeviceHandleConfigurationConverter::ImportFromDOM(ioConfigurations, oLog, section);
    return S_OK;
}
