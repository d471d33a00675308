#pragma once

#include "platform/mathcore/KryMath3x3Matrix.h"
#include "platform/mathcore/KryMathPoint.h"
#include "platform/scenekit/KryGraphicAttributeSet.h"
#include "platform/syskit/KryUnicodeString.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The records that describe the surroundings of a scene. Only a renderer interprets them.

/// Lays a texture on a surface.
struct KryVisUVTransform {
    std::array<float, 2> scale{1.0F, 1.0F};
    std::array<float, 2> offset{};
    float angle = 0.0F; ///< degrees

    bool operator==(const KryVisUVTransform&) const = default;
};

/// A shader of the renderer, by name, with its parameters.
struct KryVisShader {
    using Pair = std::array<float, 2>;
    using Rgb = std::array<float, 3>;
    using Rgba = std::array<float, 4>;
    /// An integer is a state. A string is a texture: a path, or a name in the KryPixelImageManager.
    using Value = std::variant<int, float, Pair, Rgb, Rgba, KryVisUVTransform, KryUnicodeString>;

    std::string name;
    std::map<std::string, Value> parameters;
};

struct KryVisShaderBackgroundEnvData {
    KryVisShader shader;
    KryMathVector direction = kAxisX; ///< where the middle of a sky image lies
    KryColor color = kOpaqueBlack;
};

/// A uniform colour, or whatever a shader draws.
using KryVisBackgroundEnvExtendedData = std::variant<KryColor, KryVisShaderBackgroundEnvData>;

struct KryVisSunData {
    static constexpr unsigned kDiscShown = 0x1;

    unsigned flags = kDiscShown;
};

struct KryVisLightEnvExtendedData {
    enum class Type {
        Directional = 0, ///< fixed in the scene
        Sun = 1,
        Headlight = 2, ///< turns with the viewpoint
    };

    Type type = Type::Directional;
    KryMathVector direction = -kAxisZ; ///< in which the light travels
    KryColor color{};
    float intensity = 1.0F;
    KryColor shadowColor = kOpaqueBlack;
    KryVisSunData sun{};

    /// Null unless the light is the sun.
    KryVisSunData* GetSunData() { return type == Type::Sun ? &sun : nullptr; }
};

struct KryVisPlaneShader {
    KryVisShader shader;
    int subdivisions = 1;
    bool receivesShadows = true;
    bool receivesOcclusion = true;
    bool fadesAtHorizon = true;
};

/// The ground.
struct KryVisPlaneEnvData {
    struct Placement {
        KryMathPoint origin;
        double radius = 0.0;
    };

    bool shown = false;
    std::optional<Placement> placement{}; ///< without one, the ground is fitted under the scene
    KryMathVector normal = kAxisZ;
    KryMathVector direction = kAxisX;
    KryColor color{};
    KryColor horizonColor{};
    KryColor gridColor = kOpaqueBlack;
    KryColor shadowColor = kOpaqueBlack;
    std::optional<KryVisPlaneShader> shader{};
};

struct KryVisEffectsEnvData {
    bool bloom = false;
    bool depthOfField = false;
    bool vignetting = false;
    std::vector<KryVisShader> customEffects;
};

/// Light that comes evenly from all around.
struct KryVisGlobalIllumination {
    KryColor color;
    float intensity = 1.0F;
};

/// Darkens creases, in screen space.
struct KryVisAmbientOcclusion {
    KryColor color;
};

/// Image-based lighting from maps that were filtered beforehand.
struct KryVisMappedSkyLighting {
    KryUnicodeString specularMap;
    KryUnicodeString diffuseMap;
    float specularIntensity = 1.0F;
    float diffuseIntensity = 1.0F;
    KryMath3x3Matrix specularOrientation{};
    KryMath3x3Matrix diffuseOrientation{};
};

/// Image-based lighting that the renderer derives from one reflection map.
struct KryVisProceduralSkyLighting {
    struct Sampling {
        int width = 0;
        int height = 0;
        int specularSamples = 0;
        int diffuseSamples = 0;
        int passes = 0;
        float brightestValue = 0.0F;
    };

    KryUnicodeString reflectionMap;
    Sampling sampling;
    float specularIntensity = 1.0F;
    float diffuseIntensity = 1.0F;
};

using KryVisSkyLighting = std::variant<std::monostate, KryVisMappedSkyLighting, KryVisProceduralSkyLighting>;
