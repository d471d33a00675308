#pragma once

#include "platform/mathcore/KryMath3x3Matrix.h"
#include "platform/mathcore/KryMathConstants.h"
#include "platform/mathcore/KryMathLine.h"
#include "platform/mathcore/KryMathPoint.h"
#include "platform/objkit/Result.h"

struct KryMathAxis;

/// An affine map, point -> matrix * point + vector, and thus also a pose: the columns are the axes of a frame and the
/// vector is its origin. In A * B, B applies first. Angles are radians, counter-clockwise seen from the axis's tip.
class KryMathTransformation {
public:
    /// The three columns, then the translation.
    static constexpr int kAffineCoefficientCount = 12;
    /// Column-major 4 x 4, the translation at 12 to 14.
    static constexpr int kHomogeneousCoefficientCount = 16;

    /// The identity.
    constexpr KryMathTransformation() = default;
    constexpr explicit KryMathTransformation(const KryMath3x3Matrix& iMatrix, const KryMathVector& iTranslation = {})
        : m_matrix(iMatrix), m_vector(iTranslation) {}

    static constexpr KryMathTransformation Translation(const KryMathVector& iMove) {
        return KryMathTransformation(KryMath3x3Matrix(), iMove);
    }
    /// About the line through iCenter along iAxis. @throws KryMathInputError for a zero axis
    static KryMathTransformation Rotation(double iAngle, const KryMathVector& iAxis, const KryMathPoint& iCenter = {});
    static KryMathTransformation Rotation(double iAngle, const KryMathLine& iAxis) {
        return Rotation(iAngle, iAxis.GetDirection(), iAxis.GetOrigin());
    }
    /// Uniform, about iCenter.
    static constexpr KryMathTransformation Scaling(double iRatio, const KryMathPoint& iCenter = {}) {
        return KryMathTransformation(KryMath3x3Matrix::Scaling(iRatio), iCenter.AsVector() * (1.0 - iRatio));
    }
    /// The pose with these axes, taken as they are, at iOrigin.
    static constexpr KryMathTransformation Frame(const KryMathPoint& iOrigin, const KryMathVector& iX,
                                                 const KryMathVector& iY, const KryMathVector& iZ) {
        return KryMathTransformation({iX, iY, iZ}, iOrigin.AsVector());
    }

    constexpr const KryMath3x3Matrix& GetMatrix() const { return m_matrix; }
    constexpr void SetMatrix(const KryMath3x3Matrix& iMatrix) { m_matrix = iMatrix; }
    /// The translation.
    constexpr const KryMathVector& GetVector() const { return m_vector; }
    constexpr void SetVector(const KryMathVector& iTranslation) { m_vector = iTranslation; }
    /// The translation as a point: where the origin goes.
    constexpr KryMathPoint GetOrigin() const { return KryMathPoint(m_vector); }
    /// Where the X (0), Y (1) or Z (2) axis goes, scale included.
    constexpr const KryMathVector& GetColumn(int iIndex) const { return m_matrix.GetColumn(iIndex); }
    /// The cube root of the determinant; negative for a mirror.
    double GetScale() const { return std::cbrt(m_matrix.Determinant()); }

    /// E_INVALIDARG, with no change, for a null array or a count other than 12 and 16.
    HRESULT GetCoefficients(double* oCoefficients, int iCount) const;
    HRESULT SetCoefficients(const double* iCoefficients, int iCount);

    /// Angles (a, b, c) stand for Rz(a) * Rx(b) * Ry(c), whatever the scale; b lies within [-pi/2, pi/2]. At either
    /// end, where an upright room is, a and c turn about the same axis: c is then 0 and a is the whole heading.
    void GetEulerAngles(double oAngles[3]) const;
    /// Replaces the rotation, and keeps the translation and the scale.
    void ComputeMatrixFromEulerAngles(const double iAngles[3]);

    /// Becomes the map that carries the canonical frame onto iAxis.
    KryMathTransformation& SetFromOIJKToAxis(const KryMathAxis& iAxis);
    /// Becomes the map that carries iAxis onto the canonical frame.
    KryMathTransformation& SetFromAxisToOIJK(const KryMathAxis& iAxis);

    /// E_FAIL, with oInverse untouched, for a singular transformation or one whose inverse is not finite.
    HRESULT ComputeInverse(KryMathTransformation& oInverse) const;
    /// The identity for a singular transformation.
    [[nodiscard]] KryMathTransformation Inverse() const;
    /// The nearest isometry at the same origin; a singular transformation is returned as it is.
    [[nodiscard]] KryMathTransformation WithoutScale() const;

    bool IsFinite() const;
    bool IsIsometry() const { return m_matrix.IsIsometry(); }
    /// Whether the matrix is a rotation, the identity included; the translation does not count.
    /// @param oAngle from 0 to pi; written only when the answer is true
    bool IsRotation(double& oAngle) const;

    constexpr KryMathVector operator*(const KryMathVector& iVector) const { return m_matrix * iVector; }
    constexpr KryMathPoint operator*(const KryMathPoint& iPoint) const {
        return KryMathPoint(m_matrix * iPoint.AsVector() + m_vector);
    }
    constexpr KryMathTransformation operator*(const KryMathTransformation& iRight) const {
        return KryMathTransformation(m_matrix * iRight.m_matrix, m_matrix * iRight.m_vector + m_vector);
    }

    constexpr bool operator==(const KryMathTransformation&) const = default;

private:
    KryMath3x3Matrix m_matrix;
    KryMathVector m_vector;
};

/// The pose at (x, y, z) that is turned by Rz(yaw) * Ry(pitch) * Rx(roll), which is not the Euler order above.
/// @param iPositionAndAngles x, y, z, yaw, pitch, roll
KryMathTransformation FromYPRToKryMath(const double iPositionAndAngles[6]);
