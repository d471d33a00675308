/*
 * Arranges an image, a title and a background, which are child manipulators found by key, and sets
 * the widget's geometrical area to match. A setter stores its value, passes it to the child if
 * there is one, and lays out again where sizes may have changed. The layout measures the visible
 * children, places them and fits the background round them. Children are made late: the title and
 * the image when they are given something to show, the background when it is first made visible.
 */
#include "widgets/controls/QoIconWithLabel.h"

#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/manipulators/QoNRRepManipulator.h"
#include "widgets/reps/QoSUIBoxRep.h"
#include "widgets/reps/QoSUIImageRep.h"

#include <algorithm>

namespace {

// The content and background keys serve twice, for the child manipulator and for the rep inside
// it, so both must be looked up with the same key.
constexpr const char* kTitleKey = "TitleManipulatorKey";
constexpr const char* kContentKey = "GraphicalContentManipulatorKey";
constexpr const char* kBackgroundKey = "backgroundManipulatorKey";

constexpr int kDefaultContentSide = 16;

constexpr double kSideMargin = 3.0;
constexpr double kImageToTitleGap = 2.0;
/// Above and below together.
constexpr double kVerticalMargins = 6.0;

/// A range along Z.
struct Layer {
    double back;
    double depth;
};
// Reaches from Z -7 to -5, behind the image and the title, which the layout puts at Z 0.
constexpr Layer kBackgroundLayer{-7.0, 2.0};
/// In front of the widget, from where the pointer comes.
constexpr Layer kAreaLayer{5.0, 10.0};

bool IsShown(const QoManipulator* iChild) {
    return iChild && iChild->IsVisible();
}

/// The width and height that a child takes in the layout.
KryMathVector ShownSize(QoManipulator* iChild) {
    // A missing or hidden child counts as 0 by 0, so the layout needs no separate case for it.
    return IsShown(iChild) ? KryMathVector(iChild->LayoutWidth(), iChild->LayoutHeight(), 0.0) : KryMathVector();
}

void PlaceIfShown(QoManipulator* ioChild, const KryMathVector& iPosition) {
    // A hidden child keeps its old position; the setters that show one lay out again afterwards.
    if (IsShown(ioChild))
        ioChild->SetPositionInFatherRef(KryMathTransformation::Translation(iPosition), true);
}

HRESULT DisplayOrHide(QoManipulator& ioChild, bool iVisible) {
    return iVisible ? ioChild.Display(QoManipulator::kPlainMode) : ioChild.Hide(QoManipulator::kPlainMode);
}

HRESULT Unpack(const QoRepColor& iColor, int& oRed, int& oGreen, int& oBlue, int& oAlpha) {
    oRed = iColor.red;
    oGreen = iColor.green;
    oBlue = iColor.blue;
    oAlpha = iColor.alpha;
    return S_OK;
}

QoSUIBoxRep* BoxRepOf(QoNRRepManipulator* iBackground) {
    return iBackground ? dynamic_cast<QoSUIBoxRep*>(iBackground->Rep(kBackgroundKey)) : nullptr;
}

} // namespace

QoIconWithLabel::QoIconWithLabel(QoRepDisplayer* iParent, UIStyle iStyle, const KryUnicodeString& iName,
                                 KryCommandMode iMode)
    : QoManipulator(iParent, iName, iMode), m_style(iStyle) {
    // Reads m_style, so it must come after the initialiser list has set it. The size has to be
    // known before the first layout.
    GetDefaultGraphicalContentDim(m_contentSize.width, m_contentSize.height, m_contentSize.depth);
    // Going to sleep runs the first layout.
    Sleep(kPlainMode, false);
}

// The layout comes before the children are put to sleep, and its result is the one returned. Its
// failure does not keep the children awake.
HRESULT QoIconWithLabel::SleepInternal(int iMode, bool& /*ioNotify*/) {
    const HRESULT result = UpdateLayout();
    for (const char* const key : {kTitleKey, kContentKey, kBackgroundKey}) {
        if (QoManipulator* const child = Manip(key))
            child->Sleep(iMode, false);
    }
    return result;
}

// Layout

HRESULT QoIconWithLabel::SetStyle(UIStyle iStyle) {
    if (std::exchange(m_style, iStyle) == iStyle)
        return E_FAIL;
    UpdateLayout();
    return S_OK;
}

HRESULT QoIconWithLabel::SetMinWidth(double iWidth) {
    // The negated comparison also refuses a width that is not a number, which a test for <= 0.0
    // would let through.
    if (!(iWidth > 0.0) || iWidth == m_minWidth)
        return E_FAIL;
    m_minWidth = iWidth;
    return UpdateLayout();
}

