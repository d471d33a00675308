/*
 * Represents a box as a corner and three edge vectors, and measures, stretches and merges it in
 * its own frame. Directions() supplies a unit vector for each edge, even one without length, and
 * LocalFrame() builds on it to turn world points into lengths along the edges. Contains(),
 * Distance() and GrowToHold() work on those lengths, and Union() grows the box one corner at a
 * time through SetLocalBounds().
 */
#include "widgets/manipulators/QoNRBox.h"

#include "platform/mathcore/KryTolerance.h"
#include "widgets/manipulators/QoTransformationHelpers.h"

#include <algorithm>

namespace {

// The allowed gap grows with the size of iValue. Without the absolute term, 0 would not match 0,
// because the comparison is strict.
bool Matches(double iValue, double iOther) {
    constexpr KryTolerance kTolerance = KryGetDefaultTolerance();
    return std::abs(iValue - iOther) <
           (std::abs(iValue) + kTolerance.EpsilonForAbsoluteTest()) * kTolerance.EpsilonForRelativeTest();
}

bool Matches(const KryMathVector& iVector, const KryMathVector& iOther) {
    return Matches(iVector.x, iOther.x) && Matches(iVector.y, iOther.y) && Matches(iVector.z, iOther.z);
}

/// The unit vector that completes two others, either of which may be zero, to a right-handed frame. Where they leave a
/// choice, it is the one nearest to `iPreferred`.
KryMathVector CompletingDirection(const KryMathVector& iNext, const KryMathVector& iLast,
                                  const KryMathVector& iPreferred) {
    // Two independent directions leave one right-handed answer: Y and Z give Y × Z = X.
    if (!iNext.IsParallel(iLast))
        return iNext.Cross(iLast).Normalized();
    const KryMathVector& known = iNext == KryMathVector() ? iLast : iNext;
    if (known == KryMathVector())
        return iPreferred;
    // When iPreferred is parallel to the known direction, no perpendicular is nearer to it than
    // another, so any will do.
    return iPreferred.IsParallel(known) ? known.AnyPerpendicular() : iPreferred.Across(known).Normalized();
}

} // namespace

QoNRBox::QoNRBox(const KryMathPoint& iOrigin, const KryMathVector& iU, const KryMathVector& iV, const KryMathVector& iW)
    : m_origin(iOrigin), m_edges{iU, iV, iW} {}

// The centre is turned into the lowest corner: centre (1, 1, 1) with half edge 0.5 gives origin
// (0.5, 0.5, 0.5) and edges of length 1.
QoNRBox::QoNRBox(const KryMathPoint& iCenter, double iHalfEdge)
    : QoNRBox(iCenter - KryMathVector(iHalfEdge, iHalfEdge, iHalfEdge), kAxisX * (2.0 * iHalfEdge),
              kAxisY * (2.0 * iHalfEdge), kAxisZ * (2.0 * iHalfEdge)) {}

// Compares origin and edges one by one, not the space filled: the same cuboid described from
// another corner is unequal.
bool QoNRBox::operator==(const QoNRBox& iOther) const {
    return Matches(m_origin.AsVector(), iOther.m_origin.AsVector()) && Matches(U(), iOther.U()) &&
           Matches(V(), iOther.V()) && Matches(W(), iOther.W());
}

HRESULT QoNRBox::GetOriginAndVectors(KryMathPoint& oOrigin, KryMathVector& oU, KryMathVector& oV,
                                     KryMathVector& oW) const {
    oOrigin = m_origin;
    oU = U();
    oV = V();
    oW = W();
    return S_OK;
}

HRESULT QoNRBox::Corners(KryListValKryMathPoint& oCorners) const {
    for (const KryMathPoint& corner : {m_origin, m_origin + W()}) {
        oCorners.Append(corner);
        oCorners.Append(corner + U());
        oCorners.Append(corner + U() + V());
        oCorners.Append(corner + V());
    }
    return S_OK;
}

HRESULT QoNRBox::Transform(const KryMathTransformation& iTransformation) {
    m_origin = iTransformation * m_origin;
    for (KryMathVector& edge : m_edges)
        edge = iTransformation * edge;
    return S_OK;
}

int QoNRBox::Contains(const KryMathPoint& iPoint) const {
    const KryMathPoint local = LocalFrame() * iPoint;
    const KryMathVector lengths = Lengths();
    // Both ends count as inside, without tolerance, so a flat box contains only points whose local
    // coordinate across it is exactly 0.
    const auto spans = [&](int iAxis) { return local[iAxis] >= 0.0 && local[iAxis] <= lengths[iAxis]; };
    return spans(0) && spans(1) && spans(2) ? 1 : 0;
}

