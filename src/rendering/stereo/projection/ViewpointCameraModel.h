#pragma once

#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/visbase/QoVPMatrixAlgo.h"
#include "rendering/stereo/projection/QoVPClipping.h"

#include <array>

/// A viewpoint's rules for its near plane, far plane and window offset, as a plain value that a render thread can use
/// without touching the viewpoint. It takes its values in single precision, as a viewpoint does, so the two agree.
class ViewpointCameraModel {
public:
    /// Ignored unless the eye is finite. The up direction need not be at right angles to the sight.
    void SetFrame(const KryMathPointf& iEye, const KryMathVectorf& iSight, const KryMathVectorf& iUp);

    /// The direction from the eye to the middle of the picture. Until it is set, that is the sight.
    void SetTarget(const KryMathVectorf& iDirection) { m_target = iDirection; }

    /// @param iDegrees half the vertical angle; ignored unless finite
    void SetAngle(float iDegrees);

    /// Ignored unless finite and above 0.
    void SetFocusDistance(float iDistance);

    void SetClippingMode(QoVPClipping::Mode iMode) { m_clipping.mode = iMode; }
    void SetRangeFlag(bool iHasRange) { m_clipping.hasRange = iHasRange; }
    void SetMinimumNear(float iDistance) { m_clipping.minimumNear = iDistance; }
    void SetClippingValues(float iNear, float iFar);
    void SetRange(float iNear, float iFar);

    /// Puts the planes that are not fixed around a sphere.
    /// @param iMargin extra room, in millimetres on the screen
    /// @param iDensity pixels per millimetre of the screen
    void FitToSphere(const KryMathPointf& iCenter, float iRadius, float iMargin, float iHeightInPixels, float iDensity);

    /// Its far plane always lies beyond its near plane, and its near plane beyond the eye.
    VisFrustum Frustum(float iWidthInPixels, float iHeightInPixels, float iPixelAspect) const;
    /// Above 0.
    float EffectiveNear() const;

    /// From the eye to the scene, column-major.
    std::array<double, 16> GetFrameMatrix() const;

    static KryProjectionType GetProjectionType() { return KryProjectionType::Perspective; }

private:
    void UpdateFrame(const KryMathVector& iSight, const KryMathVector& iUp);
    bool HasFixedNear() const;
    /// As the clipping settings put it, which may be at the eye or behind it.
    float ClippedNear() const;
    /// Beyond EffectiveNear.
    float EffectiveFar() const;

    /// From the middle of the near plane to the middle of the picture, in the eye's frame.
    KryMathVector WindowOffset(float iNear) const;

    KryMathPoint m_eye;
    KryMathVector m_right = kAxisX;
    KryMathVector m_up = kAxisY;
    KryMathVector m_sight = -kAxisZ;
    QoOpt<KryMathVector> m_target;
    float m_tangent = 0.26794919F; ///< of 15 degrees
    float m_focusDistance = 1.0F;
    float m_computedNear = 1.0F;
    float m_computedFar = 1000.0F;
    QoVPClipping m_clipping{
        .fixedNear = 1.0F, .fixedFar = 1000.0F, .rangeNear = 1.0F, .rangeFar = 1.0F, .minimumNear = 1.0F};
};
