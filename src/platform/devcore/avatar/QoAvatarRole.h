#pragma once

#include <cstdint>

namespace QoAvatar {

/// The tracked objects of an avatar. Peers exchange these values.
enum Role : std::uint32_t { HMD = 0, HandLeft = 1, HandRight = 2, Stylus = 3, RoleUndef = 0xFFFF };

} // namespace QoAvatar
