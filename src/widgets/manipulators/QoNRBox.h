#pragma once

#include "core/Export.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryList.h"

#include <array>

using KryListValKryMathPoint = KryListVal<KryMathPoint>;

/// The value in which widgets measure space: a corner and three edges, along the width, the height and the depth.
///
/// Local coordinates are lengths along the edges, counted from that corner.
class PELORN_EXPORT QoNRBox final : public KryBaseUnknown {
public:
    /// The empty box: the point (0, 0, 0).
    QoNRBox() = default;
    QoNRBox(const KryMathPoint& iOrigin, const KryMathVector& iU, const KryMathVector& iV, const KryMathVector& iW);
    /// A cube along the axes.
    QoNRBox(const KryMathPoint& iCenter, double iHalfEdge);

    /// Within the default tolerance.
    bool operator==(const QoNRBox& iOther) const;

    HRESULT GetOriginAndVectors(KryMathPoint& oOrigin, KryMathVector& oU, KryMathVector& oV, KryMathVector& oW) const;
    const KryMathPoint& Origin() const { return m_origin; }
    const KryMathVector& U() const { return m_edges[0]; }
    const KryMathVector& V() const { return m_edges[1]; }
    const KryMathVector& W() const { return m_edges[2]; }
    /// The lengths of the three edges.
    KryMathVector Lengths() const { return {U().Norm(), V().Norm(), W().Norm()}; }
    KryMathVector Diagonal() const { return U() + V() + W(); }

    KryMathPoint Center() const { return m_origin + Diagonal() / 2.0; }
    /// Appends the corners of the face (U, V) at the origin, going round it, then those of the opposite face.
    HRESULT Corners(KryListValKryMathPoint& oCorners) const;

    HRESULT Transform(const KryMathTransformation& iTransformation);

    /// 1 inside the box or on its surface, else 0.
    int Contains(const KryMathPoint& iPoint) const;
    /// 0 inside the box.
    double Distance(const KryMathPoint& iPoint) const;

    /// Stretches each edge by its factor, about the centre.
    HRESULT Scale(double iFactorU, double iFactorV, double iFactorW);
    /// Makes the box span these local coordinates.
    HRESULT SetLocalBounds(double iMinX, double iMinY, double iMinZ, double iMaxX, double iMaxY, double iMaxZ);
    /// Grows along its own edges until it holds the other box, even an empty one. A box without volume becomes a copy
    /// of the other instead.
    HRESULT Union(const QoNRBox& iOther);

    /// Gives a point's local coordinates.
    KryMathTransformation LocalFrame() const;

private:
    static constexpr int kEdgeCount = 3;
    using Edges = std::array<KryMathVector, kEdgeCount>;

    /// Unit vectors. An edge without length gets one at right angles to the others.
    Edges Directions() const;
    void GrowToHold(const KryMathPoint& iPoint);

    KryMathPoint m_origin;
    Edges m_edges;
};
