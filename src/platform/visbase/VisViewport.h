#pragma once

#include <cmath>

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

/// The near distance of a camera focused that far away that has none of its own beyond its eye. The farther the focus,
/// the more depth precision is worth giving up near the eye.
constexpr float VisNearForFocus(float iFocusDistance) {
    struct Step {
        float focusAbove;
        float nearDistance;
    };
    constexpr Step kSteps[] = {{50000.0F, 1000.0F}, {5000.0F, 100.0F}, {500.0F, 10.0F}, {50.0F, 1.0F}};
    constexpr float kSmallestNear = 0.1F;
    for (const Step& step : kSteps) {
        if (iFocusDistance > step.focusAbove)
            return step.nearDistance;
    }
    return kSmallestNear;
}

/// The near distance given when it lies beyond the eye, else that of the focus. A distance that is not a number, or
/// that is infinite, lies nowhere.
template <class Distance>
Distance VisNearBeyondEye(Distance iNear, float iFocusDistance) {
    return std::isfinite(iNear) && iNear > Distance{0} ? iNear : Distance{VisNearForFocus(iFocusDistance)};
}

/// The far distance given when it lies beyond the near one, else kVisEmptyDepthRatio times the near one.
template <class Distance>
Distance VisFarBeyond(Distance iNear, Distance iFar) {
    return std::isfinite(iFar) && iFar > iNear ? iFar : iNear * Distance{kVisEmptyDepthRatio};
}

/// What an eye that looks down -Z sees. The four sides are given on the near plane.
struct VisFrustum {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double nearDistance = 0.0;
    double farDistance = 0.0;

    /// A renderer can draw through it: its near plane lies beyond the eye, its far plane beyond that, and its window
    /// has a width and a height, all of them finite.
    bool HasDepthAndWindow() const {
        const bool isFinite = std::isfinite(left) && std::isfinite(right) && std::isfinite(bottom) &&
                              std::isfinite(top) && std::isfinite(nearDistance) && std::isfinite(farDistance);
        return isFinite && nearDistance > 0.0 && farDistance > nearDistance && left < right && bottom < top;
    }

    /// Puts a far plane that does not lie beyond the near plane there.
    void GiveDepth() { farDistance = VisFarBeyond(nearDistance, farDistance); }

    constexpr bool operator==(const VisFrustum&) const = default;
};

enum class KryProjectionType : unsigned { Parallel = 0, Perspective = 1 };
