#pragma once

#include "widgets/controls/QoIconWithLabel.h"
#include "widgets/controls/QoUIControl.h"

/// A control that looks like an icon with a label, restyled at every change of its control state.
/// A component that no style makes visible in a state is hidden in it. Subclasses supply the content.
class PELORN_EXPORT QoAbstractButton : public QoUIControl {
    QO_DECLARE_CLASS(QoAbstractButton, QoUIControl)

public:
    using ContentType = QoIconWithLabel::GraphicalContentType;

    QoAbstractButton(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode)
        : QoUIControl(iParent, iName, iMode) {}

    void SetTitle(const KryUnicodeString& iTitle);
    /// Shows at the next restyle. S_FALSE when unchanged.
    HRESULT SetTitleHeight(float iHeight);

    /// Restyles. E_FAIL when the state, or its fallback, has content of another type.
    HRESULT SetGraphicalContent(QoUIControlState iState, ContentType iType, const KryUnicodeString& iPath,
                                int iViewMode);

    /// @name Styles, which show at the next restyle
    /// @{
    HRESULT SetTitleColor(QoUIControlState iState, int iRed, int iGreen, int iBlue, int iAlpha);
    HRESULT SetBackgroundColor(QoUIControlState iState, int iRed, int iGreen, int iBlue, int iAlpha);
    HRESULT SetGraphicalContentColor(QoUIControlState iState, int iRed, int iGreen, int iBlue, int iAlpha);
    HRESULT SetTitleVisibility(QoUIControlState iState, bool iVisible);
    HRESULT SetBackgroundVisibility(QoUIControlState iState, bool iVisible);
    HRESULT SetGraphicalContentVisibility(QoUIControlState iState, bool iVisible);
    HRESULT SetGraphicalContentViewMode(QoUIControlState iState, int iViewMode);
    virtual HRESULT SetGraphicalContentSize(QoUIControlState iState, int iWidth, int iHeight, int iDepth);
    /// @}

    /// @name Styles of a state or its fallback
    /// @{
    virtual HRESULT GraphicalContentSize(QoUIControlState iState, int& oWidth, int& oHeight, int& oDepth);
    HRESULT GraphicalContentType(QoUIControlState iState, ContentType& oType);
    HRESULT GraphicalContentPath(QoUIControlState iState, KryUnicodeString& oPath);
    HRESULT GraphicalContentViewMode(QoUIControlState iState, int& oViewMode);
    /// @}

    /// Restyles. E_FAIL without content.
    virtual HRESULT UpdateStyle() { return ApplyStyleForCurrentState(); }

    QoIconWithLabel* Content(bool iCreate);

    /// The area is that of the content.
    HRESULT UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea() override;

protected:
    /// Runs once, at the first restyle, over whatever has been set until then.
    virtual void SetDefaultStyles() {}
    virtual HRESULT ApplyStyleForCurrentState();
    virtual QoUnknownPtr<QoIconWithLabel> CreateContent(const KryUnicodeString& /*iName*/) { return {}; }

    HRESULT ControlStateChangedInternal(QoUIControlState iOld, QoUIControlState iNew) override;
    HRESULT DisplayInternal(int iMode) override;
    HRESULT HideInternal(int iMode) override;

    /// For the content; none at first.
    QoIconWithLabel::UIAlignment m_alignment{};

private:
    bool IsVisibleNow(const KryUnicodeString& iComponent);
    bool FindColorNow(const KryUnicodeString& iComponent, QoRepColor& oColor);
    HRESULT ReadIntStyle(const KryUnicodeString& iProperty, QoUIControlState iState, int& oValue);

    void ApplyTitleStyle(QoIconWithLabel& ioContent);
    void ApplyBackgroundStyle(QoIconWithLabel& ioContent);
    void ApplyGraphicalContentStyle(QoIconWithLabel& ioContent);

    KryUnicodeString m_title;
    float m_titleHeight = QoNRLabel::kDefaultTitleHeight;
    bool m_defaultsApplied = false;
};
