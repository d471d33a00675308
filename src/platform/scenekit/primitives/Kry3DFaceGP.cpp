/*
 * Makes surface primitives out of meshes, answering null for an inconsistent mesh before the base
 * constructor can assert on it.
 */
#include "platform/scenekit/primitives/Kry3DFaceGP.h"

QoUnknownPtr<Kry3DFaceGP> Kry3DFaceGP::Create(KryMesh iMesh) {
    if (!iMesh.IsConsistent())
        return {};
    return qoAdopt(new Kry3DFaceGP(std::move(iMesh)));
}

QoUnknownPtr<Kry3DPlanarFaceGP> Kry3DPlanarFaceGP::Create(Topology iTopology,
                                                          const std::vector<KryMathPoint>& iVertices,
                                                          const KryMathVector& iNormal,
                                                          std::vector<KryTextureCoordinate> iTextureCoordinates) {
    KryMesh mesh;
    std::vector<KryMesh::Index> indices;
    indices.reserve(iVertices.size());
    for (const KryMathPoint& vertex : iVertices)
        indices.push_back(mesh.AddVertex(vertex, iNormal));
    if (iTopology == Topology::Strip)
        mesh.AddStrip(indices);
    else
        mesh.AddFan(indices);
    mesh.textureCoordinates = std::move(iTextureCoordinates);

    // AddVertex() gives each vertex its normal and the indices come from it, so the number of
    // texture coordinates decides here: three for four vertices give null, none at all pass.
    if (!mesh.IsConsistent())
        return {};
    return qoAdopt(new Kry3DPlanarFaceGP(std::move(mesh)));
}

QoUnknownPtr<Kry3DPlanarFaceGP> Kry3DPlanarFaceGP::CreateParallelogram(const KryMathPoint& iCorner,
                                                                       const KryMathVector& iFirstEdge,
                                                                       const KryMathVector& iSecondEdge) {
    // The strip order puts the ends of both edges between the opposite corners. With edges X and Y
    // the triangles are (0,0), (1,0), (0,1) and (0,1), (1,0), (1,1), both counter-clockwise about
    // +Z, which is also the normal.
    return Create(Topology::Strip,
                  {iCorner, iCorner + iFirstEdge, iCorner + iSecondEdge, iCorner + iFirstEdge + iSecondEdge},
                  iFirstEdge.Cross(iSecondEdge).Normalized(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}
