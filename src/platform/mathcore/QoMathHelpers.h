#pragma once

#include "platform/mathcore/KryMathTransformation.h"

namespace QoMathHelpers {

/// Radians, from 0 to pi.
inline double qoAngularDistance(const KryMathVector& iFirst, const KryMathVector& iSecond) {
    return iFirst.GetAngleTo(iSecond);
}

/// About the line through iCenter along iAxis. @throws KryMathInputError for a zero axis
inline KryMathTransformation qoBuildRotation(const KryMathPoint& iCenter, const KryMathVector& iAxis, double iAngle) {
    return KryMathTransformation::Rotation(iAngle, iAxis, iCenter);
}

/// How far apart two poses are: the distance between their origins plus those between their columns; 0 when equal.
double qoCompareTransfos(const KryMathTransformation& iFirst, const KryMathTransformation& iSecond);

/// The pose iFraction of the way from iFrom to iTo; origin, rotation and uniform scale each change evenly.
KryMathTransformation qoInterpolate(const KryMathTransformation& iFrom, const KryMathTransformation& iTo,
                                    double iFraction);

} // namespace QoMathHelpers
