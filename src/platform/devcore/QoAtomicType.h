#pragma once

#include <cstdint>

/// The number of a button, an analog or a tracker. Each of the three kinds counts on its own.
using QoAtomicID = unsigned int;

inline constexpr QoAtomicID QoAtomicID_INVALID = 0xFFFFFFFF;

/// The kinds of input that a device is made of.
struct QoAtomicType {
    enum Type : std::uint32_t { BUTTON = 0, ANALOG = 1, TRACKER = 2, INVALID = 3 };
};
