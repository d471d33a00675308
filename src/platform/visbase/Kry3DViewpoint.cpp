/*
 * Keeps a camera with its clipping settings and derives planes, frustum and pixel rays from them.
 * Set leaves sight and up of unit length and square to each other, which the derived right
 * direction and the window computations rely on. The planes pass from FitToScene through
 * ClippedNearFar to WithDepth; ComputeFrustum then takes WindowAt's rectangle at the near one.
 */
#include "platform/visbase/Kry3DViewpoint.h"

#include <algorithm>
#include <cmath>

namespace {

/// Keeps the fitted planes clear of the scene's bounding sphere.
constexpr double kSceneClearance = 1.05;
/// The closest that a fitted near plane comes, as a part of the focus distance; depth would be too coarse otherwise.
constexpr double kClosestNearRatio = 0.01;

/// Planes that a renderer can use: the near one beyond the eye, the far one beyond the near one.
KryNearFar WithDepth(KryNearFar iPlanes, double iFocus) {
    // The near plane is settled first, since the far one is measured against it.
    iPlanes.nearDistance = VisNearBeyondEye(iPlanes.nearDistance, static_cast<float>(iFocus));
    iPlanes.farDistance = VisFarBeyond(iPlanes.nearDistance, iPlanes.farDistance);
    return iPlanes;
}

/// A scene whose place or size a double holds but a float does not is taken as one that bounds nothing.
bool IsWithinReach(const Kry3DBoundingSphere& iScene) {
    // A value such as 1e39 fits a double but becomes infinite as a float, the type in which planes
    // and focus are kept.
    const auto isFinite = [](double iValue) { return std::isfinite(static_cast<float>(iValue)); };
    const KryMathPoint& center = iScene.GetCenter();
    return iScene.IsBounded() && isFinite(center.x) && isFinite(center.y) && isFinite(center.z) &&
           isFinite(iScene.GetRadius());
}

} // namespace

// The bag, scene graph and editor are built anew, as the latter two refer to this object's own
// parts. The viewport and the sprite flag start afresh too.
Kry3DViewpoint::Kry3DViewpoint(const Kry3DViewpoint& iOther)
    : KryViewpoint(iOther), m_camera(iOther.m_camera), m_clipping(iOther.m_clipping),
      m_gravityMode(iOther.m_gravityMode), m_renderingStyle(iOther.m_renderingStyle) {}

void Kry3DViewpoint::Set(const KryMathPoint& iEye, const KryMathVector& iSight, const KryMathVector& iUp) {
    // SetEyePosition and its like pass references into m_camera, so the new directions are worked
    // out in locals first.
    const KryMathVector sight = iSight.SquareNorm() > 0.0 ? iSight.Normalized() : m_camera.sight;
    // An up along the sight gives no roll, so the old up steps in. That can be parallel as well,
    // as when a camera with Z up turns to look along +Z; then any perpendicular does.
    const KryMathVector wantedUp = iUp.IsParallel(sight) ? m_camera.up : iUp;
    // Only the part of up that is square to the sight counts: (0, 1, 1) with a sight of +Y becomes
    // +Z.
    m_camera.up = wantedUp.IsParallel(sight) ? sight.AnyPerpendicular() : wantedUp.Across(sight).Normalized();
    m_camera.sight = sight;
    m_camera.eye = iEye;
    Modify();
}

KryMathTransformation Kry3DViewpoint::GetPose() const {
    // Right cross up is -sight, so these axes form a right-handed frame.
    return KryMathTransformation::Frame(m_camera.eye, GetRightDirection(), m_camera.up, -m_camera.sight);
}

void Kry3DViewpoint::SetAngle(float iAngle) {
    m_camera.angle = iAngle;
    Modify();
}

void Kry3DViewpoint::SetFocus(float iDistance) {
    m_camera.focus = iDistance;
    Modify();
}

void Kry3DViewpoint::SetProjectionType(KryProjectionType iType) {
    m_camera.projectionType = iType;
    Modify();
}

void Kry3DViewpoint::SetProjectionDirectionAs(const KryMathVector& iDirection) {
    m_camera.projectionDirection = iDirection.Normalized();
    Modify();
}

void Kry3DViewpoint::ResetProjectionDirection() {
    m_camera.projectionDirection.reset();
    Modify();
}

void Kry3DViewpoint::CopyCamera(const Kry3DViewpoint& iOther) {
    m_camera = iOther.m_camera;
    Modify();
}

void Kry3DViewpoint::Reframe(const VisViewport& iViewport) {
    const Kry3DBoundingSphere& scene = m_bag->GetBoundingElement();
    // The angle is half the vertical one; in a window taller than wide, the width is the tighter
    // limit.
    const double narrowestTangent = std::tan(m_camera.angle * KryDegreeToRadian) * std::min(1.0, iViewport.Aspect());
    if (!IsWithinReach(scene) || scene.GetRadius() <= 0.0 || narrowestTangent <= 0.0)
        return;
    // The sphere has to touch the sides of the view cone, hence the sine: radius 10 at a half
    // angle of 30 degrees gives a focus of 20.
    const auto focus = static_cast<float>(scene.GetRadius() / std::sin(std::atan(narrowestTangent)));
    if (!std::isfinite(focus))
        return;
    // The focus is set before the eye, which is placed from it so that the target falls on the
    // scene's centre.
    m_camera.focus = focus;
    SetEyePosition(scene.GetCenter() - m_camera.sight * m_camera.focus);
}

void Kry3DViewpoint::SetNearFar() {
    // This is a snapshot: it does not follow later changes of the scene or the camera.
    m_clipping.explicitDistances = FitToScene(m_bag->GetBoundingElement());
}

