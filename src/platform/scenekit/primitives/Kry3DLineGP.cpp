/*
 * Turns a list of points into a mesh of connected segments without normals; an arc is first
 * sampled into such points and then takes the same path.
 */
#include "platform/scenekit/primitives/Kry3DLineGP.h"

namespace {

constexpr int kArcSegmentCount = 64;

KryMesh LineMesh(const std::vector<KryMathPoint>& iPoints) {
    KryMesh mesh;
    for (const KryMathPoint& point : iPoints)
        mesh.vertices.emplace_back(point);
    // Starting at 1 means that an empty list or a single point gives no segment; three points give
    // {0, 1} and {1, 2}.
    for (KryMesh::Index end = 1; end < iPoints.size(); ++end)
        mesh.segments.push_back({end - 1, end});
    return mesh;
}

} // namespace

Kry3DLineGP::Kry3DLineGP(const std::vector<KryMathPoint>& iPoints) : KryGraphicPrimitive(LineMesh(iPoints)) {}

QoUnknownPtr<Kry3DLineGP> Kry3DLineGP::Create(const std::vector<KryMathPoint>& iPoints) {
    return qoAdopt(new Kry3DLineGP(iPoints));
}

QoUnknownPtr<Kry3DArcCircleGP> Kry3DArcCircleGP::Create(const KryMathPoint& iCenter, const KryMathVector& iNormal,
                                                        double iRadius, const KryMathVector& iZeroDirection,
                                                        double iStartAngle, double iEndAngle) {
    const KryMathVector first = iZeroDirection.Across(iNormal).Normalized() * iRadius;
    // With first at right angles to the normal, this is as long as the radius and is where an
    // angle of pi/2 lands.
    const KryMathVector second = iNormal.Normalized().Cross(first);
    std::vector<KryMathPoint> points;
    // Both ends are included, so 65 points make the 64 segments, and index 32 lies at the middle
    // angle.
    for (int index = 0; index <= kArcSegmentCount; ++index) {
        const double angle = std::lerp(iStartAngle, iEndAngle, static_cast<double>(index) / kArcSegmentCount);
        points.push_back(iCenter + first * std::cos(angle) + second * std::sin(angle));
    }
    return qoAdopt(new Kry3DArcCircleGP(points));
}
