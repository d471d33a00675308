/*
 * Converts between matrices and unit quaternions, composes them, and interpolates by scaling the
 * turn between two rotations. A quaternion and its negative stand for the same rotation; GetAngle
 * and GetAxis both settle on the one whose scalar is not negative, and Slerp needs that agreement
 * to take the shorter arc.
 */
#include "platform/mathcore/KryMathQuaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace {

glm::dvec3 ToGlm(const KryMathVector& iVector) {
    return {iVector.x, iVector.y, iVector.z};
}

} // namespace

KryMathQuaternion KryMathQuaternion::RotMatrixToQuaternion(const KryMath3x3Matrix& iMatrix) {
    // A mirror is a rotation with a negative scale.
    KryMath3x3Matrix rotation = iMatrix * (iMatrix.Determinant() < 0.0 ? -1.0 : 1.0);
    if (!rotation.MakeIsometry())
        return {};
    const glm::dquat quaternion = glm::quat_cast(
        glm::dmat3(ToGlm(rotation.GetColumn(0)), ToGlm(rotation.GetColumn(1)), ToGlm(rotation.GetColumn(2))));
    return {quaternion.w, {quaternion.x, quaternion.y, quaternion.z}};
}

KryMath3x3Matrix KryMathQuaternion::ToRotMatrix() const {
    // Expands q * v * inverse(q) into two cross products, which holds only for a unit quaternion.
    const auto turn = [this](const KryMathVector& iVector) {
        return iVector + 2.0 * m_vector.Cross(m_vector.Cross(iVector) + m_scalar * iVector);
    };
    return {turn(kAxisX), turn(kAxisY), turn(kAxisZ)};
}

double KryMathQuaternion::GetAngle() const {
    // A turn of 270 degrees has the scalar cos(135) = -0.71; its absolute value brings the answer
    // to 90.
    return 2.0 * std::atan2(m_vector.Norm(), std::abs(m_scalar));
}

KryMathVector KryMathQuaternion::GetAxis() const {
    return (m_scalar < 0.0 ? -m_vector : m_vector).Normalized();
}

KryMathQuaternion KryMathQuaternion::Slerp(const KryMathQuaternion& iTarget, double iFraction) const {
    const KryMathQuaternion wholeTurn = iTarget / *this;
    const double halfAngle = wholeTurn.GetAngle() * iFraction / 2.0;
    // For equal rotations the axis is zero and the cosine 1, so the result is this rotation.
    return KryMathQuaternion(std::cos(halfAngle), wholeTurn.GetAxis() * std::sin(halfAngle)) * *this;
}

KryMathQuaternion KryMathQuaternion::operator*(const KryMathQuaternion& iRight) const {
    return {m_scalar * iRight.m_scalar - m_vector.Dot(iRight.m_vector),
            m_scalar * iRight.m_vector + iRight.m_scalar * m_vector + m_vector.Cross(iRight.m_vector)};
}

KryMathQuaternion KryMathQuaternion::operator/(const KryMathQuaternion& iRight) const {
    // Negating the vector part inverts a quaternion only because its length is 1.
    return *this * KryMathQuaternion(iRight.m_scalar, -iRight.m_vector);
}
