#pragma once

#include "platform/scenekit/KryGraphicAttributeSet.h"

/// A colour as widgets are given it: components that are meant to lie within 0 to 255, but need not.
struct QoRepColor {
    static constexpr int kFull = KryColor::kFull;

    int red = kFull;
    int green = kFull;
    int blue = kFull;
    int alpha = kFull;

    constexpr bool IsTranslucent() const { return alpha < kFull; }

    /// Above 255 a red, green or blue becomes 0 and an alpha 255; any other value keeps its low byte.
    constexpr KryColor Drawn() const {
        const auto byte = [](int iValue, int iIfTooLarge) {
            return static_cast<std::uint8_t>(iValue > kFull ? iIfTooLarge : iValue);
        };
        return {byte(red, 0), byte(green, 0), byte(blue, 0), byte(alpha, kFull)};
    }

    constexpr bool operator==(const QoRepColor&) const = default;
};

/// The colour of boxes and elastics until they are given another.
inline constexpr QoRepColor kTranslucentWhite{.alpha = 100};