HRESULT QoIconWithLabel::UpdateLayout() {
    return m_style == UIStyle::Horizontal ? UpdateLayoutForHorizontalStyle() : E_FAIL;
}

HRESULT QoIconWithLabel::UpdateLayoutForHorizontalStyle() {
    // With iApply true and iCreate false, each child takes over the stored values before it is
    // measured, and a layout never creates one.
    QoManipulator* const title = TitleManip(true, false);
    QoManipulator* const content = GraphicalContentManip(true, false);
    const QoManipulator* const background = BackgroundManip(true, false);

    const KryMathVector titleSize = ShownSize(title);
    const KryMathVector contentSize = ShownSize(content);
    // For an image of 16 by 16 and a title of 40 by 10, the indent is 3 + 16 + 2 = 21, the width
    // 21 + 40 + 3 = 64 and the height 16 + 6 = 22, unless a minimum is larger. Without a visible
    // image the margin and the gap remain, and the title starts at 5.
    const double titleIndent = kSideMargin + contentSize.x + kImageToTitleGap;
    const double width = std::max(titleIndent + titleSize.x + kSideMargin, m_minWidth);
    const double height = std::max(std::max(titleSize.y, contentSize.y) + kVerticalMargins, m_minHeight);

    // Centred, the widget lies evenly round its origin. Otherwise its top left corner is the
    // origin and it extends to the right and down: the 64 by 22 widget spans 0 to 64 in X and -22
    // to 0 in Y.
    const bool centered = m_alignment == UIAlignment::Center;
    const double left = centered ? -width / 2.0 : 0.0;
    const double middle = centered ? 0.0 : -height / 2.0;
    // The image is centred on its origin, whereas the title hangs from its own.
    PlaceIfShown(content, {left + kSideMargin + contentSize.x / 2.0, middle, 0.0});
    // Raised by half its height to be centred on the middle line. In the example the middle is
    // -11, so the title hangs from -11 + 5 = -6 at X 21, while the image has its centre at X 3 + 8
    // = 11.
    PlaceIfShown(title, {left + titleIndent, middle + titleSize.y / 2.0, 0.0});

    // Gives the background and the area the same outline; they differ only in Z.
    const auto boxIn = [&](const Layer& iLayer) {
        return QoNRBox({left, middle - height / 2.0, iLayer.back}, kAxisX * width, kAxisY * height,
                       kAxisZ * iLayer.depth);
    };
    if (IsShown(background))
        UpdateBackgroundBox(boxIn(kBackgroundLayer));
    // Set whether or not a background is visible, so the widget's extent does not depend on one.
    if (QoNRGeometricalArea* const area = GeometricalArea(true))
        area->SetBox(boxIn(kAreaLayer));
    return S_OK;
}

// Title

HRESULT QoIconWithLabel::GetTitleColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
    return Unpack(m_titleColor, oRed, oGreen, oBlue, oAlpha);
}

bool QoIconWithLabel::TitleVisibility() const {
    return IsShown(Manip(kTitleKey));
}

void QoIconWithLabel::SetTitle(const KryUnicodeString& iTitle) {
    if (iTitle == m_title)
        return;
    m_title = iTitle;
    TitleManip(true, true);
    UpdateLayout();
}

HRESULT QoIconWithLabel::SetTitleHeight(float iHeight) {
    // The height is stored even without a label, and TitleManip applies it when it creates one.
    if (std::exchange(m_titleHeight, iHeight) == iHeight)
        return S_FALSE;
    TitleManip(true, false);
    UpdateLayout();
    return S_OK;
}

HRESULT QoIconWithLabel::SetTitleColor(int iRed, int iGreen, int iBlue, int iAlpha) {
    const QoRepColor color{iRed, iGreen, iBlue, iAlpha};
    // E_FAIL means only that the colour is the same as before, whereas SetTitleHeight answers
    // S_FALSE for that.
    if (std::exchange(m_titleColor, color) == color)
        return E_FAIL;
    TitleManip(true, false);
    UpdateLayout();
    return S_OK;
}

HRESULT QoIconWithLabel::SetTitleVisibility(bool iVisible) {
    // Creates no label, so the answer is E_FAIL until SetTitle has been given a text. Unlike
    // ChangeVisibilityOf, this passes a repeated value on to the label.
    QoManipulator* const title = TitleManip(true, false);
    const HRESULT result = title ? DisplayOrHide(*title, iVisible) : E_FAIL;
    UpdateLayout();
    return result;
}

