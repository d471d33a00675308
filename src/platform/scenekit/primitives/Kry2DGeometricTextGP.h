#pragma once

#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"
#include "platform/syskit/KryUnicodeString.h"

/// One line of text in the plane z = 0, running along +X. All characters are equally wide, so that a layout is the
/// same whatever lettering a renderer fills it with. Its mesh holds the corners of its box, and nothing to pick.
class Kry2DGeometricTextGP final : public KryGraphicPrimitive {
    KRY_DECLARE_CLASS(Kry2DGeometricTextGP, KryGraphicPrimitive)

public:
    /// Lower left, lower right, upper right, upper left.
    using Corners = std::array<KryMathPoint2D, 4>;

    static constexpr double kCharacterWidthPerHeight = 0.5;

    /// @param iAnchor the middle of the text's left edge
    static QoUnknownPtr<Kry2DGeometricTextGP> Create(const KryUnicodeString& iText, const KryMathPoint2D& iAnchor,
                                                     double iHeight);

    const KryUnicodeString& GetText() const { return m_text; }
    const Corners& GetBoundingBox() const { return m_corners; }
    double GetWidth() const { return m_corners[1].x - m_corners[0].x; }
    double GetHeight() const { return m_corners[3].y - m_corners[0].y; }

private:
    Kry2DGeometricTextGP(KryUnicodeString iText, const Corners& iCorners);

    KryUnicodeString m_text;
    Corners m_corners;
};
