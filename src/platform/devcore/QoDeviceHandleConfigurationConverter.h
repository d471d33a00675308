#pragma once

#include "platform/xmlbase/KryIDOMDocument.h"

#include <vector>

class QoDeviceHandleConfiguration;
class QoMessageLog;

/// Turns the description of devices in a configuration file into their configurations.
namespace QoDeviceHandleConfigurationConverter {

/// Appends one normalised configuration for each Device below the element. An unusable one is appended too, with its
/// fault in the log, so that a set-up fails to open it rather than starting without it.
/// @param iFile that holds the element, which each fault names with the line of its Device
void ImportFromDOM(std::vector<QoUnknownPtr<QoDeviceHandleConfiguration>>& ioConfigurations, QoMessageLog& oLog,
                   const KryIDOMElement_var& iDevices, const KryUnicodeString& iFile = {});

} // namespace QoDeviceHandleConfigurationConverter
