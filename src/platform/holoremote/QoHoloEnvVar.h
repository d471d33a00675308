#pragma once

#include <string>

/// The remoting engine's defaults, which are read from the environment at every call.
namespace QoHoloEnvVar {

inline constexpr const char* kRemoteAddress = "QO_HOLO_REMOTE_ADDRESS";
inline constexpr const char* kSamplingPeriod = "QO_HOLO_SAMPLING_PERIOD";

/// Where the headset is looked for; empty when the variable is not set.
std::string RemoteAddress();

/// Milliseconds between samples; 0 when the variable does not hold such a number.
unsigned int SamplingPeriod();

} // namespace QoHoloEnvVar
