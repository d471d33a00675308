#pragma once

#include "platform/devcore/QoDeviceDefinition.h"

/// The components of the devices that the built-in set-ups open. Every tracker has the identity as its pose.
namespace QoSUIPresets {

/// A headset with two controllers, a stylus, two eye trackers and ten generic trackers. Names that end in "_1" are of
/// the right controller, those in "_2" of the left.
QoDeviceDefinition HeadsetDefinition();

/// The same without the controllers' sticks and analog grips, and without their thumbstick and lettered buttons.
QoDeviceDefinition BasicHeadsetDefinition();

/// A head-mounted display that tracks nothing but the head: tracker 0 "headTracker".
QoDeviceDefinition ZSightDefinition();

} // namespace QoSUIPresets