QoNRLabel* QoIconWithLabel::TitleManip(bool iApply, bool iCreate) {
    auto* label = dynamic_cast<QoNRLabel*>(Manip(kTitleKey));
    // An empty title creates no label, but a label that exists is kept and takes over the empty
    // text.
    const bool creating = !label && iCreate && !m_title.IsEmpty();
    if (creating) {
        const auto created = qoMake<QoNRLabel>(RepDisplayer(), kTitleKey, KryCommandMode::Undefined);
        label = created.Get();
        Adopt(*label);
        ListenToAreaOf(*label, &QoIconWithLabel::OnTitleGeomAreaUpdatedEvent);
    }
    if (label && (creating || iApply)) {
        // The label is updated once, after it has received all its values.
        label->SetTitle(m_title, false);
        label->SetTitleHeight(m_titleHeight, false);
        label->SetDisplayBackground(false, false);
        label->SetColor(m_titleColor.red, m_titleColor.green, m_titleColor.blue, m_titleColor.alpha, false);
        label->Update();
    }
    return label;
}

// Background

HRESULT QoIconWithLabel::GetBackgroundColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
    return Unpack(m_backgroundColor, oRed, oGreen, oBlue, oAlpha);
}

bool QoIconWithLabel::BackgroundVisibility() const {
    return IsShown(Manip(kBackgroundKey));
}

HRESULT QoIconWithLabel::SetBackgroundColor(int iRed, int iGreen, int iBlue, int iAlpha) {
    const QoRepColor color{iRed, iGreen, iBlue, iAlpha};
    if (std::exchange(m_backgroundColor, color) == color)
        return E_FAIL;
    // No layout follows, since a colour changes no size.
    BackgroundManip(true, false);
    return S_OK;
}

HRESULT QoIconWithLabel::SetBackgroundVisibility(bool iVisible) {
    // Has to be read before BackgroundManip, which may create the child. A new background must be
    // displayed even if it already reports itself visible, a case that ChangeVisibilityOf would
    // otherwise refuse as unchanged.
    const bool isNew = iVisible && !Manip(kBackgroundKey);
    return ChangeVisibilityOf(BackgroundManip(true, iVisible), iVisible, isNew);
}

HRESULT QoIconWithLabel::UpdateBackgroundBox(const QoNRBox& iBox) {
    // Only fetches the child: the layout that calls this has just applied the colour.
    QoNRRepManipulator* const background = BackgroundManip(false, false);
    QoSUIBoxRep* const rep = BoxRepOf(background);
    if (!rep)
        return E_FAIL;
    rep->SetBox(iBox, true);
    // The manipulator's own area has to follow the box that is drawn.
    background->GeometricalArea(true)->SetBox(iBox);
    return S_OK;
}

QoNRRepManipulator* QoIconWithLabel::BackgroundManip(bool iApply, bool iCreate) {
    auto* background = dynamic_cast<QoNRRepManipulator*>(Manip(kBackgroundKey));
    const bool creating = !background && iCreate;
    // The box is a placeholder; the layout that follows the first display gives it its size.
    if (creating)
        background = AddRepChild(kBackgroundKey, KryMakeRep<QoSUIBoxRep>(QoNRBox()));
    if (QoSUIBoxRep* const rep = BoxRepOf(background); rep && (creating || iApply)) {
        const QoRepColor& color = m_backgroundColor;
        rep->SetColor(color.red, color.green, color.blue, color.alpha, true);
    }
    return background;
}

// Image

HRESULT QoIconWithLabel::GetGraphicalContentDim(int& oWidth, int& oHeight, int& oDepth) const {
    oWidth = m_contentSize.width;
    oHeight = m_contentSize.height;
    oDepth = m_contentSize.depth;
    return S_OK;
}

HRESULT QoIconWithLabel::GetDefaultGraphicalContentDim(int& oWidth, int& oHeight, int& oDepth) const {
    // Relies on the order of the styles: one after Vertical leaves the caller's values as they
    // were.
    if (m_style <= UIStyle::Vertical)
        oWidth = oHeight = oDepth = kDefaultContentSide;
    return S_OK;
}

bool QoIconWithLabel::GraphicalContentVisibility() const {
    return IsShown(Manip(kContentKey));
}

HRESULT QoIconWithLabel::SetGraphicalContent(GraphicalContentType iType, const KryUnicodeString& iPath) {
    // The path alone decides whether there is anything to do; with a repeated path the type is not
    // looked at.
    if (iPath == m_contentPath)
        return S_FALSE;
    // A type changes only by way of None: Shape to Image is refused before anything is stored,
    // while None to Image passes.
    if (m_contentType != GraphicalContentType::None && iType != GraphicalContentType::None && iType != m_contentType)
        return E_FAIL;
    m_contentType = iType;
    m_contentPath = iPath;
    GraphicalContentManip(true, true);
    UpdateLayout();
    return S_OK;
}

