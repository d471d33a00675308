#pragma once

#include "core/Export.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"
#include "widgets/reps/QoRepColor.h"

/// Flat text in the XY plane, with a rounded panel a little behind it unless that is switched off.
/// Setters store at once, and rebuild only when `iUpdate` is true.
class PELORN_EXPORT QoSUI2DTextRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoSUI2DTextRep, Kry3DFinalBagRep)

public:
    /// The height of the box at which the origin lies.
    enum class VerticalAnchor : std::uint32_t { Middle = 2, Top = 3 };

    /// @param iText may hold line breaks
    /// @param iSecondText is kept, and never drawn
    /// @param iLeftAnchored whether the box starts at the origin, or else ends there
    QoSUI2DTextRep(KryUnicodeString iText, KryUnicodeString iSecondText, bool iLeftAnchored);

    /// E_FAIL when unchanged.
    HRESULT SetText(const KryUnicodeString& iText, bool iUpdate);
    void SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iUpdate);
    /// Of one line. A height that is not above 0 is ignored.
    void SetHeight(float iHeight, bool iUpdate);
    void SetDisplayBackground(bool iShow, bool iUpdate);
    void SetVerticalAnchor(VerticalAnchor iAnchor, bool iUpdate);

    /// Replaces text and panel by ones that show the present settings.
    HRESULT Build();

    /// @{
    /// The text with the panel's margins, as of the last build.
    const Kry2DGeometricTextGP::Corners& Box() const { return m_box; }
    double Width() const { return m_box[1].x - m_box[0].x; }
    double Height() const { return m_box[3].y - m_box[0].y; }
    /// @}

private:
    static constexpr float kDefaultHeight = 6.0F;

    ~QoSUI2DTextRep() override = default;

    HRESULT BuildIf(bool iUpdate) { return iUpdate ? Build() : S_OK; }
    void BuildText(const std::vector<KryUnicodeString>& iLines, const KryMathPoint2D& iUpperLeft,
                   const Kry3DBoundingSphere& iBounds);
    void BuildPanel(const KryMathPoint2D& iUpperLeft, const Kry3DBoundingSphere& iBounds);

    KryRepOwner<Kry3DCustomRep> m_textRep;
    KryRepOwner<KrySurfacicRep> m_panelRep;
    Kry2DGeometricTextGP::Corners m_box;
    KryUnicodeString m_text;
    KryUnicodeString m_secondText;
    bool m_leftAnchored;
    VerticalAnchor m_verticalAnchor = VerticalAnchor::Middle;
    bool m_displayBackground = true;
    QoRepColor m_textColor;
    float m_textHeight = kDefaultHeight;
};
