#pragma once

/// Which hands hold the scene.
enum class QoAirGrabModeId { Idle = 0, LeftHand = 1, RightHand = 2, BothHands = 3, Off = 4 };
