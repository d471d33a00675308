#pragma once

#include <array>
#include <cstdint>

/// Which eye a picture is for. The main side is the point between the eyes. Viewpoint roles have the same numbers.
enum class QoStereoSide : std::uint8_t { main = 0, left = 1, right = 2 };

inline constexpr std::array kStereoSides{QoStereoSide::main, QoStereoSide::left, QoStereoSide::right};
