#pragma once

#include "platform/devcore/avatar/QoAvatarRole.h"

/// The controls of a hand-held controller.
enum QoDeviceControllerItem : int {
    kSystemItem = 0,
    kMenuItem = 1,
    kGripItem = 2,
    kTriggerItem = 3,
    kStylusButtonItem = 4,
    kFirstButtonItem = 5,
    kSecondButtonItem = 6,
    kThirdButtonItem = 7,
    kPadItem = 8,
};

inline constexpr int kControllerItemCount = kPadItem + 1;

namespace QoAvatar {

/// The tracking system behind a role, which chooses the shape drawn for it. Peers exchange these values.
enum class SystemType : std::uint32_t {
    Lighthouse = 0,
    Holographic = 1,
    Meta = 2,
    Master = 3,
    ViveEyes = 4,
    VRPN = 5,
    Stylus = 6,
    Oculus = 7,
    Invalid = 255,
};

enum class Look { Idle = 1, Acting = 2 };

enum class LookVariant { Leader = 1, Follower = 2 };

/// Where on a controller a texture goes. Several locations lie on the same item.
enum class Location {
    SystemButton = 0,
    MenuButton = 1,
    GripButton = 2,
    PadButton = 3,
    PadX = 4,
    PadY = 5,
    TriggerButton = 6,
    TriggerAnalog = 7,
    StylusButton = 13,
    StylusAnalog = 14,
};

} // namespace QoAvatar