HRESULT QoIconWithLabel::SetGraphicalContentDim(int iWidth, int iHeight, int iDepth) {
    const Dimensions size{iWidth, iHeight, iDepth};
    // One side below 1 is enough to ignore the call: 32, 0, 16 keeps the old size and still
    // answers S_OK, as an unchanged size does.
    if (std::min({iWidth, iHeight, iDepth}) < 1 || size == m_contentSize)
        return S_OK;
    m_contentSize = size;
    GraphicalContentManip(true, false);
    UpdateLayout();
    return S_OK;
}

HRESULT QoIconWithLabel::SetGraphicalContentVisibility(bool iVisible) {
    // Creates no image, so it answers E_FAIL before there is one, and also when the visibility is
    // already as asked.
    return ChangeVisibilityOf(GraphicalContentManip(true, false), iVisible);
}

QoNRRepManipulator* QoIconWithLabel::GraphicalContentManip(bool iApply, bool iCreate) {
    auto* content = dynamic_cast<QoNRRepManipulator*>(Manip(kContentKey));
    // SetGraphicalContent must have stored type and path before it calls this, as both are read
    // here to create the child.
    const bool creating = !content && iCreate && m_contentType == GraphicalContentType::Image;
    if (creating) {
        content = AddRepChild(kContentKey,
                              KryMakeRep<QoSUIImageRep>(static_cast<float>(m_contentSize.width),
                                                        static_cast<float>(m_contentSize.height), m_contentPath));
        ListenToAreaOf(*content, &QoIconWithLabel::OnGraphicalContentGeomAreaUpdatedEvent);
    }
    // A new child goes through this as well, because its constructor arguments cover size and path
    // but not view mode, transparency and area.
    if (content && (creating || iApply))
        ApplyGraphicalContent(*content);
    return content;
}

void QoIconWithLabel::ApplyGraphicalContent(QoNRRepManipulator& ioContent) const {
    ioContent.SetViewMode(m_contentViewMode);
    auto* const image = dynamic_cast<QoSUIImageRep*>(ioContent.Rep(kContentKey));
    if (image && m_contentType == GraphicalContentType::Image) {
        image->SetImageName(m_contentPath);
        image->SetTransparency(m_contentTransparency);
        image->SetSize(static_cast<float>(m_contentSize.width), static_cast<float>(m_contentSize.height));
    }
    // Half the longest side makes the box large enough in every direction: 32 by 16 by 1 gives 16.
    const int longestSide = std::max({m_contentSize.width, m_contentSize.height, m_contentSize.depth});
    ioContent.GeometricalArea(true)->SetBox(QoNRBox(KryMathPoint(), longestSide / 2.0));
}

// Children

void QoIconWithLabel::Adopt(QoManipulator& ioChild) {
    // The layout sets the widget's area itself, so the areas of the children must not be added to
    // it.
    ioChild.SetShouldBeIncludedInFatherGeomArea(false);
    ioChild.SetFather(this);
    Add(&ioChild, false);
}

QoNRRepManipulator* QoIconWithLabel::AddRepChild(const KryUnicodeString& iKey, KryRepOwner<Kry3DBagRep> iRep) {
    const auto child = qoMake<QoNRRepManipulator>(RepDisplayer(), iKey, KryCommandMode::Undefined);
    // On success the manipulator has the rep and the owner gives it up; on failure iRep keeps it
    // and disposes of it on return.
    if (SUCCEEDED(child->AddRep(iKey, iRep.Get())))
        iRep.Release();
    Adopt(*child);
    return child.Get();
}

// Called once per child, at its creation. Calling it at each apply would add the handler again.
void QoIconWithLabel::ListenToAreaOf(QoManipulator& ioChild, void (QoIconWithLabel::*iHandler)()) {
    ioChild.AddHandler(GeomAreaUpdatedEvent(), qoMethodHandler(this, iHandler).Get(), kWidgetHandlerOption);
}

HRESULT QoIconWithLabel::ChangeVisibilityOf(QoManipulator* ioChild, bool iVisible, bool iIsNew) {
    // For a new child the comparison is skipped, so that its first display goes through.
    if (!ioChild || (!iIsNew && ioChild->IsVisible() == iVisible))
        return E_FAIL;
    const HRESULT result = DisplayOrHide(*ioChild, iVisible);
    // Must follow the change, because the layout counts only children that are visible at that
    // moment.
    UpdateLayout();
    return result;
}
