#pragma once

#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

/// A thin line through points, in their order. Lines are not picked.
class Kry3DLineGP : public KryGraphicPrimitive {
    KRY_DECLARE_CLASS(Kry3DLineGP, KryGraphicPrimitive)

public:
    static QoUnknownPtr<Kry3DLineGP> Create(const std::vector<KryMathPoint>& iPoints);

protected:
    explicit Kry3DLineGP(const std::vector<KryMathPoint>& iPoints);
};

class Kry3DArcCircleGP final : public Kry3DLineGP {
    KRY_DECLARE_CLASS(Kry3DArcCircleGP, Kry3DLineGP)

public:
    /// The angles are radians about the normal, counted from iZeroDirection.
    static QoUnknownPtr<Kry3DArcCircleGP> Create(const KryMathPoint& iCenter, const KryMathVector& iNormal,
                                                 double iRadius, const KryMathVector& iZeroDirection,
                                                 double iStartAngle, double iEndAngle);

private:
    explicit Kry3DArcCircleGP(const std::vector<KryMathPoint>& iPoints) : Kry3DLineGP(iPoints) {}
};
