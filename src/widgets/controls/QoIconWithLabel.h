#pragma once

#include "platform/scenekit/Kry3DFilterBagRep.h"
#include "widgets/controls/QoNRLabel.h"
#include "widgets/reps/QoRepColor.h"

class QoNRRepManipulator;

/// The face of a button: an image with a title to its right, before a coloured background.
/// Each of the three is a child that is created when it is first needed. The widget starts asleep.
class PELORN_EXPORT QoIconWithLabel : public QoManipulator {
    QO_DECLARE_CLASS(QoIconWithLabel, QoManipulator)

public:
    /// Only the horizontal style is laid out. Those beyond the vertical one have no default size for the image.
    enum class UIStyle { None = 0, Horizontal = 1, Vertical = 2, Unsized = 4 };
    /// The point of the widget that lies at its origin.
    enum class UIAlignment { UpperLeft = 1, Center = 2 };
    /// Only images are drawn.
    enum class GraphicalContentType { None = 0, Shape = 1, Model = 2, Image = 3 };

    /// With materials, whatever the viewer's view mode.
    static constexpr int kDefaultViewMode = KryVisRepViewModeFilter::kMaterialViewMode;

    QoIconWithLabel(QoRepDisplayer* iParent, UIStyle iStyle, const KryUnicodeString& iName, KryCommandMode iMode);

    /// @name Layout
    /// @{
    UIStyle Style() const { return m_style; }
    UIAlignment Alignment() const { return m_alignment; }
    /// E_FAIL when unchanged.
    HRESULT SetStyle(UIStyle iStyle);
    /// E_FAIL when unchanged or not above 0.
    HRESULT SetMinWidth(double iWidth);

    /// Places the children and fits the area to them. E_FAIL for any style but the horizontal one.
    virtual HRESULT UpdateLayout();
    /// @}

    /// @name Title
    /// @{
    KryUnicodeString Title() const { return m_title; }
    float TitleHeight() const { return m_titleHeight; }
    HRESULT GetTitleColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
    bool TitleVisibility() const;

    void SetTitle(const KryUnicodeString& iTitle);
    /// S_FALSE when unchanged.
    HRESULT SetTitleHeight(float iHeight);
    /// E_FAIL when unchanged.
    HRESULT SetTitleColor(int iRed, int iGreen, int iBlue, int iAlpha);
    /// E_FAIL until there has been a title.
    HRESULT SetTitleVisibility(bool iVisible);
    /// @}

    /// @name Background
    /// @{
    HRESULT GetBackgroundColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
    bool BackgroundVisibility() const;

    /// E_FAIL when unchanged.
    HRESULT SetBackgroundColor(int iRed, int iGreen, int iBlue, int iAlpha);
    /// E_FAIL when unchanged. Making it visible the first time creates it, sized to the widget at once.
    HRESULT SetBackgroundVisibility(bool iVisible);
    /// E_FAIL without a background.
    HRESULT UpdateBackgroundBox(const QoNRBox& iBox);
    /// @}

    /// @name Image
    /// @{
    GraphicalContentType GetGraphicalContentType() const { return m_contentType; }
    KryUnicodeString GetGraphicalContentPath() const { return m_contentPath; }
    HRESULT GetGraphicalContentDim(int& oWidth, int& oHeight, int& oDepth) const;
    /// Writes nothing for a style without a default.
    HRESULT GetDefaultGraphicalContentDim(int& oWidth, int& oHeight, int& oDepth) const;
    int GraphicalContentViewMode() const { return m_contentViewMode; }
    float GraphicalContentTransparency() const { return m_contentTransparency; }
    bool GraphicalContentVisibility() const;

    /// S_FALSE when the path is unchanged, whatever the type; E_FAIL for a change from one type of content to another.
    /// @param iPath the file name of an icon or a texture
    HRESULT SetGraphicalContent(GraphicalContentType iType, const KryUnicodeString& iPath);
    /// Ignores a size with a side below 1.
    HRESULT SetGraphicalContentDim(int iWidth, int iHeight, int iDepth);
    /// E_FAIL when unchanged, and without an image.
    HRESULT SetGraphicalContentVisibility(bool iVisible);
    /// @}

    /// @name Settings that are accepted and have no effect
    /// @{
    HRESULT SetAlignment(UIAlignment /*iAlignment*/, bool /*iUpdate*/) { return S_OK; }
    HRESULT SetGraphicalContentTransparency(float /*iTransparency*/) { return S_OK; }
    HRESULT SetGraphicalContentViewMode(int /*iViewMode*/) { return S_OK; }
    HRESULT SetMinDim(double /*iWidth*/, double /*iHeight*/) { return S_OK; }
    /// @}

    /// @name Children
    /// Null while there is none.
    /// @param iApply hand the present settings to the child; a new one always gets them
    /// @param iCreate create it, if it has anything to show
    /// @{
    QoNRLabel* TitleManip(bool iApply, bool iCreate);
    QoNRRepManipulator* GraphicalContentManip(bool iApply, bool iCreate);
    QoNRRepManipulator* BackgroundManip(bool iApply, bool iCreate);
    /// @}

protected:
    virtual HRESULT UpdateLayoutForHorizontalStyle();

    HRESULT DisplayInternal(int /*iMode*/) override { return SetRepsVisibility(true); }
    HRESULT HideInternal(int /*iMode*/) override { return SetRepsVisibility(false); }
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;

private:
    static constexpr int kUnset = -1;
    static constexpr QoRepColor kDefaultBackgroundColor{20, 20, 20};

    struct Dimensions {
        int width = kUnset;
        int height = kUnset;
        int depth = kUnset;

        bool operator==(const Dimensions&) const = default;
    };

    /// Makes it a child that leaves this widget's area alone.
    void Adopt(QoManipulator& ioChild);
    QoNRRepManipulator* AddRepChild(const KryUnicodeString& iKey, KryRepOwner<Kry3DBagRep> iRep);
    void ListenToAreaOf(QoManipulator& ioChild, void (QoIconWithLabel::*iHandler)());
    void ApplyGraphicalContent(QoNRRepManipulator& ioContent) const;
    /// @param iIsNew a child just made for this call, which is visible already but has yet to be laid out
    HRESULT ChangeVisibilityOf(QoManipulator* ioChild, bool iVisible, bool iIsNew = false);

    void OnTitleGeomAreaUpdatedEvent() { UpdateLayout(); }
    void OnGraphicalContentGeomAreaUpdatedEvent() { UpdateLayout(); }

    UIStyle m_style;
    UIAlignment m_alignment = UIAlignment::UpperLeft;
    KryUnicodeString m_title;
    QoRepColor m_titleColor;
    float m_titleHeight = QoNRLabel::kDefaultTitleHeight;
    GraphicalContentType m_contentType = GraphicalContentType::None;
    KryUnicodeString m_contentPath;
    int m_contentViewMode = kDefaultViewMode;
    float m_contentTransparency = 0.0F;
    Dimensions m_contentSize;
    QoRepColor m_backgroundColor = kDefaultBackgroundColor;
    double m_minWidth = kUnset;
    double m_minHeight = kUnset;
};
