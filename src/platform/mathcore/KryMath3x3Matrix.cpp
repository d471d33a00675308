#include "platform/mathcore/KryMath3x3Matrix.h"

#include "platform/mathcore/KryMathInputError.h"

#include <algorithm>

namespace {

/// The volume spanned by the columns, over the product of their lengths, at or below which they count as coplanar.
constexpr double kSingularFlatness = 1e-12;
/// Leaves room for a few products of matrices that were stored in single precision.
constexpr double kIsometryTolerance = 1e-5;
constexpr double kPolarPrecision = 1e-14;
constexpr int kMaxPolarSteps = 32;

bool AreNear(const KryMath3x3Matrix& iFirst, const KryMath3x3Matrix& iSecond, double iTolerance) {
    return std::ranges::all_of(std::initializer_list<int>{0, 1, 2}, [&](int iColumn) {
        return (iFirst.GetColumn(iColumn) - iSecond.GetColumn(iColumn)).Norm() <= iTolerance;
    });
}

KryMath3x3Matrix Average(const KryMath3x3Matrix& iFirst, const KryMath3x3Matrix& iSecond) {
    const auto column = [&](int iIndex) { return (iFirst.GetColumn(iIndex) + iSecond.GetColumn(iIndex)) / 2.0; };
    return {column(0), column(1), column(2)};
}

} // namespace

KryMath3x3Matrix KryMath3x3Matrix::Rotation(double iAngle, const KryMathVector& iAxis) {
    const KryMathVector axis = iAxis.Normalized();
    if (axis == KryMathVector())
        throw KryMathInputError("A rotation needs an axis");

    const double cosine = std::cos(iAngle);
    const double sine = std::sin(iAngle);
    const auto turn = [&](const KryMathVector& iVector) {
        const KryMathVector along = axis * axis.Dot(iVector);
        return along + (iVector - along) * cosine + axis.Cross(iVector) * sine;
    };
    return {turn(kAxisX), turn(kAxisY), turn(kAxisZ)};
}

KryMath3x3Matrix KryMath3x3Matrix::Transposed() const {
    const auto row = [this](int iIndex) {
        return KryMathVector(m_columns[0][iIndex], m_columns[1][iIndex], m_columns[2][iIndex]);
    };
    return {row(0), row(1), row(2)};
}

bool KryMath3x3Matrix::ComputeInverse(KryMath3x3Matrix& oInverse) const {
    const auto& [first, second, third] = m_columns;
    const double determinant = Determinant();
    // The test is relative, so that a scene scaled down a millionfold can still be inverted.
    if (!std::isnormal(determinant) ||
        std::abs(determinant) <= kSingularFlatness * first.Norm() * second.Norm() * third.Norm())
        return false;

    const KryMath3x3Matrix cofactors(second.Cross(third), third.Cross(first), first.Cross(second));
    oInverse = cofactors.Transposed() * (1.0 / determinant);
    return true;
}

bool KryMath3x3Matrix::IsIsometry() const {
    return AreNear(Transposed() * *this, KryMath3x3Matrix(), kIsometryTolerance);
}

bool KryMath3x3Matrix::MakeIsometry() {
    // Newton's iteration for the polar decomposition. Dividing by the scale first settles a uniform scale in one step.
    KryMath3x3Matrix estimate = *this;
    for (int step = 0; step < kMaxPolarSteps; ++step) {
        const KryMath3x3Matrix unscaled = estimate * (1.0 / std::cbrt(std::abs(estimate.Determinant())));
        KryMath3x3Matrix inverse;
        if (!unscaled.ComputeInverse(inverse))
            return false;
        estimate = Average(unscaled, inverse.Transposed());
        if (AreNear(estimate, unscaled, kPolarPrecision))
            break;
    }
    *this = estimate;
    return true;
}
