/*
 * Keeps a title and its height and hands them, with colour and background, to one text rep that
 * TextRep() makes on demand. The setters store title and height before they ask for the rep, so a
 * rep made during the call or later starts with them. Colour and background are not stored here,
 * so without a displayer they are lost. Update() rebuilds the text first and then fits the area to
 * it.
 */
#include "widgets/controls/QoNRLabel.h"

#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/reps/QoRepDisplayer.h"
#include "widgets/reps/QoSUI2DTextRep.h"

namespace {

constexpr const char* kTitleRepKey = "TitleRepKey";

} // namespace

KryRepOwner<QoSUI2DTextRep> qoMakeTitleRep(const KryUnicodeString& iTitle, float iHeight) {
    auto rep = KryMakeRep<QoSUI2DTextRep>(iTitle, KryUnicodeString(), /*iLeftAnchored=*/true);
    rep->SetDisplayBackground(false, true);
    rep->SetHeight(iHeight, true);
    rep->SetVerticalAnchor(QoSUI2DTextRep::VerticalAnchor::Top, true);
    return rep;
}

// The box hangs below the origin as the text does: a rep 40 wide and 12 high gives the corner (0,
// -12, 0) and edges of 40, 12 and 12.
QoNRBox qoTitleBox(const QoSUI2DTextRep& iTitleRep) {
    const double height = iTitleRep.Height();
    return {{0.0, -height, 0.0}, kAxisX * iTitleRep.Width(), kAxisY * height, kAxisZ * height};
}

void QoNRLabel::SetTitle(const KryUnicodeString& iTitle, bool iUpdate) {
    if (iTitle == m_title)
        return;
    m_title = iTitle;
    if (QoSUI2DTextRep* const rep = TextRep())
        rep->SetText(iTitle, iUpdate);
}

void QoNRLabel::SetTitleHeight(float iHeight, bool iUpdate) {
    // The negated comparison refuses NaN too; `iHeight <= 0` would let it through.
    if (iHeight == m_titleHeight || !(iHeight > 0.0F))
        return;
    m_titleHeight = iHeight;
    if (QoSUI2DTextRep* const rep = TextRep())
        rep->SetHeight(iHeight, iUpdate);
}

void QoNRLabel::SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iUpdate) {
    if (QoSUI2DTextRep* const rep = TextRep())
        rep->SetColor(iRed, iGreen, iBlue, iAlpha, iUpdate);
}

void QoNRLabel::SetDisplayBackground(bool iShow, bool iUpdate) {
    if (QoSUI2DTextRep* const rep = TextRep())
        rep->SetDisplayBackground(iShow, iUpdate);
}

QoSUI2DTextRep* QoNRLabel::TextRep() {
    QoRepDisplayer* const displayer = RepDisplayer();
    if (!displayer)
        return nullptr;
    // A rep of another type under this key gives null, and no second one is added.
    if (Kry3DBagRep* const existing = displayer->Rep(kTitleRepKey))
        return dynamic_cast<QoSUI2DTextRep*>(existing);
    KryRepOwner<QoSUI2DTextRep> rep = qoMakeTitleRep(m_title, m_titleHeight);
    // After a refusal nothing is remembered, so the next call tries again.
    return SUCCEEDED(displayer->AddRep(kTitleRepKey, rep.Get())) ? rep.Release() : nullptr;
}

HRESULT QoNRLabel::Update() {
    QoSUI2DTextRep* const rep = TextRep();
    if (!rep)
        return E_FAIL;
    const HRESULT result = rep->Build();
    ComputeGeometricalArea(rep);
    return result;
}

HRESULT QoNRLabel::ComputeGeometricalArea(const QoSUI2DTextRep* iTextRep) {
    QoNRGeometricalArea* const area = iTextRep ? GeometricalArea(true) : nullptr;
    if (!area)
        return E_FAIL;
    area->SetBox(qoTitleBox(*iTextRep));
    return S_OK;
}
