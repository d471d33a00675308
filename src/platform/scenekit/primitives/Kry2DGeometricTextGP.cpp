/*
 * Lays out one line of text as an axis-aligned box worked out from its character count and height,
 * and passes the box to the base class as four loose vertices.
 */
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"

namespace {

KryMesh CornerMesh(const Kry2DGeometricTextGP::Corners& iCorners) {
    KryMesh mesh;
    for (const KryMathPoint2D& corner : iCorners)
        mesh.AddVertex({corner.x, corner.y, 0.0}, kAxisZ);
    return mesh;
}

} // namespace

QoUnknownPtr<Kry2DGeometricTextGP> Kry2DGeometricTextGP::Create(const KryUnicodeString& iText,
                                                                const KryMathPoint2D& iAnchor, double iHeight) {
    const double left = iAnchor.x;
    // Four characters at height 10 are 4 * 0.5 * 10 = 20 wide, so the anchor (0, 0) gives a box
    // from (0, -5) to (20, 5).
    const double right = left + iText.GetLengthInChar() * kCharacterWidthPerHeight * iHeight;
    const double bottom = iAnchor.y - iHeight / 2.0;
    const double top = iAnchor.y + iHeight / 2.0;
    return qoAdopt(new Kry2DGeometricTextGP(iText, {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}));
}

Kry2DGeometricTextGP::Kry2DGeometricTextGP(KryUnicodeString iText, const Corners& iCorners)
    : KryGraphicPrimitive(CornerMesh(iCorners)), m_text(std::move(iText)), m_corners(iCorners) {}
