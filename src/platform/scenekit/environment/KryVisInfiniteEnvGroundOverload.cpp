/*
 * Writes a fixed ground placement into the surroundings, or clears it; each setter raises the
 * revision, even for an unchanged value.
 */
#include "platform/scenekit/environment/KryVisInfiniteEnvGroundOverload.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

void KryVisInfiniteEnvGroundOverload::SetOrigin(const KryMathPoint& iOrigin) {
    m_origin = iOrigin;
    SetModify();
}

void KryVisInfiniteEnvGroundOverload::SetRadius(double iRadius) {
    m_radius = iRadius;
    SetModify();
}

void KryVisInfiniteEnvGroundOverload::SetMode(Mode iMode) {
    m_mode = iMode;
    SetModify();
}

// An origin and radius set while following the scene are kept, and count once the mode is Fixed.
void KryVisInfiniteEnvGroundOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    if (m_mode == Mode::Fixed)
        ioData.plane.placement = {m_origin, m_radius};
    else
        ioData.plane.placement.reset();
}
