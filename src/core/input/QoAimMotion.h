#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// Whether an aim counts as held still between two poses, so that the last pick, which was costly, still serves.
/// @param iLaserDirection in the aim's frame
inline bool qoIsSmallMotion(const KryMathTransformation& iFrom, const KryMathTransformation& iTo,
                            const KryMathVector& iLaserDirection) {
    constexpr double kMaxMillimetres = 10.0;
    constexpr double kMaxRadians = 0.2;
    return iFrom.GetOrigin().DistanceTo(iTo.GetOrigin()) <= kMaxMillimetres &&
           (iFrom * iLaserDirection).GetAngleTo(iTo * iLaserDirection) <= kMaxRadians;
}
