#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentOverload.h"

/// Decides where the ground lies and how far it reaches.
class KryVisInfiniteEnvGroundOverload final : public KryVisInfiniteEnvironmentOverload {
    KRY_DECLARE_CLASS(KryVisInfiniteEnvGroundOverload, KryVisInfiniteEnvironmentOverload)

public:
    enum class Mode {
        FollowScene = 0, ///< the renderer fits the ground under whatever it draws
        Fixed = 2,       ///< the origin and radius given here
    };

    static QoUnknownPtr<KryVisInfiniteEnvGroundOverload> Create() {
        return qoAdopt(new KryVisInfiniteEnvGroundOverload);
    }

    void SetOrigin(const KryMathPoint& iOrigin);
    void SetRadius(double iRadius);
    void SetMode(Mode iMode);

    void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) override;

private:
    KryVisInfiniteEnvGroundOverload() = default;

    KryMathPoint m_origin;
    double m_radius = 0.0;
    Mode m_mode = Mode::FollowScene;
};
