/*
 * Turns the anchored position into the left middle of the line, from which the text primitive is
 * made, and draws that with the rep's attributes.
 */
#include "platform/scenekit/Kry2DAnnotationTextRep.h"

Kry2DAnnotationTextRep::Kry2DAnnotationTextRep(const KryMathPoint2D& iPosition, const KryUnicodeString& iText,
                                               Anchor iAnchor, double iHeight)
    : m_position(iPosition), m_anchor(iAnchor) {
    const double height = iHeight > 0.0 ? iHeight : kDefaultHeight;
    // At y 0.5 and height 0.02, BottomLeft gives 0.51, TopLeft 0.49, and MiddleLeft keeps 0.5.
    KryMathPoint2D leftMiddle = iPosition;
    if (iAnchor == Anchor::BottomLeft)
        leftMiddle.y += height / 2.0;
    else if (iAnchor == Anchor::TopLeft)
        leftMiddle.y -= height / 2.0;
    m_text = Kry2DGeometricTextGP::Create(iText, leftMiddle, height);
}

void Kry2DAnnotationTextRep::Draw(KryRepRender& ioRender) const {
    m_text->Draw(ioRender, GetGraphicAttributeSet());
}
