#include "rendering/environment/QoInfiniteEnvBgOverload.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

void QoInfiniteEnvBgOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    ioData.EmptyBackgrounds();
    ioData.skyShown = false;
    for (KryVisLightEnvExtendedData& light : ioData.lights) {
        if (KryVisSunData* const sun = light.GetSunData())
            sun->flags &= ~KryVisSunData::kDiscShown;
    }
}

void QoInfiniteEnvBgOverload::UpdateTexture(const KryPixelImage*, int, int) {
    QO_REPORT("NOT IMPLEMENTED: see derived classes");
}
