/*
 * Keeps the look of a button as styles per control state and pushes those of the current state
 * into a child that shows an icon with a label. A new control state, title or graphical content
 * leads to UpdateStyle, which by default has ApplyStyleForCurrentState treat title, background and
 * graphical content in turn. The child is found by its key and, when a restyle finds none,
 * requested from the subclass. Display, hiding and the geometrical area rely on that child and do
 * not create it.
 */
#include "widgets/controls/QoAbstractButton.h"

#include "widgets/controls/QoUIControlStyleTable.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"

namespace {

constexpr const char* kContentKey = "IconWithLabelManipulatorKey";

constexpr const char* kTitle = "TITLE";
constexpr const char* kBackground = "BACKGROUND";
constexpr const char* kGraphicalContent = "GRAPHICALCONTENT";

// StyleKey joins these to a control state, so that each state can have its own entry in the style
// table.
constexpr const char* kContentTypeProperty = "GraphicalContentTypeForState_";
constexpr const char* kContentPathProperty = "GraphicalContentPathForState_";
constexpr const char* kContentViewModeProperty = "GraphicalContentViewModeForState_";

// The style table holds plain integers, so a stored number may match no type. The test relies on
// the enumerators from Shape to Image being contiguous.
QoAbstractButton::ContentType KnownOrNone(QoAbstractButton::ContentType iType) {
    using Type = QoAbstractButton::ContentType;
    return iType >= Type::Shape && iType <= Type::Image ? iType : Type::None;
}

} // namespace

// A new text reaches the content through ApplyTitleStyle, and only in a state in which the title
// is visible.
void QoAbstractButton::SetTitle(const KryUnicodeString& iTitle) {
    if (iTitle == m_title)
        return;
    m_title = iTitle;
    UpdateStyle();
}

HRESULT QoAbstractButton::SetTitleHeight(float iHeight) {
    // The exchange stores the new height and yields the old one, so a single expression both saves
    // and compares.
    return std::exchange(m_titleHeight, iHeight) == iHeight ? S_FALSE : S_OK;
}

// Styles

HRESULT QoAbstractButton::SetGraphicalContent(QoUIControlState iState, ContentType iType, const KryUnicodeString& iPath,
                                              int iViewMode) {
    // Tested before anything is written, so a refusal leaves the table as it was. A state that has
    // an Image refuses a Shape but takes another Image path; a stored None counts as a type too.
    if (ContentType present{}; SUCCEEDED(GraphicalContentType(iState, present)) && present != iType)
        return E_FAIL;
    StyleTable()->SetInt(StyleKey(kContentTypeProperty, iState), static_cast<int>(iType));
    StyleTable()->SetString(StyleKey(kContentPathProperty, iState), iPath);
    SetGraphicalContentViewMode(iState, iViewMode);
    // The styles are stored by now, and a restyle that fails does not undo them.
    return UpdateStyle();
}

HRESULT QoAbstractButton::SetTitleColor(QoUIControlState iState, int iRed, int iGreen, int iBlue, int iAlpha) {
    return SetColor(kTitle, iState, iRed, iGreen, iBlue, iAlpha);
}

HRESULT QoAbstractButton::SetBackgroundColor(QoUIControlState iState, int iRed, int iGreen, int iBlue, int iAlpha) {
    return SetColor(kBackground, iState, iRed, iGreen, iBlue, iAlpha);
}

HRESULT QoAbstractButton::SetGraphicalContentColor(QoUIControlState iState, int iRed, int iGreen, int iBlue,
                                                   int iAlpha) {
    return SetColor(kGraphicalContent, iState, iRed, iGreen, iBlue, iAlpha);
}

HRESULT QoAbstractButton::SetTitleVisibility(QoUIControlState iState, bool iVisible) {
    return SetVisibility(kTitle, iState, iVisible);
}

HRESULT QoAbstractButton::SetBackgroundVisibility(QoUIControlState iState, bool iVisible) {
    return SetVisibility(kBackground, iState, iVisible);
}

