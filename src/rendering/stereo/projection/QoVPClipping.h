#pragma once

#include <cstdint>

/// Where the near and far planes of a screen's viewpoints may lie, as distances from the eye.
struct QoVPClipping {
    /// A plane that is not fixed follows the scene.
    enum Mode : std::uint32_t { Automatic = 0, FixedNear = 1, FixedFar = 2, FixedNearAndFar = 3 };

    Mode mode = Automatic;
    bool hasRange = false;
    float fixedNear = 0.0F;
    float fixedFar = 0.0F;
    float rangeNear = 0.0F;   ///< with a range, the near plane is never farther than this
    float rangeFar = 0.0F;    ///< with a range, the far plane is never nearer than this
    float minimumNear = 0.0F; ///< the near plane is never nearer than this

    /// A fixed near plane, and a far plane that follows the scene but comes no nearer than iFar.
    static constexpr QoVPClipping Range(float iNear, float iFar) {
        return {FixedNear, true, iNear, iFar, iNear, iFar, iNear};
    }

    bool operator==(const QoVPClipping&) const = default;
};
