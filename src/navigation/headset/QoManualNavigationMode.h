#pragma once

/// The context's navigation mode from the moment that gestures move it, rather than one of the configured modes.
inline constexpr const char* kManualNavigationMode = "manual";
