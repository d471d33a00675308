#pragma once

#include <cstdint>

/// Which way up a tablet shows its picture.
enum class QoScreenOrientation : std::uint32_t {
    Unknown = 0,
    Landscape = 1,
    LandscapeFlipped = 2,
    Portrait = 3,
    PortraitFlipped = 4,
};

// Each calls the function of its own name in the library "Orientkit". Without that function the orientation is unknown,
// and there is nothing to lock.

QoScreenOrientation QoDlgDeviceOrientation_GetOrientation();

/// Keeps the picture from turning with the tablet.
void QoDlgDeviceOrientation_LockOrientation();
void QoDlgDeviceOrientation_UnlockOrientation();
