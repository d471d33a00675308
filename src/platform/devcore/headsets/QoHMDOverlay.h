#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>

/// A picture that a headset's runtime shows in front of the scene.
struct QoHMDOverlay {
    std::uint64_t id = 0; ///< 0 for one that could not be created
    KryUnicodeString file;
    float alpha = 1.0F; ///< 1 is opaque
    bool visible = false;
};

/// A request to darken a headset's display, or to bring it back.
struct QoDisplayFade {
    bool toDark = false;
    double duration = 0.0; ///< milliseconds

    bool operator==(const QoDisplayFade&) const = default;
};
