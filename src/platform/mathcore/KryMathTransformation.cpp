/*
 * Builds affine maps, exchanges them with coefficient arrays and Euler angles, inverts them and
 * tests them. Reading Euler angles first negates a mirror and strips the scale, and writing them
 * puts the signed scale back. ComputeInverse decides what counts as invertible; Inverse and
 * SetFromAxisToOIJK build on it.
 */
#include "platform/mathcore/KryMathTransformation.h"

#include "platform/mathcore/KryMathAxis.h"
#include "platform/mathcore/KryMathQuaternion.h"

namespace {

/// The cosine of the second Euler angle below which only rounding noise could tell the first and third apart.
constexpr double kGimbalLockCosine = 1e-7;
/// Three for the matrix and one for the translation.
constexpr int kColumnCount = 4;

bool IsCoefficientCount(int iCount) {
    return iCount == KryMathTransformation::kAffineCoefficientCount ||
           iCount == KryMathTransformation::kHomogeneousCoefficientCount;
}

} // namespace

KryMathTransformation KryMathTransformation::Rotation(double iAngle, const KryMathVector& iAxis,
                                                      const KryMathPoint& iCenter) {
    const KryMath3x3Matrix turn = KryMath3x3Matrix::Rotation(iAngle, iAxis);
    // The translation c - R * c keeps the center fixed, since R * c + (c - R * c) = c. A half turn
    // about Z through (1, 0, 0) gets the translation (2, 0, 0).
    return KryMathTransformation(turn, iCenter.AsVector() - turn * iCenter.AsVector());
}

HRESULT KryMathTransformation::GetCoefficients(double* oCoefficients, int iCount) const {
    if (!oCoefficients || !IsCoefficientCount(iCount))
        return E_INVALIDARG;

    // Advances oCoefficients with each number, so the columns have to be written in order. The
    // last row goes out only in the form with 16 numbers.
    const auto write = [&](const KryMathVector& iColumn, double iLastRow) {
        for (int row = 0; row < 3; ++row)
            *oCoefficients++ = iColumn[row];
        if (iCount == kHomogeneousCoefficientCount)
            *oCoefficients++ = iLastRow;
    };
    for (int column = 0; column < 3; ++column)
        write(GetColumn(column), 0.0);
    write(m_vector, 1.0);
    return S_OK;
}

HRESULT KryMathTransformation::SetCoefficients(const double* iCoefficients, int iCount) {
    if (!iCoefficients || !IsCoefficientCount(iCount))
        return E_INVALIDARG;

    const auto column = [&](int iIndex) {
        // The stride is 3 for 12 numbers and 4 for 16, so the translation starts at 9 or 12. The
        // last row of the longer form is never read.
        const int first = iIndex * (iCount / kColumnCount);
        return KryMathVector(iCoefficients[first], iCoefficients[first + 1], iCoefficients[first + 2]);
    };
    m_matrix = {column(0), column(1), column(2)};
    m_vector = column(3);
    return S_OK;
}

void KryMathTransformation::GetEulerAngles(double oAngles[3]) const {
    KryMath3x3Matrix rotation = m_matrix * (m_matrix.Determinant() < 0.0 ? -1.0 : 1.0);
    rotation.MakeIsometry();

    // The last row of Rz(a) * Rx(b) * Ry(c) is (-cos b * sin c, sin b, cos b * cos c), so b and c
    // can be found without a.
    const KryMathVector lastRow = rotation.Transposed().GetColumn(2);
    const double cosineAboutX = std::hypot(lastRow.x, lastRow.z);
    const double aboutY = cosineAboutX < kGimbalLockCosine ? 0.0 : std::atan2(-lastRow.x, lastRow.z);
    // The first angle is whatever the third leaves over, so that near the lock their errors cancel.
    const KryMathVector heading = rotation * KryMathVector(std::cos(aboutY), 0.0, std::sin(aboutY));

    // Ry(c) carries (cos c, 0, sin c) onto X and Rx(b) leaves X alone, so heading is (cos a, sin
    // a, 0).
    oAngles[0] = std::atan2(heading.y, heading.x);
    oAngles[1] = std::atan2(lastRow.y, cosineAboutX);
    oAngles[2] = aboutY;
}

void KryMathTransformation::ComputeMatrixFromEulerAngles(const double iAngles[3]) {
    // GetScale still reads the old matrix here, because the assignment comes last. Its sign keeps
    // a mirror a mirror, but an uneven scale is evened out: 1, 2 and 4 become 2 on each axis.
    m_matrix = KryMath3x3Matrix::Rotation(iAngles[0], kAxisZ) * KryMath3x3Matrix::Rotation(iAngles[1], kAxisX) *
               KryMath3x3Matrix::Rotation(iAngles[2], kAxisY) * GetScale();
}

KryMathTransformation& KryMathTransformation::SetFromOIJKToAxis(const KryMathAxis& iAxis) {
    return *this = Frame(iAxis.origin, iAxis.first, iAxis.second, iAxis.third);
}

KryMathTransformation& KryMathTransformation::SetFromAxisToOIJK(const KryMathAxis& iAxis) {
    return *this = SetFromOIJKToAxis(iAxis).Inverse();
}

HRESULT KryMathTransformation::ComputeInverse(KryMathTransformation& oInverse) const {
    // Solving y = M * x + v gives x = inverse(M) * y - inverse(M) * v. Both parts are worked out
    // in locals, so oInverse may be this same object.
    KryMath3x3Matrix inverse;
    if (!m_matrix.ComputeInverse(inverse))
        return E_FAIL;
    // A scale near the smallest double inverts past the largest: such a matrix is as singular as a flat one.
    const KryMathTransformation candidate(inverse, -(inverse * m_vector));
    if (!candidate.IsFinite())
        return E_FAIL;
    oInverse = candidate;
    return S_OK;
}

KryMathTransformation KryMathTransformation::Inverse() const {
    KryMathTransformation inverse;
    // The result needs no check: on failure the local keeps its default value.
    ComputeInverse(inverse);
    return inverse;
}

KryMathTransformation KryMathTransformation::WithoutScale() const {
    KryMathTransformation isometry = *this;
    isometry.m_matrix.MakeIsometry();
    return isometry;
}

bool KryMathTransformation::IsFinite() const {
    return GetColumn(0).IsFinite() && GetColumn(1).IsFinite() && GetColumn(2).IsFinite() && m_vector.IsFinite();
}

bool KryMathTransformation::IsRotation(double& oAngle) const {
    // A mirror is an isometry too, with determinant -1, so the sign needs its own test.
    if (!IsIsometry() || m_matrix.Determinant() < 0.0)
        return false;
    oAngle = KryMathQuaternion::RotMatrixToQuaternion(m_matrix).GetAngle();
    return true;
}

KryMathTransformation FromYPRToKryMath(const double iPositionAndAngles[6]) {
    const KryMathVector position(iPositionAndAngles[0], iPositionAndAngles[1], iPositionAndAngles[2]);
    const KryMath3x3Matrix yaw = KryMath3x3Matrix::Rotation(iPositionAndAngles[3], kAxisZ);
    const KryMath3x3Matrix pitch = KryMath3x3Matrix::Rotation(iPositionAndAngles[4], kAxisY);
    const KryMath3x3Matrix roll = KryMath3x3Matrix::Rotation(iPositionAndAngles[5], kAxisX);
    return KryMathTransformation(yaw * pitch * roll, position);
}