KryNearFar Kry3DViewpoint::FitToScene(const Kry3DBoundingSphere& iScene) const {
    const double focus = std::abs(m_camera.focus);
    const bool isBounded = IsWithinReach(iScene);
    // Without usable bounds, depth and reach both equal the focus: a focus of 1000 gives planes at
    // 10 and 2000. A sphere of radius 100 at depth 1000 gives 895 and 1105.
    const double depth = isBounded ? (iScene.GetCenter() - m_camera.eye).Dot(m_camera.sight) : focus;
    const double reach = isBounded ? iScene.GetRadius() * kSceneClearance : focus;
    const double nearDistance = std::max(depth - reach, focus * kClosestNearRatio);
    // A scene behind the eye would put the far plane before the near one; here they coincide, and
    // WithDepth parts them.
    return {static_cast<float>(nearDistance), static_cast<float>(std::max(depth + reach, nearDistance))};
}

KryNearFar Kry3DViewpoint::ComputeNearFar(const Kry3DBoundingSphere& iScene) const {
    return WithDepth(ClippedNearFar(iScene), std::abs(m_camera.focus));
}

KryNearFar Kry3DViewpoint::ClippedNearFar(const Kry3DBoundingSphere& iScene) const {
    // Explicit distances skip the range and the minimum near as well, but still pass through
    // WithDepth.
    if (m_clipping.isExplicit)
        return m_clipping.explicitDistances;

    auto [nearDistance, farDistance] = FitToScene(iScene);
    const KryClippingMode mode = m_clipping.mode;
    if (mode == KryClippingMode::FixedNear || mode == KryClippingMode::FixedNearAndFar)
        nearDistance = m_clipping.fixed.nearDistance;
    if (mode == KryClippingMode::FixedFar || mode == KryClippingMode::FixedNearAndFar)
        farDistance = m_clipping.fixed.farDistance;
    // A fixed far plane wins over a fitted near one: 895 and 500 become 500 and 500.
    if (mode == KryClippingMode::FixedFar)
        nearDistance = std::min(nearDistance, farDistance);
    // The range can push even fixed planes outwards.
    if (m_clipping.range) {
        nearDistance = std::min(nearDistance, m_clipping.range->nearDistance);
        farDistance = std::max(farDistance, m_clipping.range->farDistance);
    }
    // The minimum comes last, so it overrules the range and a fixed near plane.
    return {std::max(nearDistance, m_clipping.minimumNear), farDistance};
}

VisFrustum Kry3DViewpoint::WindowAt(double iDistance, const VisViewport& iViewport) const {
    // A parallel picture has the same size at each distance, namely that of the perspective one at
    // the focus.
    const double scale = m_camera.projectionType == KryProjectionType::Parallel ? m_camera.focus : iDistance;
    const double halfHeight = scale * std::tan(m_camera.angle * KryDegreeToRadian);
    const double halfWidth = halfHeight * iViewport.Aspect();

    const KryMathVector direction = GetProjectionDirection();
    const double ahead = direction.Dot(m_camera.sight);
    // The projection direction is stretched until it reaches the window's plane, and its end is
    // the picture's centre. Along the sight that gives x and y of 0. A direction square to the
    // sight never reaches the plane, so the centre stays on the sight.
    const KryMathVector toCenter = ahead != 0.0 ? direction * (scale / ahead) : KryMathVector();
    const double x = toCenter.Dot(GetRightDirection());
    const double y = toCenter.Dot(m_camera.up);
    return {x - halfWidth, x + halfWidth, y - halfHeight, y + halfHeight, iDistance, iDistance};
}

VisFrustum Kry3DViewpoint::ComputeFrustum(const VisViewport& iViewport, const Kry3DBoundingSphere& iScene) const {
    const KryNearFar planes = ComputeNearFar(iScene);
    VisFrustum frustum = WindowAt(planes.nearDistance, iViewport);
    // Only the far distance is replaced; the sides remain those at the near plane.
    frustum.farDistance = planes.farDistance;
    return frustum;
}

Kry3DViewpoint::PixelRay Kry3DViewpoint::ComputeModelFromPixel(const KryMathPoint2D& iPixel,
                                                               const VisViewport& iViewport) const {
    const VisFrustum window = WindowAt(m_camera.focus, iViewport);
    // A window without extent is treated as if its middle had been picked, which avoids dividing
    // by zero.
    const double across = iViewport.width > 0.0F ? iPixel.x / iViewport.width : 0.5;
    const double down = iViewport.height > 0.0F ? iPixel.y / iViewport.height : 0.5;
    // The vertical blend starts at the top because pixel rows count downwards.
    const KryMathVector offset = GetRightDirection() * std::lerp(window.left, window.right, across) +
                                 m_camera.up * std::lerp(window.top, window.bottom, down);
    const bool isParallel = m_camera.projectionType == KryProjectionType::Parallel;
    // In parallel projection both ends carry the same offset, so the ray runs along the sight.
    return {isParallel ? m_camera.eye + offset : m_camera.eye, GetTargetPosition() + offset};
}

void Kry3DViewpoint::SetStereoViewpoint(QoUnknownPtr<Kry3DViewpoint> iLeft, QoUnknownPtr<Kry3DViewpoint> iRight) {
    m_left = std::move(iLeft);
    m_right = std::move(iRight);
}

// The values are copied once; later changes of the master do not reach the eye by themselves.
void Kry3DViewpoint::InitializeSlaveStereoViewpoint(const Kry3DViewpoint& iMaster) {
    m_camera = iMaster.m_camera;
    m_clipping = iMaster.m_clipping;
}
