/*
 * Empties the backgrounds, the sky and the sun discs out of the environment data, so that a
 * derived class can call this Overload first and then add its own image.
 */
#include "rendering/environment/QoInfiniteEnvBgOverload.h"

#include "platform/pixkit/KryPixelImage.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

void QoInfiniteEnvBgOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    ioData.EmptyBackgrounds();
    ioData.skyShown = false;
    for (KryVisLightEnvExtendedData& light : ioData.lights) {
        // Only the disc flag is cleared: the sun's other flags stay as they were.
        if (KryVisSunData* const sun = light.GetSunData())
            sun->flags &= ~KryVisSunData::kDiscShown;
    }
}

void QoInfiniteEnvBgOverload::UpdateTexture(const KryPixelImage*, int, int) {
    QO_REPORT("NOT IMPLEMENTED: see derived classes");
}

bool qoCheckHasPixels(const KryPixelImage& iImage) {
    int xPix = 0;
    int yPix = 0;
    iImage.GetSize(xPix, yPix);
    return QO_CHECK((xPix > 0) && (yPix > 0));
}
