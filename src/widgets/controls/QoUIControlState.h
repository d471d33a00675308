#pragma once

#include <cstdint>

/// What a control is doing: any combination of the bits below.
using QoUIControlState = std::uint32_t;

inline constexpr QoUIControlState kNoControlState = 0;
inline constexpr QoUIControlState kControlDisabled = 1;
inline constexpr QoUIControlState kControlNormal = 2; ///< not selected
inline constexpr QoUIControlState kControlSelected = 4;
inline constexpr QoUIControlState kControlFocused = 8;      ///< pointed at
inline constexpr QoUIControlState kControlHighlighted = 16; ///< pressed