HRESULT QoAbstractButton::SetGraphicalContentVisibility(QoUIControlState iState, bool iVisible) {
    return SetVisibility(kGraphicalContent, iState, iVisible);
}

HRESULT QoAbstractButton::SetGraphicalContentViewMode(QoUIControlState iState, int iViewMode) {
    return StyleTable()->SetInt(StyleKey(kContentViewModeProperty, iState), iViewMode);
}

HRESULT QoAbstractButton::SetGraphicalContentSize(QoUIControlState iState, int iWidth, int iHeight, int iDepth) {
    return SetSize(kGraphicalContent, iState, iWidth, iHeight, iDepth);
}

HRESULT QoAbstractButton::GraphicalContentSize(QoUIControlState iState, int& oWidth, int& oHeight, int& oDepth) {
    return GetSize(kGraphicalContent, iState, oWidth, oHeight, oDepth);
}

HRESULT QoAbstractButton::GraphicalContentType(QoUIControlState iState, ContentType& oType) {
    int type = 0;
    if (FAILED(ReadIntStyle(kContentTypeProperty, iState, type)))
        return E_FAIL;
    // Reached only after a successful read, so on failure the caller's value stands. The number is
    // not checked against the known types here; KnownOrNone does that before it is used.
    oType = static_cast<ContentType>(type);
    return S_OK;
}

HRESULT QoAbstractButton::GraphicalContentPath(QoUIControlState iState, KryUnicodeString& oPath) {
    // The lambda reads under whichever key ReadStyle hands it, which keeps the fallback between
    // states in one place for strings and integers.
    return ReadStyle(kContentPathProperty, iState,
                     [&](const KryUnicodeString& iKey) { return StyleTable()->GetString(iKey, oPath); });
}

HRESULT QoAbstractButton::GraphicalContentViewMode(QoUIControlState iState, int& oViewMode) {
    return ReadIntStyle(kContentViewModeProperty, iState, oViewMode);
}

HRESULT QoAbstractButton::ReadIntStyle(const KryUnicodeString& iProperty, QoUIControlState iState, int& oValue) {
    return ReadStyle(iProperty, iState,
                     [&](const KryUnicodeString& iKey) { return StyleTable()->GetInt(iKey, oValue); });
}

// Restyling

HRESULT QoAbstractButton::ControlStateChangedInternal(QoUIControlState /*iOld*/, QoUIControlState /*iNew*/) {
    // The two states can be ignored because the restyle asks ControlState() itself, which
    // therefore must already answer the new state.
    return UpdateStyle();
}

HRESULT QoAbstractButton::ApplyStyleForCurrentState() {
    // The flag is set before the defaults are. A default such as SetGraphicalContent restyles at
    // once and comes back here, and with the flag still false it would call SetDefaultStyles again
    // without end.
    if (!std::exchange(m_defaultsApplied, true))
        SetDefaultStyles();
    QoIconWithLabel* const content = Content(true);
    if (!content)
        return E_FAIL;
    ApplyTitleStyle(*content);
    ApplyBackgroundStyle(*content);
    ApplyGraphicalContentStyle(*content);
    // Comes after the three styles, since they make the content lay itself out anew and so change
    // the area copied here.
    UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea();
    return S_OK;
}

bool QoAbstractButton::IsVisibleNow(const KryUnicodeString& iComponent) {
    bool visible = false;
    GetVisibility(iComponent, ControlState(), visible);
    return visible;
}

bool QoAbstractButton::FindColorNow(const KryUnicodeString& iComponent, QoRepColor& oColor) {
    return SUCCEEDED(GetColor(iComponent, ControlState(), oColor.red, oColor.green, oColor.blue, oColor.alpha));
}

