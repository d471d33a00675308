/*
 * Builds closed tubes from rings of vertices, one ring for each centre and each with the same
 * number of sides. A cylinder computes its two rings from axis and radius, with a side count
 * chosen from the permitted sag, while a curved pipe takes rings from its caller and checks their
 * number first. Both then go through the Kry3DTubeGP constructor to TubeMesh(), which lays down
 * the ring vertices, joins neighbouring rings and adds the caps last.
 */
#include "platform/scenekit/primitives/Kry3DTubeGP.h"

#include <span>

namespace {

constexpr int kFewestCylinderSides = 8;
constexpr int kMostCylinderSides = 32;

// The cap repeats the ring's vertices, because a vertex holds one normal and those of the wall
// point sideways. The copies are appended, which keeps the rings at the start of the mesh.
void AddCap(KryMesh& ioMesh, std::span<const KryMathPoint> iRing, const KryMathVector& iOutwards) {
    std::vector<KryMesh::Index> fan;
    fan.reserve(iRing.size());
    for (const KryMathPoint& vertex : iRing)
        fan.push_back(ioMesh.AddVertex(vertex, iOutwards.Normalized()));
    ioMesh.AddFan(fan);
}

KryMesh TubeMesh(const std::vector<KryMathPoint>& iCenters, std::span<const KryMathPoint> iRingVertices,
                 KryMesh::Index iSideCount, const KryMathVector& iStartDirection, const KryMathVector& iEndDirection) {
    KryMesh mesh;
    // The integer division finds the centre of a vertex's ring: with 8 sides, vertex 11 belongs to
    // centre 1. The normal points from there to the vertex.
    for (std::size_t index = 0; index < iRingVertices.size(); ++index)
        mesh.AddVertex(iRingVertices[index], (iRingVertices[index] - iCenters[index / iSideCount]).Normalized());

    // Each pass joins a ring to the next, so the last ring starts none: 24 vertices with 8 sides
    // give passes at 0 and 8, and 16 + 8 < 24 fails.
    for (KryMesh::Index ring = 0; ring + iSideCount < iRingVertices.size(); ring += iSideCount) {
        for (KryMesh::Index side = 0; side < iSideCount; ++side) {
            const KryMesh::Index corner = ring + side;
            // The remainder closes the ring: with 8 sides, side 7 has side 0 as its neighbour.
            const KryMesh::Index neighbour = ring + (side + 1) % iSideCount;
            // The wall faces outwards when a ring runs counter-clockwise about the direction
            // towards the next ring, as those of CylinderRings() do.
            mesh.AddStrip({corner, neighbour, corner + iSideCount, neighbour + iSideCount});
        }
    }

    AddCap(mesh, iRingVertices.first(iSideCount), iStartDirection);
    AddCap(mesh, iRingVertices.last(iSideCount), iEndDirection);
    return mesh;
}

std::vector<KryMathPoint> CylinderRings(const KryMathPoint& iBase, const KryMathVector& iAxis, double iRadius,
                                        int iSideCount) {
    const KryMathVector first = iAxis.AnyPerpendicular() * iRadius;
    const KryMathVector second = iAxis.Normalized().Cross(first);
    std::vector<KryMathPoint> vertices;
    // The base ring comes before the top ring, matching the order of the centres that the
    // Kry3DCylinderGP constructor passes along.
    for (const KryMathPoint& center : {iBase, iBase + iAxis}) {
        // The vertex at a full turn is left out, since it would repeat side 0; TubeMesh() wraps
        // round instead.
        for (int side = 0; side < iSideCount; ++side) {
            const double angle = 2.0 * KryPI * side / iSideCount;
            vertices.push_back(center + first * std::cos(angle) + second * std::sin(angle));
        }
    }
    return vertices;
}

// The middle of a facet lies radius * (1 - cos(pi / sides)) inside the circle. For radius 10 and
// sag 0.2 that is about 0.76 with 8 sides and 0.19 with 16, so 16 is the answer. The upper limit
// ends the loop when the sag is 0.
int CylinderSideCount(double iRadius, double iSag) {
    int sideCount = kFewestCylinderSides;
    while (sideCount < kMostCylinderSides && iRadius * (1.0 - std::cos(KryPI / sideCount)) > iSag)
        sideCount *= 2;
    return sideCount;
}

} // namespace

// The base class is initialised before the members, so TubeMesh() still reads the full iCenters,
// and only then is it moved into m_centers.
Kry3DTubeGP::Kry3DTubeGP(std::vector<KryMathPoint> iCenters, const std::vector<KryMathPoint>& iRingVertices,
                         int iSideCount, const KryMathVector& iStartDirection, const KryMathVector& iEndDirection)
    : KryGraphicPrimitive(
          TubeMesh(iCenters, iRingVertices, static_cast<KryMesh::Index>(iSideCount), iStartDirection, iEndDirection)),
      m_centers(std::move(iCenters)), m_sideCount(iSideCount) {}

QoUnknownPtr<Kry3DCylinderGP> Kry3DCylinderGP::Create(const KryMathPoint& iBase, const KryMathVector& iAxis,
                                                      double iRadius, double iSag) {
    return qoAdopt(new Kry3DCylinderGP(iBase, iAxis, iRadius, CylinderSideCount(iRadius, iSag)));
}

Kry3DCylinderGP::Kry3DCylinderGP(const KryMathPoint& iBase, const KryMathVector& iAxis, double iRadius, int iSideCount)
    : Kry3DTubeGP({iBase, iBase + iAxis}, CylinderRings(iBase, iAxis, iRadius, iSideCount), iSideCount, -iAxis, iAxis) {
}

QoUnknownPtr<Kry3DCurvedPipeGP> Kry3DCurvedPipeGP::Create(std::vector<KryMathPoint> iCenters,
                                                          const std::vector<KryMathPoint>& iRingVertices,
                                                          int iSideCount, const KryMathVector& iStartDirection,
                                                          const KryMathVector& iEndDirection) {
    // TubeMesh() divides by the side count and takes a first and a last ring, so it depends on
    // these checks. The count is tested before its cast to unsigned; three centres with 6 sides
    // need exactly 18 vertices.
    if (iCenters.size() < 2 || iSideCount < 3 ||
        iRingVertices.size() != iCenters.size() * static_cast<std::size_t>(iSideCount))
        return {};
    return qoAdopt(
        new Kry3DCurvedPipeGP(std::move(iCenters), iRingVertices, iSideCount, iStartDirection, iEndDirection));
}
