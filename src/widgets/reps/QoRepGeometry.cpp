/*
 * Computes the faces of boxes, spheres and image rectangles. A sphere takes two passes that share
 * one numbering: AddSphereVertices() writes iSubdivisions + 1 vertices for each meridian, and
 * AddSphereStrips() derives its indices from that layout without looking at the mesh, so the two
 * must change together. Boxes and rectangles follow directly from their edge vectors.
 */
#include "widgets/reps/QoRepGeometry.h"

#include "platform/mathcore/KryMathConstants.h"
#include "platform/mathcore/KryMathPlane.h"

namespace {

/// Meridian after meridian, each from the pole on +Y to the other.
void AddSphereVertices(KryMesh& ioMesh, const KryMathPoint& iCenter, double iRadius, int iSubdivisions,
                       QoSpherePart iPart) {
    const double sweep = iPart == QoSpherePart::Whole ? 2.0 * KryPI : KryPI;
    const double start = iPart == QoSpherePart::SecondHalf ? KryPI : 0.0;
    // Both ends are included, so a whole sphere stores its first meridian again as its last, and
    // the strips need no wrap-around. Four subdivisions give 5 meridians of 5 vertices, 25 in all,
    // with each pole repeated on every meridian.
    for (int meridian = 0; meridian <= iSubdivisions; ++meridian) {
        const double longitude = start + sweep * meridian / iSubdivisions;
        for (int parallel = 0; parallel <= iSubdivisions; ++parallel) {
            const double fromPole = KryPI * parallel / iSubdivisions;
            const KryMathVector normal(std::sin(fromPole) * std::cos(longitude), std::cos(fromPole),
                                       std::sin(fromPole) * std::sin(longitude));
            ioMesh.AddVertex(iCenter + normal * iRadius, normal);
        }
    }
}

/// One strip from pole to pole between each two meridians.
void AddSphereStrips(KryMesh& ioMesh, KryMesh::Index iSubdivisions) {
    const KryMesh::Index verticesPerMeridian = iSubdivisions + 1;
    std::vector<KryMesh::Index> strip;
    for (KryMesh::Index meridian = 0; meridian < iSubdivisions; ++meridian) {
        const KryMesh::Index pole = meridian * verticesPerMeridian;
        strip.assign({pole});
        // With 3 subdivisions a meridian has 4 vertices, and the first strip is 0, 5, 1, 6, 2, 3.
        // Naming the next meridian's vertex before this one's makes the triangles run
        // counterclockwise as seen from outside; swapping the two would turn the sphere inside
        // out.
        for (KryMesh::Index parallel = 1; parallel < iSubdivisions; ++parallel)
            strip.insert(strip.end(), {pole + verticesPerMeridian + parallel, pole + parallel});
        strip.push_back(pole + iSubdivisions);
        ioMesh.AddStrip(strip);
    }
}

} // namespace

std::vector<QoUnknownPtr<Kry3DPlanarFaceGP>> qoBuildBoxFaces(const KryMathPointf& iOrigin, const KryMathVectorf& iU,
                                                             const KryMathVectorf& iV, const KryMathVectorf& iW) {
    const KryMathPoint origin = iOrigin;
    const KryMathVector u = iU;
    const KryMathVector v = iV;
    const KryMathVector w = iW;
    const KryMathPoint opposite = origin + u + v + w;
    const auto face = &Kry3DPlanarFaceGP::CreateParallelogram;
    // In each pair the first edge crossed with the second points out of the box: for right-handed
    // unit edges w × v is -u, and at the opposite corner -v × -w is +u.
    return {face(origin, w, v),     face(origin, u, w),     face(origin, v, u),
            face(opposite, -v, -w), face(opposite, -w, -u), face(opposite, -u, -v)};
}

QoUnknownPtr<Kry3DFaceGP> qoBuildSphereGeometry(const KryMathPoint& iCenter, float iRadius, int iSubdivisions,
                                                QoSpherePart iPart) {
    // This also guards the divisions by iSubdivisions in the vertex pass.
    if (iSubdivisions < 1)
        return {};
    KryMesh mesh;
    AddSphereVertices(mesh, iCenter, iRadius, iSubdivisions, iPart);
    AddSphereStrips(mesh, static_cast<KryMesh::Index>(iSubdivisions));
    return Kry3DFaceGP::Create(std::move(mesh));
}

QoUnknownPtr<Kry3DFaceGP> qoBuildTexturedQuad(const KryMathPlane& iPlane, double iWidth, double iHeight,
                                              bool iCentered) {
    const KryMathVector across = iPlane.GetFirstDirection() * iWidth;
    const KryMathVector up = iPlane.GetSecondDirection() * iHeight;
    // A centred rectangle of 4 by 2 starts 2 back along the first direction and 1 back along the
    // second.
    const KryMathPoint corner = iCentered ? iPlane.GetOrigin() - (across + up) / 2.0 : iPlane.GetOrigin();
    // The image coordinates follow the order of the corners, and both must keep the zigzag of a
    // strip.
    return Kry3DPlanarFaceGP::Create(Kry3DPlanarFaceGP::Topology::Strip,
                                     {corner, corner + across, corner + up, corner + across + up}, iPlane.GetNormal(),
                                     {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}
