// A ".wvr" mesh file: null, or a bag whose shapes are finite and can be picked with sound normals.

#include "Harness.h"

#include "platform/scenekit/KryPickingRender.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/scenekit/KryRepOwner.h"

#include <cmath>

namespace {

constexpr double kUnitTolerance = 1e-3;

bool IsFinite(const KryMathPoint& iPoint) {
    return std::isfinite(iPoint.x) && std::isfinite(iPoint.y) && std::isfinite(iPoint.z);
}

/// Every hit along the line from a point outside the bounds through their centre.
void PickThrough(const Kry3DBagRep& iMesh, const KryMathVector& iDirection) {
    const KryBoundingBox box = iMesh.ComputeBoundingBox();
    const KryMathPoint origin = box.GetCenter() - iDirection * (box.GetSize().Norm() + 1.0);
    KryPickPathList paths;
    KryPickingRender::Pick(iMesh, {origin, iDirection}, paths);
    for (int index = 1; index <= paths.GetPathCount(); ++index) {
        const KryPickPath& path = *paths.GetPath(index);
        FUZZ_REQUIRE(IsFinite(path.GetGlobalIntersectionPoint()) && std::isfinite(path.GetDistance()));
        const KryMathVectorf normal = path.GetGlobalNormal();
        FUZZ_REQUIRE(std::abs(std::hypot(normal.x, normal.y, normal.z) - 1.0) < kUnitTolerance);
    }
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    const std::filesystem::path file = WriteScratchFile("mesh.wvr", TextOf(iInput));
    const KryRepOwner<Kry3DBagRep> mesh(KryReadWvr(file.string()));
    if (!mesh.Get())
        return;
    FUZZ_REQUIRE(mesh->GetChildCount() == 1);
    FUZZ_REQUIRE(ShowsOnlyFiniteShapes(*mesh));
    const KryBoundingBox box = mesh->ComputeBoundingBox();
    FUZZ_REQUIRE(!box.IsEmpty() && IsFinite(box.GetMin()) && IsFinite(box.GetMax()));
    for (const KryMathVector& direction : {kAxisX, kAxisY, -kAxisZ})
        PickThrough(*mesh, direction);
}