double QoNRBox::Distance(const KryMathPoint& iPoint) const {
    const KryMathPoint local = LocalFrame() * iPoint;
    const KryMathVector lengths = Lengths();
    KryMathVector excess;
    // Each axis contributes how far the point lies beyond the nearer end, or 0 between the ends.
    // With lengths (2, 2, 2), local point (5, -4, 1) gives (3, 4, 0) and distance 5. The norm is a
    // true distance only if the edges are at right angles.
    for (int axis = 0; axis < kEdgeCount; ++axis)
        excess[axis] = std::max({local[axis] - lengths[axis], -local[axis], 0.0});
    return excess.Norm();
}

HRESULT QoNRBox::Scale(double iFactorU, double iFactorV, double iFactorW) {
    const KryMathVector factors(iFactorU, iFactorV, iFactorW);
    for (int axis = 0; axis < kEdgeCount; ++axis) {
        // The origin moves back by half the growth, which needs the edge's old length, so this
        // comes before the edge is scaled. An edge from 0 to 2 with factor 3 then runs from -2 to
        // 4, still centred on 1.
        m_origin -= m_edges[axis] * ((factors[axis] - 1.0) / 2.0);
        m_edges[axis] *= factors[axis];
    }
    return S_OK;
}

HRESULT QoNRBox::SetLocalBounds(double iMinX, double iMinY, double iMinZ, double iMaxX, double iMaxY, double iMaxZ) {
    const KryMathPoint lower(iMinX, iMinY, iMinZ);
    const KryMathPoint upper(iMaxX, iMaxY, iMaxZ);
    // Lengths and directions are read before the loop, because it changes the origin and edges
    // that they derive from. Bounds 1 to 3 on an edge of length 4 move the origin by 1 along it
    // and leave length 2. A lower bound above the upper one would reverse the edge.
    const KryMathVector lengths = Lengths();
    const Edges directions = Directions();
    for (int axis = 0; axis < kEdgeCount; ++axis) {
        // An edge that keeps its bounds is not recomputed, so that rounding cannot wear it down.
        if (lower[axis] == 0.0 && upper[axis] == lengths[axis])
            continue;
        m_origin += directions[axis] * lower[axis];
        m_edges[axis] = directions[axis] * (upper[axis] - lower[axis]);
    }
    return S_OK;
}

HRESULT QoNRBox::Union(const QoNRBox& iOther) {
    if (std::ranges::any_of(m_edges, [](const KryMathVector& iEdge) { return iEdge.Norm() == 0.0; })) {
        *this = iOther;
        return S_OK;
    }
    // Leaving early keeps repeated unions with an equal box from growing this one through rounding
    // in the local coordinates.
    if (*this == iOther)
        return S_OK;

    KryListValKryMathPoint corners;
    iOther.Corners(corners);
    for (const KryMathPoint& corner : corners)
        GrowToHold(corner);
    return S_OK;
}

KryMathTransformation QoNRBox::LocalFrame() const {
    const auto [first, second, third] = Directions();
    return qoAxisToAxisTransformation({m_origin, first, second, third}, KryMathAxis());
}

QoNRBox::Edges QoNRBox::Directions() const {
    constexpr Edges kAxes{kAxisX, kAxisY, kAxisZ};
    Edges directions{U().Normalized(), V().Normalized(), W().Normalized()};
    // Gaps are filled in order, and a later one uses those filled before it. With only W = (0, 0,
    // 1) known, U first becomes X, its preferred axis, and V then becomes Z × X = Y.
    for (int axis = 0; axis < kEdgeCount; ++axis) {
        if (directions[axis] == KryMathVector()) {
            directions[axis] = CompletingDirection(directions[(axis + 1) % kEdgeCount],
                                                   directions[(axis + 2) % kEdgeCount], kAxes[axis]);
        }
    }
    return directions;
}

void QoNRBox::GrowToHold(const KryMathPoint& iPoint) {
    // The frame is computed anew for each point, since growing may have moved the origin. With
    // length 2, local x = -1 gives bounds -1 to 2, so the edge grows to 3; x = 1 leaves it alone.
    const KryMathPoint local = LocalFrame() * iPoint;
    const KryMathVector lengths = Lengths();
    SetLocalBounds(std::min(local.x, 0.0), std::min(local.y, 0.0), std::min(local.z, 0.0), std::max(local.x, lengths.x),
                   std::max(local.y, lengths.y), std::max(local.z, lengths.z));
}