void QoAbstractButton::ApplyTitleStyle(QoIconWithLabel& ioContent) {
    const bool visible = IsVisibleNow(kTitle);
    // A hidden title is not brought up to date; it gets the current text, colour and height at the
    // first restyle that shows it.
    if (visible) {
        ioContent.SetTitle(m_title);
        if (QoRepColor color; FindColorNow(kTitle, color))
            ioContent.SetTitleColor(color.red, color.green, color.blue, color.alpha);
        ioContent.SetTitleHeight(m_titleHeight);
    }
    // Must follow SetTitle, which may create the label: the visibility call creates none and would
    // have nothing to show.
    ioContent.SetTitleVisibility(visible);
}

void QoAbstractButton::ApplyBackgroundStyle(QoIconWithLabel& ioContent) {
    const bool visible = IsVisibleNow(kBackground);
    // The colour may arrive before there is a background. The content stores it and applies it
    // when the visibility call below creates the manipulator.
    if (QoRepColor color; visible && FindColorNow(kBackground, color))
        ioContent.SetBackgroundColor(color.red, color.green, color.blue, color.alpha);
    ioContent.SetBackgroundVisibility(visible);
}

void QoAbstractButton::ApplyGraphicalContentStyle(QoIconWithLabel& ioContent) {
    const bool visible = IsVisibleNow(kGraphicalContent);
    if (visible) {
        // Remains None when the state has no stored type, because GraphicalContentType writes only
        // on success.
        ContentType type = ContentType::None;
        KryUnicodeString path;
        int viewMode = QoIconWithLabel::kDefaultViewMode;
        GraphicalContentType(ControlState(), type);
        GraphicalContentPath(ControlState(), path);
        GraphicalContentViewMode(ControlState(), viewMode);
        ioContent.SetGraphicalContent(KnownOrNone(type), path);
        ioContent.SetGraphicalContentViewMode(viewMode);

        // Only the alpha counts for the graphical content. An alpha of kFull gives the
        // transparency 0, half of kFull gives 0.5, and 0 gives 1; the cast keeps the division
        // fractional.
        if (QoRepColor color; FindColorNow(kGraphicalContent, color))
            ioContent.SetGraphicalContentTransparency(1.0F - static_cast<float>(color.alpha) / QoRepColor::kFull);

        int width = 0;
        int height = 0;
        int depth = 0;
        if (SUCCEEDED(GraphicalContentSize(ControlState(), width, height, depth)))
            ioContent.SetGraphicalContentDim(width, height, depth);
    }
    ioContent.SetGraphicalContentVisibility(visible);
}

// Content

QoIconWithLabel* QoAbstractButton::Content(bool iCreate) {
    auto* const existing = dynamic_cast<QoIconWithLabel*>(Manip(kContentKey));
    if (existing || !iCreate)
        return existing;
    const QoUnknownPtr<QoIconWithLabel> content = CreateContent(kContentKey);
    if (!content)
        return nullptr;
    content->SetFather(this);
    Add(content.Get(), false);
    content->Sleep(kPlainMode, false);
    // The local reference ends here, so the plain pointer relies on the button holding the child
    // since Add.
    return content.Get();
}

HRESULT QoAbstractButton::UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea() {
    QoIconWithLabel* const content = Content(false);
    const QoNRGeometricalArea* const contentArea = content ? content->GeometricalArea(false) : nullptr;
    // The button's own area is created only when the content has one to copy.
    QoNRGeometricalArea* const area = contentArea ? GeometricalArea(true) : nullptr;
    if (!area)
        return E_FAIL;
    area->SetBox(contentArea->Box());
    return S_OK;
}

// E_FAIL until a restyle has created the content, as showing the button does not.
HRESULT QoAbstractButton::DisplayInternal(int iMode) {
    QoIconWithLabel* const content = Content(false);
    return content ? content->Display(iMode) : E_FAIL;
}

HRESULT QoAbstractButton::HideInternal(int iMode) {
    QoIconWithLabel* const content = Content(false);
    return content ? content->Hide(iMode) : E_FAIL;
}
