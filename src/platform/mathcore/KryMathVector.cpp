/*
 * Measures angles between vectors and splits a vector along and across an axis. Axes are
 * normalised here, so their length does not matter.
 */
#include "platform/mathcore/KryMathVector.h"

#include "platform/mathcore/KryTolerance.h"

double KryMathVector::GetAngleTo(const KryMathVector& iOther) const {
    if (SquareNorm() == 0.0 || iOther.SquareNorm() == 0.0)
        return 0.0;
    // Unlike an arc cosine, this stays exact for vectors that are nearly parallel.
    return std::atan2(Cross(iOther).Norm(), Dot(iOther));
}

double KryMathVector::GetAngleTo(const KryMathVector& iOther, const KryMathVector& iReference) const {
    const double angle = GetAngleTo(iOther);
    return Cross(iOther).Dot(iReference) < 0.0 ? -angle : angle;
}

bool KryMathVector::IsParallel(const KryMathVector& iOther) const {
    return Normalized().Cross(iOther.Normalized()).Norm() <= KryGetDefaultTolerance().EpsilonForRelativeTest();
}

void KryMathVector::OrthoComponents(const KryMathVector& iAxis, KryMathVector& oAlong, KryMathVector& oAcross) const {
    // Worked out before either output is written, so an output may be this vector itself.
    const KryMathVector across = Across(iAxis);
    oAlong = *this - across;
    oAcross = across;
}

KryMathVector KryMathVector::Across(const KryMathVector& iAxis) const {
    const KryMathVector unitAxis = iAxis.Normalized();
    return *this - unitAxis * Dot(unitAxis);
}

KryMathVector KryMathVector::AnyPerpendicular() const {
    // The choice avoids an axis parallel to this vector: Y is crossed with Z, while Z gives Y x Z
    // = X.
    return (std::abs(y) > std::abs(z) ? Cross(kAxisZ) : kAxisY.Cross(*this)).Normalized();
}
