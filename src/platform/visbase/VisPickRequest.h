#pragma once

#include "platform/scenekit/KryPickingRender.h"

#include <array>

/// A pick in a viewpoint's scene. Only the ray decides what is hit; the rest is kept with it, uninterpreted.
struct VisPickRequest {
    enum class Style { Ray = 0 };

    KryPickRay ray;
    double halfWidth = 0.0;
    double halfHeight = 0.0;
    std::array<bool, 6> options{};
    Style style = Style::Ray;
};
