#pragma once

/// The environment variable that names the installation's root directory.
inline constexpr const char* kInstallPathVariable = "KryInstallPath";

/// The value of an environment variable, or null when it is not set. Valid until the environment changes.
const char* KryGetEnv(const char* iName);
