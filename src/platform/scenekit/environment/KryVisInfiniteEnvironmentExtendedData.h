#pragma once

#include "platform/scenekit/environment/KryVisEnvironmentData.h"

/// The surroundings that a window is about to draw: a copy of its environment's, which the overloads then adjust.
struct KryVisInfiniteEnvironmentExtendedData {
    /// What shows behind the scene.
    enum class OverloadBg {
        None = 0,      ///< the window's own background, under the environment's
        Exclusive = 2, ///< only these backgrounds, over the overload colour
    };

    std::vector<KryVisBackgroundEnvExtendedData> backgrounds; ///< later ones cover earlier ones
    OverloadBg overloadBg = OverloadBg::None;
    KryColor overloadBgColor;
    bool skyShown = true;
    std::vector<KryVisLightEnvExtendedData> lights;
    KryVisPlaneEnvData plane;
    KryVisEffectsEnvData effects;
    KryVisSkyLighting skyLighting;
    std::optional<KryVisGlobalIllumination> globalIllumination;
    std::optional<KryVisAmbientOcclusion> ambientOcclusion;

    void AddBackground(const KryColor& iColor) { backgrounds.emplace_back(iColor); }
    void AddBackground(KryVisShaderBackgroundEnvData iShader) { backgrounds.emplace_back(std::move(iShader)); }
    void EmptyBackgrounds() { backgrounds.clear(); }
    void SetOverloadBg(OverloadBg iMode) { overloadBg = iMode; }
    void SetOverloadBgColor(const KryColor& iColor) { overloadBgColor = iColor; }

    void AddLight(const KryVisLightEnvExtendedData& iLight) { lights.push_back(iLight); }
    /// Counts from 0.
    void RemoveLight(std::size_t iIndex) {
        if (iIndex < lights.size())
            lights.erase(lights.begin() + static_cast<std::ptrdiff_t>(iIndex));
    }
};
