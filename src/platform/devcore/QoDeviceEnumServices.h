#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <vector>

struct QoDeviceDescription {
    KryUnicodeString name;
};

/// The headsets that are plugged in, in the order of plugging.
namespace QoDeviceEnumServices {

std::vector<QoDeviceDescription> EnumzSightHMDs();
std::vector<QoDeviceDescription> EnumOpenVRDevices();

} // namespace QoDeviceEnumServices
