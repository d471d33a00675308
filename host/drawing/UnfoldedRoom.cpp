#include "drawing/UnfoldedRoom.h"

#include "platform/mathcore/KryMathPlane.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kLongerSide = 1800;
/// The sheet is filled this many times larger, and shrunk, to smooth it.
constexpr int kOversampling = 2;

/// A wall in the plane of the first, whose frame is the sheet's.
struct FlatWall {
    const Wall* wall;
    KryMathTransformation sheetFromScreen;
};

/// Where a screen comes to lie in the frame of another when it is turned into that one's plane. One that is parallel
/// stays as it is.
KryMathTransformation TurnedFlat(const KryMathTransformation& iHingeFromScreen) {
    const KryMathVector& normal = iHingeFromScreen.GetColumn(2);
    if (normal.IsParallel(kAxisZ))
        return iHingeFromScreen;
    const KryMathVector edge = normal.Cross(kAxisZ);
    const KryMathLine towardsEdge(iHingeFromScreen.GetOrigin(), edge.Cross(normal));
    double distance = 0.0;
    KryMathPlane({}, kAxisZ).Intersect(towardsEdge, distance);
    return KryMathTransformation::Rotation(normal.GetAngleTo(kAxisZ), edge, towardsEdge.EvalPoint(distance)) *
           iHingeFromScreen;
}

std::vector<FlatWall> LayFlat(std::span<const Wall> iWalls) {
    std::vector<FlatWall> flat{{&iWalls.front(), {}}};
    for (const Wall& wall : iWalls.subspan(1)) {
        for (const FlatWall& hinge : flat) {
            const auto hingeFromScreen = TurnedFlat(hinge.wall->roomFromScreen.Inverse() * wall.roomFromScreen);
            if (hingeFromScreen.GetColumn(2).z > 0.0) {
                flat.push_back({&wall, hinge.sheetFromScreen * hingeFromScreen});
                break;
            }
        }
    }
    return flat;
}

/// The lower left and the upper right corner of all walls.
std::pair<KryMathPoint, KryMathPoint> Bounds(std::span<const FlatWall> iWalls) {
    constexpr double kFar = std::numeric_limits<double>::max();
    KryMathPoint low(kFar, kFar, 0.0);
    KryMathPoint high(-kFar, -kFar, 0.0);
    for (const auto& [wall, sheetFromScreen] : iWalls) {
        for (const auto& [x, y] : {std::pair(-0.5, -0.5), {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}) {
            const KryMathPoint corner = sheetFromScreen * KryMathPoint(x * wall->width, y * wall->height, 0.0);
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y), 0.0};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y), 0.0};
        }
    }
    return {low, high};
}

void Paint(const FlatWall& iFlat, const KryMathPoint& iTopLeft, double iPixelSize, Picture& ioSheet) {
    const Picture& picture = *iFlat.wall->picture;
    const KryMathTransformation screenFromSheet = iFlat.sheetFromScreen.Inverse();
    for (int y = 0; y < ioSheet.Height(); ++y) {
        for (int x = 0; x < ioSheet.Width(); ++x) {
            const KryMathPoint point = screenFromSheet * (iTopLeft + KryMathVector(x + 0.5, -y - 0.5, 0) * iPixelSize);
            const double column = (0.5 + point.x / iFlat.wall->width) * picture.Width();
            const double row = (0.5 - point.y / iFlat.wall->height) * picture.Height();
            if (column >= 0.0 && column < picture.Width() && row >= 0.0 && row < picture.Height())
                ioSheet.At(x, y) = picture.At(static_cast<int>(column), static_cast<int>(row));
        }
    }
}

} // namespace

Picture Unfold(std::span<const Wall> iWalls) {
    const std::vector<FlatWall> flat = LayFlat(iWalls);
    const auto [low, high] = Bounds(flat);
    const KryMathVector size = high - low;
    const double pixelSize = std::max(size.x, size.y) / kLongerSide;
    const auto pixelsFor = [&](double iLength) {
        return std::clamp(static_cast<int>(std::lround(iLength / pixelSize)), 1, kLongerSide);
    };

    Picture sheet(pixelsFor(size.x) * kOversampling, pixelsFor(size.y) * kOversampling);
    for (const FlatWall& wall : flat)
        Paint(wall, {low.x, high.y, 0.0}, pixelSize / kOversampling, sheet);
    return sheet.Resized(pixelsFor(size.x), pixelsFor(size.y));
}
