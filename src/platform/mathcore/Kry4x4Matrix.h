#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// The homogeneous form in which the scene graph keeps a pose: column-major, with the translation at 12 to 14.
class Kry4x4Matrix {
public:
    static constexpr int kElementCount = KryMathTransformation::kHomogeneousCoefficientCount;

    /// The identity.
    constexpr Kry4x4Matrix() = default;
    explicit Kry4x4Matrix(const double iElements[kElementCount]);
    explicit Kry4x4Matrix(const KryMathTransformation& iTransformation);

    constexpr const double* GetElements() const { return m_elements; }
    constexpr double operator[](int iIndex) const { return m_elements[iIndex]; }
    constexpr double& operator[](int iIndex) { return m_elements[iIndex]; }

    /// Ignores the last row.
    KryMathTransformation ToTransformation() const;

    /// iRight applies first.
    Kry4x4Matrix operator*(const Kry4x4Matrix& iRight) const;
    constexpr bool operator==(const Kry4x4Matrix&) const = default;

private:
    double m_elements[kElementCount] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
