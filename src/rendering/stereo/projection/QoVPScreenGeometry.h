#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// The four half-extents of a screen, in millimetres of the room.
struct QoVPExtent {
    double top = 0.0;
    double bottom = 0.0;
    double left = 0.0;
    double right = 0.0;

    double Width() const { return left + right; }
    double Height() const { return top + bottom; }
};

/// In pixels.
struct QoVPResolution {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The size of one pixel, in millimetres of the room.
struct QoVPPixelSize {
    double width = 0.0;
    double height = 0.0;

    static QoVPPixelSize Of(const QoVPExtent& iExtent, const QoVPResolution& iResolution) {
        return {iExtent.Width() / iResolution.width, iExtent.Height() / iResolution.height};
    }

    /// False for a screen without a size or without a resolution.
    bool IsUsable() const { return std::isfinite(width) && std::isfinite(height) && width > 0.0 && height > 0.0; }

    /// Pixels per millimetre, along the axis that has more.
    double Density() const { return 1.0 / std::min(width, height); }

    double Aspect() const { return width / height; }
};
