#pragma once

#include "platform/objkit/Result.h"

namespace QoHapticPulseServices {

/// Buzzes a controller of the headset that is plugged in. E_FAIL without such a headset or controller.
/// @param iController its tracker id
/// @param iLevel 0 for nothing, 1 for full strength
HRESULT LaunchControllerFeedback(int iController, int iLevel);

} // namespace QoHapticPulseServices
