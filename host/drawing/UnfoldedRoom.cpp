#include "drawing/UnfoldedRoom.h"

#include "platform/mathcore/KryMathPlane.h"

#include <algorithm>
#include <cmath>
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

/// The rows and columns of the sheet that a wall can cover, each range clipped to the sheet.
struct PixelRange {
    int firstColumn, lastColumn, firstRow, lastRow;
};

PixelRange Covered(const FlatWall& iFlat, const KryMathPoint& iTopLeft, double iPixelSize, const Picture& iSheet) {
    const auto [low, high] = Bounds(std::span(&iFlat, 1));
    const auto pixel = [&](double iLength) { return static_cast<int>(std::floor(iLength / iPixelSize)); };
    return {std::max(0, pixel(low.x - iTopLeft.x)), std::min(iSheet.Width() - 1, pixel(high.x - iTopLeft.x)),
            std::max(0, pixel(iTopLeft.y - high.y)), std::min(iSheet.Height() - 1, pixel(iTopLeft.y - low.y))};
}

void Paint(const FlatWall& iFlat, const KryMathPoint& iTopLeft, double iPixelSize, Picture& ioSheet) {
    const Picture& picture = *iFlat.wall->picture;
    const KryMathTransformation screenFromSheet = iFlat.sheetFromScreen.Inverse();
    // The sheet lies in the wall's plane, so a step of one pixel moves the same on the wall everywhere: stepping
    // spares a transformation for each of the millions of pixels.
    const KryMathVector columnStep = screenFromSheet.GetMatrix() * KryMathVector(iPixelSize, 0, 0);
    const KryMathVector rowStep = screenFromSheet.GetMatrix() * KryMathVector(0, -iPixelSize, 0);
    const KryMathPoint firstCentre = screenFromSheet * (iTopLeft + KryMathVector(0.5, -0.5, 0) * iPixelSize);
    const double columnsPerMillimetre = picture.Width() / iFlat.wall->width;
    const double rowsPerMillimetre = picture.Height() / iFlat.wall->height;
    const PixelRange range = Covered(iFlat, iTopLeft, iPixelSize, ioSheet);
    for (int y = range.firstRow; y <= range.lastRow; ++y) {
        const KryMathPoint rowStart = firstCentre + rowStep * y;
        for (int x = range.firstColumn; x <= range.lastColumn; ++x) {
            const double column = 0.5 * picture.Width() + (rowStart.x + columnStep.x * x) * columnsPerMillimetre;
            const double row = 0.5 * picture.Height() - (rowStart.y + columnStep.y * x) * rowsPerMillimetre;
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
