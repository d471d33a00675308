#pragma once

#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

/// A surface of triangles.
class Kry3DFaceGP : public KryGraphicPrimitive {
    KRY_DECLARE_CLASS(Kry3DFaceGP, KryGraphicPrimitive)

public:
    /// Null for a mesh that is not consistent.
    static QoUnknownPtr<Kry3DFaceGP> Create(KryMesh iMesh);

protected:
    explicit Kry3DFaceGP(KryMesh iMesh) : KryGraphicPrimitive(std::move(iMesh)) {}
};

/// A flat surface: one strip or one fan over its vertices, in their order, with one normal.
class Kry3DPlanarFaceGP final : public Kry3DFaceGP {
    KRY_DECLARE_CLASS(Kry3DPlanarFaceGP, Kry3DFaceGP)

public:
    enum class Topology { Strip, Fan };

    /// @param iTextureCoordinates none, or one for each vertex; any other number gives null
    static QoUnknownPtr<Kry3DPlanarFaceGP> Create(Topology iTopology, const std::vector<KryMathPoint>& iVertices,
                                                  const KryMathVector& iNormal,
                                                  std::vector<KryTextureCoordinate> iTextureCoordinates = {});

    /// The strip corner, corner + first, corner + second, corner + first + second, facing along first x second.
    /// An image lies on it with its width along the first edge.
    static QoUnknownPtr<Kry3DPlanarFaceGP>
    CreateParallelogram(const KryMathPoint& iCorner, const KryMathVector& iFirstEdge, const KryMathVector& iSecondEdge);

private:
    explicit Kry3DPlanarFaceGP(KryMesh iMesh) : Kry3DFaceGP(std::move(iMesh)) {}
};
