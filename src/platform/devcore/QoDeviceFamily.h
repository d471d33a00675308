#pragma once

#include "platform/syskit/KryUnicodeString.h"

/// The kinds of device, as configurations name them.
namespace QoDeviceFamily {

inline const KryUnicodeString OPENVRDEVICE = "OpenVR";
inline const KryUnicodeString OPENXRDEVICE = "OpenXR";
inline const KryUnicodeString SENSICSZSIGHT = "zSight";
inline const KryUnicodeString GAMEPAD = "Gamepad";
inline const KryUnicodeString VRPN = "VRPN";

/// @{
/// Opened through the handle's own class, not from a configuration.
inline const KryUnicodeString HOLOLENS = "HoloLens";
inline const KryUnicodeString MOTION = "Motion";
/// @}

} // namespace QoDeviceFamily
