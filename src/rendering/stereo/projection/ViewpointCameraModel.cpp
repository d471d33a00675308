/*
 * Builds a perspective frustum and an eye frame from values set one by one. The setters only store
 * or convert; FitToSphere then derives the free planes from the eye, sight, angle and focus
 * distance, so it has to follow them. Frustum settles the near distance first, because the
 * window's size and offset are both measured on the near plane.
 */
#include "rendering/stereo/projection/ViewpointCameraModel.h"

#include <algorithm>

namespace {

constexpr double kUnitLengthTolerance = 1e-15;
constexpr double kSmallestLength = 1e-6;
constexpr float kSphereSlack = 1.05F;

// A vector already of unit length keeps its exact components instead of being rounded again.
KryMathVector Unit(const KryMathVector& iVector) {
    return std::abs(iVector.SquareNorm() - 1.0) > kUnitLengthTolerance ? iVector.Normalized() : iVector;
}

} // namespace

void ViewpointCameraModel::SetFrame(const KryMathPointf& iEye, const KryMathVectorf& iSight,
                                    const KryMathVectorf& iUp) {
    const KryMathPoint eye = iEye;
    if (!eye.IsFinite())
        return;
    m_eye = eye;
    UpdateFrame(iSight, iUp);
}

void ViewpointCameraModel::UpdateFrame(const KryMathVector& iSight, const KryMathVector& iUp) {
    // The second cross product squares the up direction to the sight. Sight (0, 0, -1) with up (0,
    // 1, 1) gives right (1, 0, 0) and up (0, 1, 0).
    const KryMathVector right = iSight.Cross(iUp);
    m_right = Unit(right);
    m_up = Unit(right.Cross(iSight));
    m_sight = Unit(iSight);
}

void ViewpointCameraModel::SetAngle(float iDegrees) {
    if (std::isfinite(iDegrees))
        m_tangent = static_cast<float>(std::tan(iDegrees * KryDegreeToRadian));
}

void ViewpointCameraModel::SetFocusDistance(float iDistance) {
    if (std::isfinite(iDistance) && iDistance > kSmallestLength)
        m_focusDistance = iDistance;
}

void ViewpointCameraModel::SetClippingValues(float iNear, float iFar) {
    m_clipping.fixedNear = iNear;
    m_clipping.fixedFar = iFar;
}

void ViewpointCameraModel::SetRange(float iNear, float iFar) {
    m_clipping.rangeNear = iNear;
    m_clipping.rangeFar = iFar;
}

void ViewpointCameraModel::FitToSphere(const KryMathPointf& iCenter, float iRadius, float iMargin,
                                       float iHeightInPixels, float iDensity) {
    const auto depth = static_cast<float>((KryMathPoint(iCenter) - m_eye).Dot(m_sight));
    // The scene length that one pixel covers at the sphere's depth, which turns the margin from
    // millimetres into scene units. Depth 10, tangent 0.5 and 1000 pixels give 0.01; a margin of 2
    // at density 4 then adds 0.08 to a radius of 1, and the slack makes that 1.134, so the planes
    // lie at 8.866 and 11.134.
    const float pixelAtDepth = depth == 0.0F ? 1.0F : std::abs(depth) * m_tangent / (iHeightInPixels / 2.0F);
    float halfDepth = (iMargin * iDensity * pixelAtDepth + iRadius) * kSphereSlack;
    // A mere point without margin would put both planes at one depth; one millimetre on the
    // screen, taken at that depth, keeps them apart.
    if (halfDepth < kSmallestLength)
        halfDepth = pixelAtDepth * iDensity;
    m_computedNear = depth - halfDepth;
    m_computedFar = depth + halfDepth;
    // The minimum that was set counts only with a fixed near plane; otherwise the focus distance
    // decides it.
    if (!HasFixedNear())
        m_clipping.minimumNear = VisNearForFocus(m_focusDistance);
}

VisFrustum ViewpointCameraModel::Frustum(float iWidthInPixels, float iHeightInPixels, float iPixelAspect) const {
    const float nearDistance = EffectiveNear();
    const double halfHeight = static_cast<double>(nearDistance) * m_tangent;
    const double halfWidth = halfHeight * iWidthInPixels / iHeightInPixels * iPixelAspect;
    const KryMathVector offset = WindowOffset(nearDistance);
    return {offset.x - halfWidth,  offset.x + halfWidth, offset.y - halfHeight,
            offset.y + halfHeight, nearDistance,         EffectiveFar()};
}

bool ViewpointCameraModel::HasFixedNear() const {
    return m_clipping.mode == QoVPClipping::FixedNear || m_clipping.mode == QoVPClipping::FixedNearAndFar;
}

float ViewpointCameraModel::EffectiveNear() const {
    // A fixed or ranged near distance of 0 or less, as a device may report, would put the window at the eye; one
    // fitted to a scene beyond a float's reach is not a number.
    return VisNearBeyondEye(ClippedNear(), m_focusDistance);
}

float ViewpointCameraModel::ClippedNear() const {
    float distance = HasFixedNear() ? m_clipping.fixedNear : m_computedNear;
    if (m_clipping.mode == QoVPClipping::FixedFar)
        distance = std::min(m_clipping.fixedFar, distance);
    // The minimum is tested before the range, so the range can still pull the plane below it: with
    // a minimum of 1 and a range from 0.5, a distance of 5 becomes 0.5, but 0.8 becomes 1.
    if (m_clipping.minimumNear > distance)
        return m_clipping.minimumNear;
    return m_clipping.hasRange ? std::min(m_clipping.rangeNear, distance) : distance;
}

float ViewpointCameraModel::EffectiveFar() const {
    const bool isFixed = m_clipping.mode == QoVPClipping::FixedFar || m_clipping.mode == QoVPClipping::FixedNearAndFar;
    const float nearDistance = EffectiveNear();
    float distance = isFixed ? m_clipping.fixedFar : m_computedFar;
    // The range can only push the far plane out, never bring it closer.
    if (m_clipping.hasRange)
        distance = std::max(m_clipping.rangeFar, distance);
    // As a viewpoint does.
    return VisFarBeyond(nearDistance, distance);
}

KryMathVector ViewpointCameraModel::WindowOffset(float iNear) const {
    if (!m_target)
        return {};
    // Measured from the eye, the offset keeps its precision however far the eye is from the scene's origin.
    const KryMathVector toPictureCenter = *m_target * (iNear / m_target->Dot(m_sight));
    return {toPictureCenter.Dot(m_right), toPictureCenter.Dot(m_up), 0.0};
}

std::array<double, 16> ViewpointCameraModel::GetFrameMatrix() const {
    return {m_right.x,  m_right.y,  m_right.z,  0.0, //
            m_up.x,     m_up.y,     m_up.z,     0.0, //
            -m_sight.x, -m_sight.y, -m_sight.z, 0.0, //
            m_eye.x,    m_eye.y,    m_eye.z,    1.0};
}
