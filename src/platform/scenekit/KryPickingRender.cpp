/*
 * Casts a ray by way of the drawing traversal: Enters() prunes reps by their extent,
 * DrawPrimitive() moves the ray into the local frame, and NearestHit() tests the triangles there.
 * The direction is normalised once at the start, so t is a distance in the world throughout and
 * hits from different frames can be compared.
 */
#include "platform/scenekit/KryPickingRender.h"

#include "platform/scenekit/Kry3DRep.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

#include <algorithm>

namespace {

/// Triangles overlap by this fraction of their size, so that no ray slips through an edge that two of them share.
constexpr double kEdgeOverlap = 1e-9;

/// The t at which origin + t * direction lies in the triangle.
std::optional<double> Intersect(const KryMathPoint& iOrigin, const KryMathVector& iDirection,
                                const KryMathPoint& iCorner, const KryMathVector& iFirstEdge,
                                const KryMathVector& iSecondEdge) {
    // Solves origin + t * direction = corner + a * first edge + b * second edge. With the corner
    // at (0, 0, 0), edges of length 1 along x and y, origin (0.25, 0.25, 5) and direction (0, 0,
    // -1), approach is 1, a and b are 0.25, and t is 5.
    const KryMathVector normal = iFirstEdge.Cross(iSecondEdge);
    const double approach = -iDirection.Dot(normal);
    // Zero means a ray parallel to the triangle or a triangle without area. Either sign is
    // accepted otherwise, so both sides can be hit.
    if (approach == 0.0)
        return std::nullopt;

    const KryMathVector fromCorner = iOrigin - iCorner;
    const KryMathVector sweep = fromCorner.Cross(iDirection);
    const double alongFirst = iSecondEdge.Dot(sweep) / approach;
    const double alongSecond = -iFirstEdge.Dot(sweep) / approach;
    if (alongFirst >= -kEdgeOverlap && alongSecond >= -kEdgeOverlap && alongFirst + alongSecond <= 1.0 + kEdgeOverlap)
        return fromCorner.Dot(normal) / approach;
    return std::nullopt;
}

} // namespace

void KryPickingRender::Pick(const Kry3DRep& iRoot, const KryPickRay& iRay, KryPickPathList& ioPaths) {
    KryPickingRender render(iRay);
    render.Traverse(iRoot);

    // Stable, so leaves at equal distance stay in traversal order. Paths that ioPaths already
    // holds stay ahead and are not sorted in with these.
    std::ranges::stable_sort(render.m_paths, {}, &KryPickPath::GetDistance);
    for (KryPickPath& path : render.m_paths)
        ioPaths.Append(std::move(path));
}

KryPickingRender::KryPickingRender(const KryPickRay& iRay) : m_ray(iRay) {
    m_ray.direction.Normalize();
}

bool KryPickingRender::Enters(const KryRep& iRep) {
    // Cleared before any test, so that the next rep to be hit starts a path of its own instead of
    // replacing the last one.
    m_currentRepWasHit = false;
    if (!iRep.IsShown() || !iRep.IsPickable())
        return false;
    const KryBoundingBox extent = static_cast<const Kry3DRep&>(iRep).GetExtent().Transformed(WorldFromLocal());
    return extent.IsCrossedBy(m_ray.origin, m_ray.direction, m_ray.nearest, m_ray.farthest);
}

void KryPickingRender::DrawPrimitive(const KryGraphicPrimitive& iPrimitive, const KryGraphicAttributeSet& iAttributes) {
    KryMathTransformation localFromWorld;
    if (iAttributes.Has(KryGraphicAttributeSet::kNoPick) || FAILED(WorldFromLocal().ComputeInverse(localFromWorld)))
        return;

    // The local direction is not normalised again, so that its parameter remains the distance in the world.
    const KryMathPoint origin = localFromWorld * m_ray.origin;
    // Under a scale of 2 this vector is 0.5 long, so a hit 3 local units away has t = 6, its
    // distance in the world.
    const KryMathVector direction = localFromWorld * m_ray.direction;
    if (!iPrimitive.GetExtent().IsCrossedBy(origin, direction, m_ray.nearest, m_ray.farthest))
        return;

    const std::optional<KryPickPath::Hit> hit = NearestHit(iPrimitive.GetMesh(), origin, direction);
    if (!hit)
        return;
    if (!m_currentRepWasHit)
        m_paths.emplace_back(Path(), *hit);
    else if (hit->distance < m_paths.back().GetDistance())
        m_paths.back() = KryPickPath(Path(), *hit);
    m_currentRepWasHit = true;
}

std::optional<KryPickPath::Hit> KryPickingRender::NearestHit(const KryMesh& iMesh, const KryMathPoint& iLocalOrigin,
                                                             const KryMathVector& iLocalDirection) const {
    std::optional<KryPickPath::Hit> hit;
    double farthest = m_ray.farthest;
    for (const KryMesh::Triangle& triangle : iMesh.triangles) {
        const KryMathPoint corner = iMesh.vertices[triangle[0]];
        const KryMathVector firstEdge = KryMathPoint(iMesh.vertices[triangle[1]]) - corner;
        const KryMathVector secondEdge = KryMathPoint(iMesh.vertices[triangle[2]]) - corner;
        const std::optional<double> distance = Intersect(iLocalOrigin, iLocalDirection, corner, firstEdge, secondEdge);
        if (!distance || *distance < m_ray.nearest || *distance > farthest)
            continue;

        KryMathVector normal = firstEdge.Cross(secondEdge).Normalized();
        // The order of the corners gives the normal up to its sign; the mesh's normal at the first
        // corner, if there is one, settles the sign.
        if (!iMesh.normals.empty() && normal.Dot(iMesh.normals[triangle[0]]) < 0.0)
            normal = -normal;
        // Later triangles have to be at least as near; at equal distance the later one wins.
        farthest = *distance;
        hit = {WorldFromLocal(), iLocalOrigin + iLocalDirection * farthest, normal, farthest};
    }
    return hit;
}
