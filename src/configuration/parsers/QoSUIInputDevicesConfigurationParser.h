#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUICollections.h"

class QoMessageLog;

/// Finds the InputDevices section, whose content is the device layer's to read.
class QoSUIInputDevicesConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    using QoSUIConfigurationParserBase::QoSUIConfigurationParserBase;

    /// Appends a configuration for each device. E_FAIL without the section; faults within it go to the log alone.
    HRESULT Parse(QoDeviceHandleConfigurations& ioConfigurations, QoMessageLog& oLog) const;
};
