#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "rendering/environment/QoInfiniteEnvDomeBg.h"

#include <string_view>

/// One of the rooms that may surround a model. Its frame is Z-up, with the origin in the middle of the floor; lengths
/// are millimetres. An empty file name stands for none.
struct QoSUIAmbianceDefinition {
    /// No room holds a larger model.
    static constexpr double kLargestModelSize = 80000.0;

    /// The smallest room for a model whose larger horizontal extent is iModelSize; null when there is none.
    static const QoSUIAmbianceDefinition* Find(double iModelSize);

    double minimumSize;
    double maximumSize;
    double turntableHeight; ///< at which the model stands, also in a room without a turntable
    std::string_view ambianceFile;
    std::string_view turntableFile;
    KryMathPoint startingPoint;
    KryMathVector startingDirection; ///< of any length
    QoInfiniteEnvDomeBg::Kind backgroundKind;
    std::string_view diffuseMap;
    std::string_view specularMap;
    std::string_view backgroundImage;
    std::string_view reflectionMap;
};
