/*
 * Edits the environment data handed to Overload. The ground and the post effects go on every call,
 * enabled or not, while the black background waits for Enable, which also marks the overload as
 * modified.
 */
#include "rendering/environment/QoInfiniteEnvBackgroundOverload.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

QoUnknownPtr<QoInfiniteEnvBackgroundOverload> QoInfiniteEnvBackgroundOverload::Create() {
    return qoAdopt(new QoInfiniteEnvBackgroundOverload);
}

void QoInfiniteEnvBackgroundOverload::Enable() {
    m_enabled = true;
    SetModify();
}

void QoInfiniteEnvBackgroundOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    if (m_enabled)
        ioData.AddBackground(kOpaqueBlack);

    // Assigning a whole new value also puts the plane's other fields back to their defaults.
    ioData.plane = {.shown = false};
    ioData.effects.bloom = false;
    ioData.effects.depthOfField = false;
    ioData.effects.vignetting = false;
    ioData.effects.customEffects.clear();
}
