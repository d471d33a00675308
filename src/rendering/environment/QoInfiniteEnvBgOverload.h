#pragma once

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentOverload.h"

class KryPixelImage;

/// Base of the overloads that show an image behind the scene. It clears away whatever else would be drawn there.
class QoInfiniteEnvBgOverload : public KryVisInfiniteEnvironmentOverload {
    QO_DECLARE_CLASS(QoInfiniteEnvBgOverload, KryVisInfiniteEnvironmentOverload)

public:
    void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) override;

    /// @param iFlipYAxis, iFlipXAxis 0 or 1
    virtual void UpdateTexture(const KryPixelImage* ipFreshTexture, int iFlipYAxis, int iFlipXAxis);

protected:
    QoInfiniteEnvBgOverload() = default;
};

/// Whether the image can be a background. One without width or height is a failed check.
bool qoCheckHasPixels(const KryPixelImage& iImage);
