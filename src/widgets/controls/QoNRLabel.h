#pragma once

#include "platform/scenekit/KryRepOwner.h"
#include "widgets/manipulators/QoManipulator.h"

class QoSUI2DTextRep;

/// A widget that shows a text, hanging to the right of and below its origin.
/// `iUpdate` rebuilds the text; only Update() fits the area to it.
class PELORN_EXPORT QoNRLabel : public QoManipulator {
    QO_DECLARE_CLASS(QoNRLabel, QoManipulator)

public:
    static constexpr float kDefaultTitleHeight = 12.0F;

    QoNRLabel(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode)
        : QoManipulator(iParent, iName, iMode) {}

    KryUnicodeString Title() const { return m_title; }
    float TitleHeight() const { return m_titleHeight; }

    void SetTitle(const KryUnicodeString& iTitle, bool iUpdate);
    /// A height that is not above 0 is ignored.
    void SetTitleHeight(float iHeight, bool iUpdate);
    void SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iUpdate);
    void SetDisplayBackground(bool iShow, bool iUpdate);

    /// Created on first use; null when the label has nowhere to show it.
    QoSUI2DTextRep* TextRep();

    /// E_FAIL without a text rep.
    HRESULT Update() override;
    HRESULT ComputeGeometricalArea(const QoSUI2DTextRep* iTextRep);

protected:
    HRESULT DisplayInternal(int /*iMode*/) override { return SetRepsVisibility(true); }
    HRESULT HideInternal(int /*iMode*/) override { return SetRepsVisibility(false); }

private:
    KryUnicodeString m_title;
    float m_titleHeight = kDefaultTitleHeight;
};

/// A text rep without a panel whose upper left corner is its origin.
KryRepOwner<QoSUI2DTextRep> qoMakeTitleRep(const KryUnicodeString& iTitle, float iHeight);
/// The room that such a rep takes, as deep as it is high.
QoNRBox qoTitleBox(const QoSUI2DTextRep& iTitleRep);
