#pragma once

#include "platform/mathcore/KryMath3x3Matrix.h"

/// A rotation as a unit quaternion; no rotation by default.
class KryMathQuaternion {
public:
    constexpr KryMathQuaternion() = default;

    /// The rotation in a matrix, whatever its scale; no rotation for a singular matrix.
    static KryMathQuaternion RotMatrixToQuaternion(const KryMath3x3Matrix& iMatrix);
    KryMath3x3Matrix ToRotMatrix() const;

    /// Radians, from 0 to pi.
    double GetAngle() const;
    /// The unit axis about which GetAngle turns; zero when there is no rotation.
    KryMathVector GetAxis() const;

    /// The rotation iFraction of the way to iTarget, along the shorter arc and at an even speed.
    [[nodiscard]] KryMathQuaternion Slerp(const KryMathQuaternion& iTarget, double iFraction) const;

    /// iRight applies first.
    KryMathQuaternion operator*(const KryMathQuaternion& iRight) const;
    /// This rotation times the inverse of iRight: the turn that leads from iRight to this one.
    KryMathQuaternion operator/(const KryMathQuaternion& iRight) const;

private:
    constexpr KryMathQuaternion(double iScalar, const KryMathVector& iVector) : m_scalar(iScalar), m_vector(iVector) {}

    double m_scalar = 1.0;
    KryMathVector m_vector;
};
