#pragma once

/// A rectangle of the desktop, in pixels, Y down.
struct VisRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const VisRect&) const = default;
};

/// The surface on which a viewpoint is drawn. Its pixels count from the top left corner.
struct VisViewport {
    float width = 0.0F;
    float height = 0.0F;
    float mmInSupportUnit = 1.0F; ///< pixels per millimetre
    float ratioWH = 1.0F;         ///< a pixel's width over its height

    /// Physical width over physical height; 1 for an empty surface.
    constexpr double Aspect() const { return width > 0.0F && height > 0.0F ? double{width} / height * ratioWH : 1.0; }

    constexpr bool operator==(const VisViewport&) const = default;
};

/// Where nothing that is drawn lies beyond the near plane, or a fixed far plane lies before it, the far plane lies this
/// many times as far as the near one: a renderer needs some depth between the two.
inline constexpr float kVisEmptyDepthRatio = 2.0F;

/// What an eye that looks down -Z sees. The four sides are given on the near plane.
struct VisFrustum {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double nearDistance = 0.0;
    double farDistance = 0.0;

    /// A renderer can draw through it: its near plane lies beyond the eye, its far plane beyond that, and its window
    /// has a width and a height.
    constexpr bool HasDepthAndWindow() const {
        return nearDistance > 0.0 && farDistance > nearDistance && left < right && bottom < top;
    }

    /// Puts a far plane that does not lie beyond the near plane there.
    constexpr void GiveDepth() {
        if (farDistance <= nearDistance)
            farDistance = nearDistance * kVisEmptyDepthRatio;
    }

    constexpr bool operator==(const VisFrustum&) const = default;
};

enum class KryProjectionType : unsigned { Parallel = 0, Perspective = 1 };
