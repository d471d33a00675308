/*
 * Turns headlights in the environment data into directional lights that keep their other settings.
 * Until Enable is called the data passes through untouched; Enable also marks the overload as
 * modified.
 */
#include "rendering/environment/QoInfiniteEnvLightOverload.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

QoUnknownPtr<QoInfiniteEnvLightOverload> QoInfiniteEnvLightOverload::Create() {
    return qoAdopt(new QoInfiniteEnvLightOverload);
}

void QoInfiniteEnvLightOverload::Enable() {
    m_enabled = true;
    SetModify();
}

void QoInfiniteEnvLightOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    if (!m_enabled)
        return;

    // Counting down keeps a removal from shifting the lights still to be visited. The light is a
    // copy, so it outlives its removed entry.
    for (std::size_t index = ioData.lights.size(); index-- > 0;) {
        KryVisLightEnvExtendedData light = ioData.lights[index];
        if (light.type != KryVisLightEnvExtendedData::Type::Headlight)
            continue;
        light.type = KryVisLightEnvExtendedData::Type::Directional;
        ioData.RemoveLight(index);
        ioData.AddLight(light);
    }
}
