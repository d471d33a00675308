#pragma once

#include "platform/devcore/QoDeviceDefinition.h"

/// The components that the device layer gives a device whose configuration names none, and those of the devices that
/// it opens on its own.
namespace QoStandardLayouts {

/// A headset with two controllers, a stylus and ten generic trackers. Names that end in "_1" are of the right
/// controller, those in "_2" of the left.
QoDeviceDefinition Headset();

/// A headset that tracks nothing but the head.
QoDeviceDefinition HeadOnly();

/// A headset that tracks the head and two bare hands, which can pinch.
QoDeviceDefinition HeadAndHands();

/// Analogs 0 to 5: "LSX", "LSY", "RSX", "RSY", "LT", "RT". Buttons 0 to 7: "A", "B", "X", "Y", "LB", "RB", "BACK",
/// "START".
QoDeviceDefinition Gamepad();

} // namespace QoStandardLayouts
