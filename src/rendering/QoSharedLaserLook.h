#pragma once

#include "platform/devcore/avatar/QoLaserProp.h"

/// The look of a laser that its user already sees drawn by other means: 2 wide, light blue, opaque, and shown to the
/// peers alone.
inline constexpr QoLaserProp kSharedLaserLook(2.0, 136, 189, 213, 255, QoCollabVisibility::PeersOnly);
