/*
 * Draws a line of text, with an optional plate behind it, as one custom rep below the root.
 * Setters that change a value discard that rep and build it anew, while the pose is only a matrix
 * on the root and costs no rebuild.
 */
#include "platform/devcore/render/Qo3DTextRenderRep.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"

namespace {

constexpr double kMarginPerHeight = 0.3;
constexpr double kPlateDepthPerHeight = 0.05;

} // namespace

QoUnknownPtr<Qo3DTextRenderRep> Qo3DTextRenderRep::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                          QoRenderMode iMode, const KryUnicodeString& iText,
                                                          bool iWithPlate, const KryMathTransformation& iPose) {
    if (!QO_CHECK(iRenderTarget))
        return {};
    auto rep = qoAdopt(new Qo3DTextRenderRep(std::move(iRenderTarget), iMode));
    // Has to come before the text, because setting this flag does not rebuild the drawing and Text
    // does.
    rep->m_withPlate = iWithPlate;
    rep->Pose(iPose);
    rep->Text(iText);
    return rep;
}

QoUnknownPtr<Qo3DTextRenderRep> Qo3DTextRenderRep::Create(Kry3DBagRep& ioParent) {
    return qoAdopt(new Qo3DTextRenderRep(ioParent));
}

// Each character counts for the same width, so the result is proportional to the length of the
// text.
double Qo3DTextRenderRep::TextWidth() const {
    return m_text.GetLengthInChar() * m_height * Kry2DGeometricTextGP::kCharacterWidthPerHeight;
}

void Qo3DTextRenderRep::Rebuild() {
    // Dropped before the test for an empty text, so that clearing the text also removes the old
    // drawing.
    m_drawing.Reset();
    if (m_text.IsEmpty())
        return;

    m_drawing = KryMakeRep<Kry3DCustomRep>();
    m_drawing->SetAttributeFlags(KryGraphicAttributeSet::kNoPick | KryGraphicAttributeSet::kUnlit);
    if (m_withPlate) {
        // At height 10 the margin is 3 on every side, so the plate is 16 high, 6 wider than the
        // text and 0.5 behind it.
        const double margin = m_height * kMarginPerHeight;
        const double width = TextWidth() + 2.0 * margin;
        const double height = m_height + 2.0 * margin;
        const KryMathPoint corner(-width / 2.0, -height / 2.0, -m_height * kPlateDepthPerHeight);
        m_drawing->AddGP(Kry3DPlanarFaceGP::CreateParallelogram(corner, kAxisX * width, kAxisY * height),
                         {.color = m_plateColor});
    }
    m_drawing->AddGP(Kry2DGeometricTextGP::Create(m_text, {-TextWidth() / 2.0, 0.0}, m_height), {.color = m_textColor});
    Root().AddChild(m_drawing.Get());
}
