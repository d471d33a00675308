#pragma once

#include "core/QoSUICollections.h"
#include "platform/objkit/Result.h"

class QoSUIErrorHandler;
class QoSUIScenarioConfiguration;
struct QoVRPNRemoteServiceRequest;

/// Asks a configuration which devices it uses, and records each complaint of the device layer as an error. Fails, with
/// the configuration's code, only when that failed without describing any device.
HRESULT qoReadDeviceConfigurations(const QoSUIScenarioConfiguration& iConfiguration, QoSUIErrorHandler& ioErrors,
                                   QoDeviceHandleConfigurations& oConfigurations);

/// Opens the devices in order. When any cannot be opened, it records an error and answers false.
/// @param iConfiguration that described the devices: what the user is told to correct depends on it
/// @param oDevices is replaced by those that did open
bool qoOpenDevices(const QoSUIScenarioConfiguration& iConfiguration,
                   const QoDeviceHandleConfigurations& iConfigurations, QoSUIErrorHandler& ioErrors,
                   QoDeviceHandles& oDevices);

/// Where a VRPN device is looked for, in the user's words: "service "User0" on localhost, port 3883".
KryUnicodeString qoDescribeAddress(const QoVRPNRemoteServiceRequest& iAddress);
