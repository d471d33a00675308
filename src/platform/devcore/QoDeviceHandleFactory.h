#pragma once

#include "platform/objkit/QoUnknownPtr.h"

class QoDeviceHandle;
class QoDeviceHandleConfiguration;
class QoMessageLog;

/// Opens devices from their configurations.
namespace QoDeviceHandleFactory {

/// Fills in the defaults. False, with the reason in the log and the configuration unchanged, when it describes no
/// usable device. Whether that device is plugged in does not count.
bool NormalizeConfiguration(const QoUnknownPtr<QoDeviceHandleConfiguration>& ioConfiguration, QoMessageLog& oLog);

/// Null when the configuration is unusable or no such device is plugged in.
QoUnknownPtr<QoDeviceHandle> CreateDeviceHandle(const QoUnknownPtr<QoDeviceHandleConfiguration>& iConfiguration);

} // namespace QoDeviceHandleFactory
