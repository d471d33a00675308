/*
 * Collects the surroundings in one record, which GetData lends out for reading. The Set methods
 * replace what was there, while lights and shader backgrounds add up in the order of the calls.
 */
#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

/// What surrounds a scene at no particular distance: sky, ground and light. It starts with none of them.
class KryVisInfiniteEnvironment final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryVisInfiniteEnvironment, KryBaseUnknown)

public:
    static QoUnknownPtr<KryVisInfiniteEnvironment> Create() { return qoAdopt(new KryVisInfiniteEnvironment); }

    void SetSkyLighting(KryVisSkyLighting iLighting) { m_data.skyLighting = std::move(iLighting); }
    void SetGlobalIllumination(const KryVisGlobalIllumination& iLight) { m_data.globalIllumination = iLight; }
    void SetAmbOcclusion(const KryVisAmbientOcclusion& iOcclusion) { m_data.ambientOcclusion = iOcclusion; }
    void AddLight(const KryVisLightEnvExtendedData& iLight) { m_data.AddLight(iLight); }
    void AddShaderBackground(KryVisShaderBackgroundEnvData iSky) { m_data.AddBackground(std::move(iSky)); }
    // Replaces the whole plane with its shader, so a shader given earlier through SetPlaneShader
    // is lost.
    void SetPlane(KryVisPlaneEnvData iPlane) { m_data.plane = std::move(iPlane); }
    /// For the plane set last.
    void SetPlaneShader(KryVisPlaneShader iShader) { m_data.plane.shader = std::move(iShader); }

    // Refers to the live record: later calls on the environment show through it, so take a copy
    // before adjusting anything.
    const KryVisInfiniteEnvironmentExtendedData& GetData() const { return m_data; }

private:
    KryVisInfiniteEnvironment() = default;

    KryVisInfiniteEnvironmentExtendedData m_data;
};
