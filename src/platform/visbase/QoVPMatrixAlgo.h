#pragma once

#include "platform/visbase/VisViewport.h"

#include <array>
#include <cstdint>

enum class QoVPRole : std::uint8_t {
    Main = 0, ///< between the eyes
    Left = 1,
    Right = 2,
};

/// The bounding sphere of what is about to be drawn, in the scene.
struct QoVPMatrixRequest {
    float centerX = 0.0F;
    float centerY = 0.0F;
    float centerZ = 0.0F;
    float radius = 0.0F;
    float margin = 0.0F; ///< around the sphere, in millimetres of the screen
};

/// The default is the invalid result.
struct QoVPMatrixResult {
    bool valid = false;
    VisFrustum frustum;
    /// From the eye to the scene: (right, 0), (up, 0), (-sight, 0), (eye, 1).
    std::array<double, 16> eyeFrame{};
    KryProjectionType projectionType = KryProjectionType::Perspective;
};

/// Works out one eye's view at the moment of drawing, in place of the viewpoint's own.
class QoVPMatrixAlgo {
public:
    virtual ~QoVPMatrixAlgo() = default;

    /// May be called on a renderer's own thread.
    virtual QoVPMatrixResult Compute(const QoVPMatrixRequest& iRequest) = 0;
};
