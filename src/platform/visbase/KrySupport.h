#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/uitools/KryCallbackSource.h"
#include "platform/visbase/VisViewport.h"

#include <set>

struct VisShadowsInfo {
    bool enabled = false;
};

/// When a renderer reads the tracked sensors.
struct VisSensorUpdateInfo {
    enum class Mode { Off = 0, Synchronous = 1, Asynchronous = 2 };

    float prediction = 0.0F;
    float overscan = 1.0F; ///< how much larger than the display the picture is drawn
    Mode mode = Mode::Synchronous;
};

enum class VisAlgo { AllZBufferElements = 11 };

/// The side of a support that faces the renderer, which alone interprets these settings.
class l_KrySupport {
public:
    l_KrySupport() = default;
    l_KrySupport(const l_KrySupport&) = delete;
    ~l_KrySupport();

    const VisShadowsInfo& GetShadowsInfo() const { return m_shadows; }
    void SetShadowsInfo(const VisShadowsInfo& iShadows) { m_shadows = iShadows; }

    const VisSensorUpdateInfo& GetSensorUpdateInfo() const { return m_sensorUpdate; }
    void SetSensorUpdateInfo(const VisSensorUpdateInfo& iInfo) { m_sensorUpdate = iInfo; }

    bool IsAlgoActive(VisAlgo iAlgo) const { return m_algos.contains(iAlgo); }
    void ActivateAlgo(VisAlgo iAlgo, bool iOn);

    /// From the room to the scene; a compositor places the finished pictures with it.
    const KryMathTransformation& GetInteractionContextMatrix() const { return m_sceneFromRoom; }
    void SetInteractionContextMatrix(const KryMathTransformation& iSceneFromRoom) { m_sceneFromRoom = iSceneFromRoom; }

private:
    VisShadowsInfo m_shadows;
    VisSensorUpdateInfo m_sensorUpdate;
    std::set<VisAlgo> m_algos;
    KryMathTransformation m_sceneFromRoom;
};

/// A surface of pixels that can be drawn on.
class KrySupport : public KryCallbackSource {
    KRY_DECLARE_CLASS(KrySupport, KryCallbackSource)

public:
    /// Never null.
    l_KrySupport* GetLetter() { return &m_letter; }
    const l_KrySupport* GetLetter() const { return &m_letter; }

    const VisViewport& GetViewport() const { return m_viewport; }

    /// The pixel density: pixels per millimetre.
    float GetMMInSupportUnit() const { return m_viewport.mmInSupportUnit; }
    void SetMMInSupportUnit(float iDensity) { m_viewport.mmInSupportUnit = iDensity; }
    /// The pixel aspect: a pixel's width over its height.
    float GetRatioWH() const { return m_viewport.ratioWH; }
    void SetRatioWH(float iAspect) { m_viewport.ratioWH = iAspect; }

protected:
    explicit KrySupport(const VisViewport& iViewport) : m_viewport(iViewport) {}

    void SetSize(float iWidth, float iHeight);

private:
    VisViewport m_viewport;
    l_KrySupport m_letter;
};
