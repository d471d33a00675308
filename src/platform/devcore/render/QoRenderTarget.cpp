/*
 * Supplies bodies for two pure virtual queries: a subclass must still override them, and can reach
 * these by a qualified call. Pick builds on the subclass's own PickAll.
 */
#include "platform/devcore/render/QoRenderTarget.h"

#include "platform/mathcore/KryMathPlane.h"
#include "platform/scenekit/KryPickPath.h"

namespace {

constexpr double kHitValue = 1.0;

} // namespace

QoOpt<QoMathPointer> QoRenderTarget::Pick(const QoMathPointer& iRay) {
    KryPickPathList paths;
    PickAll(paths, iRay.origin, iRay.axis);
    const KryPickPath* const nearest = paths.GetPath(0);
    if (!nearest || nearest->Size() == 0)
        return {};
    return QoMathPointer{nearest->GetGlobalIntersectionPoint(), nearest->GetGlobalNormal(), kHitValue};
}

QoOpt<QoMathPointer> QoRenderTarget::IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                                    const KryMathVector& iNormal) {
    // Written as a negated comparison so that NaN is turned away along with zero vectors.
    if (!(iRay.axis.SquareNorm() > 0.0 && iNormal.SquareNorm() > 0.0))
        return {};
    const KryMathLine line(iRay.origin, -iRay.axis);
    double distance = 0.0;
    // A ray parallel to the plane has no single meeting point, and a distance of zero or less lies
    // at or behind the origin.
    if (KryMathPlane({0.0, 0.0, iHeight}, iNormal).Intersect(line, distance) != KryMathPlane::OnePoint ||
        distance <= 0.0)
        return {};
    return QoMathPointer{line.EvalPoint(distance), iNormal, kHitValue};
}
