#pragma once

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentOverload.h"

/// Strips the ground and the post effects from a display's surroundings and, once enabled, blacks out its background.
class QoInfiniteEnvBackgroundOverload final : public KryVisInfiniteEnvironmentOverload {
    QO_DECLARE_CLASS(QoInfiniteEnvBackgroundOverload, KryVisInfiniteEnvironmentOverload)

public:
    static QoUnknownPtr<QoInfiniteEnvBackgroundOverload> Create();

    void Enable();
    void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) override;

private:
    QoInfiniteEnvBackgroundOverload() = default;

    bool m_enabled = false;
};
