#pragma once

#include "platform/scenekit/Kry2DBagRep.h"
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"

/// One line of text on an overlay, in the rep's colour.
class Kry2DAnnotationTextRep final : public Kry2DRep {
    KRY_DECLARE_CLASS(Kry2DAnnotationTextRep, Kry2DRep)

public:
    /// The point of the text that lies at its position.
    enum class Anchor { BottomLeft = 0, MiddleLeft = 2, TopLeft = 6 };

    /// In the units of the 2D viewpoint.
    static constexpr double kDefaultHeight = 0.018;

    /// @param iHeight 0 for the default
    Kry2DAnnotationTextRep(const KryMathPoint2D& iPosition, const KryUnicodeString& iText, Anchor iAnchor,
                           double iHeight = 0.0);

    const KryMathPoint2D& GetPosition() const { return m_position; }
    const KryUnicodeString& GetText() const { return m_text->GetText(); }
    Anchor GetAnchor() const { return m_anchor; }

    void Draw(KryRepRender& ioRender) const override;

private:
    KryMathPoint2D m_position;
    Anchor m_anchor;
    QoUnknownPtr<Kry2DGeometricTextGP> m_text;
};
