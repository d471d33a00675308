/*
 * Measures how far apart two poses are, and blends poses by treating origin, rotation and scale
 * separately.
 */
#include "platform/mathcore/QoMathHelpers.h"

#include "platform/mathcore/KryMathQuaternion.h"

namespace QoMathHelpers {

double qoCompareTransfos(const KryMathTransformation& iFirst, const KryMathTransformation& iSecond) {
    double difference = iFirst.GetOrigin().DistanceTo(iSecond.GetOrigin());
    // The terms are added unweighted: origins 5 apart and a half turn about Z give 5 + 2 + 2 + 0 =
    // 9.
    for (int column = 0; column < 3; ++column)
        difference += (iFirst.GetColumn(column) - iSecond.GetColumn(column)).Norm();
    return difference;
}

KryMathTransformation qoInterpolate(const KryMathTransformation& iFrom, const KryMathTransformation& iTo,
                                    double iFraction) {
    const KryMathQuaternion from = KryMathQuaternion::RotMatrixToQuaternion(iFrom.GetMatrix());
    const KryMathQuaternion to = KryMathQuaternion::RotMatrixToQuaternion(iTo.GetMatrix());
    // The scale of a mirror is negative, which restores the sign that RotMatrixToQuaternion takes
    // out.
    const double scale = std::lerp(iFrom.GetScale(), iTo.GetScale(), iFraction);
    return KryMathTransformation(from.Slerp(to, iFraction).ToRotMatrix() * scale,
                                 iFrom.GetVector() + (iTo.GetVector() - iFrom.GetVector()) * iFraction);
}

} // namespace QoMathHelpers
