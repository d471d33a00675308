#pragma once

#include "platform/scenekit/environment/KryVisEnvironmentData.h"
#include "rendering/environment/QoInfiniteEnvBgOverload.h"

/// Shows a live camera image behind the scene.
class QoInfiniteEnvShaderBgOverload final : public QoInfiniteEnvBgOverload {
    QO_DECLARE_CLASS(QoInfiniteEnvShaderBgOverload, QoInfiniteEnvBgOverload)

public:
    /// The name of the background image in the pixel-image manager.
    static constexpr const char* kImageName = "QoARBackground.procedural";

    /// The background stays black until the first update. After a refused argument it stays so for good.
    /// @param ipBGTexture a camera image, of which only the size and the format are taken
    /// @param iFlipYAxis, iFlipXAxis 0 or 1
    static QoUnknownPtr<QoInfiniteEnvShaderBgOverload> Create(const KryPixelImage* ipBGTexture, int iFlipYAxis,
                                                              int iFlipXAxis);
    ~QoInfiniteEnvShaderBgOverload() override;

    void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) override;
    void UpdateTexture(const KryPixelImage* ipFreshTexture, int iFlipYAxis, int iFlipXAxis) override;

private:
    QoInfiniteEnvShaderBgOverload() = default;

    bool Initialize(const KryPixelImage* ipBGTexture, int iFlipYAxis, int iFlipXAxis);
    void SetOrientation(int iFlipYAxis, int iFlipXAxis);
    void SetTextureSize(const KryPixelImage& iTexture);
    void ReleaseImage();

    KryVisShaderBackgroundEnvData m_shaderData;
    QoUnknownPtr<KryPixelImage> m_pBgImage;
};
