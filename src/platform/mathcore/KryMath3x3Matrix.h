#pragma once

#include "platform/mathcore/KryMathVector.h"

/// The linear part of a transformation. It acts on column vectors: in A * B, B applies first.
class KryMath3x3Matrix {
public:
    /// The identity.
    constexpr KryMath3x3Matrix() = default;
    constexpr KryMath3x3Matrix(const KryMathVector& iFirstColumn, const KryMathVector& iSecondColumn,
                               const KryMathVector& iThirdColumn)
        : m_columns{iFirstColumn, iSecondColumn, iThirdColumn} {}

    static constexpr KryMath3x3Matrix Scaling(double iRatio) {
        return {kAxisX * iRatio, kAxisY * iRatio, kAxisZ * iRatio};
    }
    /// @param iAngle radians, counter-clockwise seen from the tip of the axis
    /// @throws KryMathInputError for a zero axis
    static KryMath3x3Matrix Rotation(double iAngle, const KryMathVector& iAxis);

    /// @param iIndex 0, 1 or 2
    constexpr const KryMathVector& GetColumn(int iIndex) const { return m_columns[iIndex]; }

    constexpr double Determinant() const { return m_columns[0].Dot(m_columns[1].Cross(m_columns[2])); }
    [[nodiscard]] KryMath3x3Matrix Transposed() const;
    /// False, with oInverse untouched, for a singular matrix.
    bool ComputeInverse(KryMath3x3Matrix& oInverse) const;

    /// True for rotations and mirrors, also those that have been through single precision.
    bool IsIsometry() const;
    /// Becomes the nearest isometry. False, with no change, for a singular matrix.
    bool MakeIsometry();

    constexpr KryMathVector operator*(const KryMathVector& iVector) const {
        return m_columns[0] * iVector.x + m_columns[1] * iVector.y + m_columns[2] * iVector.z;
    }
    constexpr KryMath3x3Matrix operator*(const KryMath3x3Matrix& iRight) const {
        return {*this * iRight.m_columns[0], *this * iRight.m_columns[1], *this * iRight.m_columns[2]};
    }
    constexpr KryMath3x3Matrix operator*(double iFactor) const {
        return {m_columns[0] * iFactor, m_columns[1] * iFactor, m_columns[2] * iFactor};
    }

    constexpr bool operator==(const KryMath3x3Matrix&) const = default;

private:
    KryMathVector m_columns[3] = {kAxisX, kAxisY, kAxisZ};
};
