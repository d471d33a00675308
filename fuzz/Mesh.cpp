// A ".wvr" mesh file: null, or a bag whose shapes are finite and can be picked with sound normals. A refused file is
// handed once to whoever tells the user, naming the file, and is then no failed check; with no one to tell, it is
// reported once, naming the file, in words that show any control byte of the input escaped. An accepted one is
// neither.

#include "Harness.h"

#include "platform/objkit/Check.h"
#include "platform/scenekit/KryPickingRender.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/scenekit/KryRepOwner.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

/// What the reader has said of the current input.
struct Refusals {
    std::vector<std::string> reports;
    std::vector<std::string> paths;
};

Refusals gRefusals;

void NoteRefusal(const KryUnicodeString& iPath, int, const KryUnicodeString&) {
    gRefusals.paths.push_back(iPath.Utf8());
}

/// Null when the file is refused; what was said of it is then in gRefusals.
/// @param iHandler who learns of a refusal, or null for the failed check alone
Kry3DBagRep* ReadNoting(const KryUnicodeString& iPath, KryWvrRefusalHandler iHandler) {
    gRefusals = {};
    const KryWvrRefusalHandler previousHandler = KrySetWvrRefusalHandler(iHandler);
    const KryCheck::Handler previous =
        KryCheck::SetHandler([](const KryFailedCheck& iCheck) { gRefusals.reports.emplace_back(iCheck.text); });
    Kry3DBagRep* const mesh = KryReadWvr(iPath);
    KryCheck::SetHandler(previous);
    KrySetWvrRefusalHandler(previousHandler);
    return mesh;
}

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
    const KryRepOwner<Kry3DBagRep> mesh(ReadNoting(file.string(), NoteRefusal));
    if (!mesh.Get()) {
        FUZZ_REQUIRE(gRefusals.reports.empty() && gRefusals.paths == std::vector{file.string()});
        const KryRepOwner<Kry3DBagRep> again(ReadNoting(file.string(), nullptr));
        FUZZ_REQUIRE(!again.Get() && gRefusals.reports.size() == 1 && gRefusals.paths.empty());
        const std::string& report = gRefusals.reports.front();
        FUZZ_REQUIRE(report.starts_with("Mesh not read: " + file.string() + ": ") && IsSafeToPrint(report));
        return;
    }
    FUZZ_REQUIRE(gRefusals.reports.empty() && gRefusals.paths.empty());
    FUZZ_REQUIRE(mesh->GetChildCount() == 1);
    FUZZ_REQUIRE(ShowsOnlyFiniteShapes(*mesh));
    const KryBoundingBox box = mesh->ComputeBoundingBox();
    FUZZ_REQUIRE(!box.IsEmpty() && IsFinite(box.GetMin()) && IsFinite(box.GetMax()));
    for (const KryMathVector& direction : {kAxisX, kAxisY, -kAxisZ})
        PickThrough(*mesh, direction);
}
