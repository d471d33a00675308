#pragma once

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentOverload.h"

/// Once enabled, fixes headlights in the scene: turning with each viewpoint, they would light every screen differently.
class QoInfiniteEnvLightOverload final : public KryVisInfiniteEnvironmentOverload {
    QO_DECLARE_CLASS(QoInfiniteEnvLightOverload, KryVisInfiniteEnvironmentOverload)

public:
    static QoUnknownPtr<QoInfiniteEnvLightOverload> Create();

    void Enable();
    void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) override;

private:
    QoInfiniteEnvLightOverload() = default;

    bool m_enabled = false;
};
