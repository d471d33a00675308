#pragma once

#include <string>

/// The remoting engine's defaults, which are read from the environment at every call.
namespace QoHoloEnvVar {

inline constexpr const char* kRemoteAddress = "QO_HOLO_REMOTE_ADDRESS";
/// Milliseconds between samples, which the set-up reads and checks.
inline constexpr const char* kSamplingPeriod = "QO_HOLO_SAMPLING_PERIOD";

/// Where the headset is looked for; empty when the variable is not set.
std::string RemoteAddress();

} // namespace QoHoloEnvVar
