/*
 * Lays out lines of text and the panel behind them in one box around or beside the origin. Setters
 * store a value and leave the rest to Build(), which splits and measures the text, fixes the box
 * and then has both child reps made anew. The box has to be set before BuildPanel() runs, because
 * that takes its size from Width() and Height().
 */
#include "widgets/reps/QoSUI2DTextRep.h"

#include "widgets/reps/QoPanelGeometry.h"

#include <algorithm>

namespace {

/// The panel leaves this letter's width above and below the text, and some of them at either side.
constexpr const char* kMarginLetter = "a";
constexpr double kLettersPerSideMargin = 3.0;

constexpr double kPanelDepth = -1.0;
constexpr KryColor kPanelColor{0, 0, 0, 127};

/// A text primitive holds one line only.
std::vector<KryUnicodeString> LinesOf(const KryUnicodeString& iText) {
    // The result is never empty: an empty text gives one empty line, and a break at the end adds
    // an empty last line. Both count towards the height.
    std::vector<KryUnicodeString> lines;
    int start = 0;
    for (int end = iText.SearchSubString("\n"); end != KryUnicodeString::kNotFound;
         end = iText.SearchSubString("\n", start)) {
        lines.push_back(iText.SubString(start, end - start));
        start = end + 1;
    }
    lines.push_back(iText.SubString(start));
    return lines;
}

double WidestOf(const std::vector<KryUnicodeString>& iLines, double iLineHeight) {
    double width = 0.0;
    // A width is known only to a text primitive, so one is made for each line just to be measured.
    for (const KryUnicodeString& line : iLines)
        width = std::max(width, Kry2DGeometricTextGP::Create(line, {}, iLineHeight)->GetWidth());
    return width;
}

} // namespace

QoSUI2DTextRep::QoSUI2DTextRep(KryUnicodeString iText, KryUnicodeString iSecondText, bool iLeftAnchored)
    : m_text(std::move(iText)), m_secondText(std::move(iSecondText)), m_leftAnchored(iLeftAnchored) {
    Build();
}

HRESULT QoSUI2DTextRep::SetText(const KryUnicodeString& iText, bool iUpdate) {
    if (iText == m_text)
        return E_FAIL;
    m_text = iText;
    return BuildIf(iUpdate);
}

void QoSUI2DTextRep::SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iUpdate) {
    m_textColor = {iRed, iGreen, iBlue, iAlpha};
    BuildIf(iUpdate);
}

void QoSUI2DTextRep::SetHeight(float iHeight, bool iUpdate) {
    // The height is tested first, so a rejected one never reaches the member. A height stored
    // earlier without an update counts as unchanged here, and giving it again does not rebuild;
    // Build() does.
    if (iHeight > 0.0F && std::exchange(m_textHeight, iHeight) != iHeight)
        BuildIf(iUpdate);
}

void QoSUI2DTextRep::SetDisplayBackground(bool iShow, bool iUpdate) {
    if (std::exchange(m_displayBackground, iShow) != iShow)
        BuildIf(iUpdate);
}

void QoSUI2DTextRep::SetVerticalAnchor(VerticalAnchor iAnchor, bool iUpdate) {
    if (std::exchange(m_verticalAnchor, iAnchor) != iAnchor)
        BuildIf(iUpdate);
}

HRESULT QoSUI2DTextRep::Build() {
    // The old reps are dropped before new ones are added. For the panel this is also what removes
    // it once the background is switched off, as none is built then.
    m_textRep.Reset();
    m_panelRep.Reset();

    const std::vector<KryUnicodeString> lines = LinesOf(m_text);
    const double textWidth = WidestOf(lines, m_textHeight);
    const double textHeight = static_cast<double>(lines.size()) * m_textHeight;
    // Without a panel the margins vanish, and the box fits the text itself.
    const double margin = m_displayBackground ? WidestOf({kMarginLetter}, m_textHeight) : 0.0;
    const double sideMargin = kLettersPerSideMargin * margin;

    const double width = textWidth + 2.0 * sideMargin;
    const double height = textHeight + 2.0 * margin;
    // Take two lines of height 6 and width 30, and a margin letter 4 wide. The side margin is 12,
    // so the box is 54 by 20. It spans x from 0 to 54 or from -54 to 0, and y from -10 to 10 when
    // anchored at the middle.
    const double left = m_leftAnchored ? 0.0 : -width;
    const double top = m_verticalAnchor == VerticalAnchor::Top ? 0.0 : height / 2.0;
    // Counterclockwise from the lower left; Width() and Height() depend on this order.
    m_box = {{{left, top - height}, {left + width, top - height}, {left + width, top}, {left, top}}};

    const Kry3DBoundingSphere bounds({}, textWidth);
    BuildText(lines, {left + sideMargin, top - margin}, bounds);
    // The panel's faces sit low in the rectangle that they are given, so that is raised.
    if (m_displayBackground)
        BuildPanel({left, top + textHeight / 2.0}, bounds);
    // The children's bounds are in this bag's frame, while its own have to be moved by its pose.
    SetBoundingElement(bounds.Transformed(GetPose()));
    return S_OK;
}

void QoSUI2DTextRep::BuildText(const std::vector<KryUnicodeString>& iLines, const KryMathPoint2D& iUpperLeft,
                               const Kry3DBoundingSphere& iBounds) {
    m_textRep = KryMakeRep<Kry3DCustomRep>();
    // Each line is placed by the middle of its left edge, hence half a line down from the top. In
    // a box from -10 to 10 with a margin of 4, two lines of height 6 lie at 3 and -3.
    KryMathPoint2D leftMiddle{iUpperLeft.x, iUpperLeft.y - m_textHeight / 2.0};
    for (const KryUnicodeString& line : iLines) {
        m_textRep->AddGP(Kry2DGeometricTextGP::Create(line, leftMiddle, m_textHeight),
                         {KryGraphicAttributeSet::kTypeLine, m_textColor.Drawn()});
        leftMiddle.y -= m_textHeight;
    }
    m_textRep->SetBoundingElement(iBounds);
    AddChild(m_textRep.Get());
}

void QoSUI2DTextRep::BuildPanel(const KryMathPoint2D& iUpperLeft, const Kry3DBoundingSphere& iBounds) {
    m_panelRep = KryMakeRep<KrySurfacicRep>();
    // For that same box the rectangle starts at 16 instead of 10, which puts the panel's middle
    // between -4 and 8.5 and its lower border down to -8.
    const KryMathPointf corner(KryMathPoint(iUpperLeft.x, iUpperLeft.y, kPanelDepth));
    for (const auto& face : qoBuildPanelFaces(corner, static_cast<float>(Width()), static_cast<float>(Height())))
        m_panelRep->AddGP(face, {.color = kPanelColor});
    // The panel's colour is translucent, so the rep has to be drawn as such for what lies behind
    // to show through.
    m_panelRep->SetTransparentMode(true);
    m_panelRep->SetBoundingElement(iBounds);
    AddChild(m_panelRep.Get());
}
