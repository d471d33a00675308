/*
 * Builds the nine faces of a panel in one plane of constant z, from strips for the middle and the
 * borders and fans for the corners. Heights above the middle are fractions of half the given
 * height and grow with it, while the borders at the left, right and bottom have fixed widths.
 */
#include "widgets/reps/QoPanelGeometry.h"

#include <array>

namespace {

constexpr double kLeftBorder = 4.0;
constexpr double kRightBorder = 3.0;
constexpr double kBottomBorder = 4.0;
/// @{
/// Fractions of half the panel's height.
constexpr double kMiddleAboveCenter = 1.0 / 4.0;
constexpr double kTopBorderAboveCenter = 1.0 / 1.5;
constexpr double kTopCornerHeight = 1.0 / 1.5;
/// @}

/// Of 0 to 90 degrees, in steps of 15; read backwards they are the sines.
constexpr std::array kCosines{1.0, 0.97, 0.87, 0.71, 0.5, 0.26, 0.0};

QoUnknownPtr<Kry3DPlanarFaceGP> Rectangle(double iLeft, double iRight, double iBottom, double iTop, double iZ) {
    // A strip needs its vertices in zigzag order, lower pair before upper pair; going round the
    // outline would not fill the rectangle.
    return Kry3DPlanarFaceGP::Create(
        Kry3DPlanarFaceGP::Topology::Strip,
        {{iLeft, iBottom, iZ}, {iRight, iBottom, iZ}, {iLeft, iTop, iZ}, {iRight, iTop, iZ}}, kAxisZ);
}

/// A quarter of an ellipse, from the end of its vertical radius to that of its horizontal one. The radii are signed.
QoUnknownPtr<Kry3DPlanarFaceGP> QuarterFan(const KryMathPoint& iCenter, double iRadiusX, double iRadiusY) {
    std::vector<KryMathPoint> vertices{iCenter};
    // Walking the same table from its end gives the sines, so both run out together. The first rim
    // point is (0, iRadiusY) and the last (iRadiusX, 0); the signs of the radii pick the quadrant.
    auto sine = kCosines.rbegin();
    for (const double cosine : kCosines)
        vertices.push_back(iCenter + KryMathVector(iRadiusX * *sine++, iRadiusY * cosine, 0.0));
    return Kry3DPlanarFaceGP::Create(Kry3DPlanarFaceGP::Topology::Fan, vertices, kAxisZ);
}

} // namespace

std::vector<QoUnknownPtr<Kry3DPlanarFaceGP>> qoBuildPanelFaces(const KryMathPointf& iUpperLeft, float iWidth,
                                                               float iHeight) {
    const KryMathPoint corner = iUpperLeft;
    const double halfHeight = iHeight / 2.0;
    const double centerY = corner.y - halfHeight;
    const double left = corner.x;
    const double right = left + iWidth;
    const double bottom = centerY - halfHeight;
    // For a corner at y = 0 and a height of 16 the centre is at -8 and the middle spans -16 to -6.
    const double top = centerY + halfHeight * kMiddleAboveCenter;
    const double z = corner.z;
    return {
        Rectangle(left, right, bottom, top, z),
        Rectangle(left, right, bottom - kBottomBorder, bottom, z),
        Rectangle(left, right, top, centerY + halfHeight * kTopBorderAboveCenter, z),
        Rectangle(left - kLeftBorder, left, bottom, top, z),
        Rectangle(right, right + kRightBorder, bottom, top, z),
        QuarterFan({left, bottom, z}, -kLeftBorder, -kBottomBorder),
        QuarterFan({right, bottom, z}, kRightBorder, -kBottomBorder),
        QuarterFan({left, top, z}, -kLeftBorder, halfHeight * kTopCornerHeight),
        QuarterFan({right, top, z}, kRightBorder, halfHeight * kTopCornerHeight),
    };
}
