/*
 * Stores the settings of a display surface and splits a side-by-side screen into two eye screens.
 * CreateSideScreens needs the stereoscopy mode and both fields of view beforehand; it builds the
 * two screens with CreateSideScreen, adds them as children and fits the parent with
 * FitAroundSideScreens. The children copy the resolution and clipping at that moment, so later
 * changes to the parent's values do not reach them.
 */
#include "core/entities/QoSUIScreen.h"

#include "core/QoSUIFactory.h"
#include "core/entities/QoSUIElementTies.h"

#include <tuple>

namespace {

// Forwards the interface calls to the implementing screen. The base class depends on Impl, so
// Target() has to be reached through this->, or the compiler would not look it up there.
template <class Impl>
class QoISUIScreenTie : public QoISUIPositionedElementTie<Impl, QoISUIScreen> {
    HRESULT GetPhysicalSize(double& oWidth, double& oHeight) const override {
        return this->Target().GetPhysicalSize(oWidth, oHeight);
    }
    HRESULT GetDisplayResolution(unsigned int& oWidth, unsigned int& oHeight) const override {
        return this->Target().GetDisplayResolution(oWidth, oHeight);
    }
    HRESULT SetDisplayResolution(unsigned int iWidth, unsigned int iHeight) override {
        return this->Target().SetDisplayResolution(iWidth, iHeight);
    }
    HRESULT GetDisplayPosition(unsigned int& oX, unsigned int& oY) const override {
        return this->Target().GetDisplayPosition(oX, oY);
    }
    HRESULT SetDisplayPosition(unsigned int iX, unsigned int iY) override {
        return this->Target().SetDisplayPosition(iX, iY);
    }
    HRESULT GetMainScreen(unsigned int& oMainScreen) const override {
        return this->Target().GetMainScreen(oMainScreen);
    }
    QoStereoscopyMode GetStereoscopyMode() const override { return this->Target().GetStereoscopyMode(); }
    void SetStereoscopyMode(QoStereoscopyMode iMode) override { this->Target().SetStereoscopyMode(iMode); }
};

} // namespace

QO_BIND_TIE(QoISUIScreen, QoSUIScreen);

HRESULT QoSUIScreen::GetPhysicalSize(double& oWidth, double& oHeight) const {
    std::tie(oWidth, oHeight) = m_physicalSize;
    return S_OK;
}

HRESULT QoSUIScreen::SetPhysicalSize(double iWidth, double iHeight) {
    m_physicalSize = {iWidth, iHeight};
    return S_OK;
}

HRESULT QoSUIScreen::GetDisplayResolution(unsigned int& oWidth, unsigned int& oHeight) const {
    std::tie(oWidth, oHeight) = m_displayResolution;
    return S_OK;
}

HRESULT QoSUIScreen::SetDisplayResolution(unsigned int iWidth, unsigned int iHeight) {
    m_displayResolution = {iWidth, iHeight};
    return S_OK;
}

HRESULT QoSUIScreen::GetDisplayPosition(unsigned int& oX, unsigned int& oY) const {
    std::tie(oX, oY) = m_displayPosition;
    return S_OK;
}

HRESULT QoSUIScreen::SetDisplayPosition(unsigned int iX, unsigned int iY) {
    m_displayPosition = {iX, iY};
    return S_OK;
}

HRESULT QoSUIScreen::GetMainScreen(unsigned int& oMainScreen) const {
    oMainScreen = m_mainScreen;
    return S_OK;
}

HRESULT QoSUIScreen::SetMainScreen(unsigned int iMainScreen) {
    m_mainScreen = iMainScreen;
    return S_OK;
}

// The single-eye modes given to the side screens do not count, so a side screen cannot be split
// again.
bool QoSUIScreen::IsSideBySide() const {
    return _stereoscopyMode == e_QO_Stereoscopy_Passive_SideBySide ||
           _stereoscopyMode == e_QO_Stereoscopy_Passive_SideBySide_Compositor;
}

HRESULT QoSUIScreen::GetUseOffscreenFrameBuffer(unsigned int& oUse) const {
    oUse = m_useOffscreenFrameBuffer;
    return S_OK;
}

HRESULT QoSUIScreen::GetRenderTargetFlag(unsigned int& oFlag) const {
    oFlag = m_renderTargetFlag;
    return S_OK;
}

unsigned int QoSUIScreen::GetStereoOption() const {
    // The stored option is kept while the mode is None, but it reads as 0.
    return QO_CHECK(_stereoscopyMode != e_QO_Stereoscopy_None) ? m_stereoOption : 0;
}

const QoOpt<QoSUIScreenFov>& QoSUIScreen::GetFOV(int iLeftOrRight) const {
    return iLeftOrRight == QoSUISide::Left ? m_leftFov : m_rightFov;
}

// The conditional yields the chosen member itself, not a copy, so the assignment sets that eye's
// field of view and leaves the other alone.
void QoSUIScreen::SetFOV(int iLeftOrRight, const QoSUIScreenFov& iFov) {
    (iLeftOrRight == QoSUISide::Left ? m_leftFov : m_rightFov) = iFov;
}

// Turns every value other than Left into Right before it serves as an index, so 5 finds the right
// screen.
QoUnknownPtr<QoSUIScreen> QoSUIScreen::GetSideScreen(int iLeftOrRight) const {
    return PartAt<QoSUIScreen>(iLeftOrRight == QoSUISide::Left ? QoSUISide::Left : QoSUISide::Right);
}

void QoSUIScreen::CreateSideScreens(double iEyeDistance) {
    if (!CheckSideBySide())
        return;
    // Both screens are built before either is added, so if one fails, this screen keeps its
    // children, size and pose unchanged.
    const auto leftScreen = CreateSideScreen(QoSUISide::Left, iEyeDistance);
    if (!QO_CHECK(leftScreen.Get()))
        return;
    const auto rightScreen = CreateSideScreen(QoSUISide::Right, iEyeDistance);
    if (!QO_CHECK(rightScreen.Get()))
        return;

    unsigned int count = 0;
    if (QO_CHECK(SUCCEEDED(this->GetChildCount(count)) && !count)) {
        // The left screen has to go in first, because GetSideScreen looks the screens up by side
        // index.
        AddChild(leftScreen.Get());
        AddChild(rightScreen.Get());
    }
    FitAroundSideScreens();
}

bool QoSUIScreen::CheckSideBySide() const {
    return QO_CHECK_AS(IsSideBySide(), "_stereoscopyMode==e_QO_Stereoscopy_Passive_SideBySide || "
                                       "_stereoscopyMode==e_QO_Stereoscopy_Passive_SideBySide_Compositor");
}

// Builds one eye's screen without attaching it; the caller adds it to the tree. Gives null if the
// mode is not side by side, if that side already has a screen, if the factory yields none, or if
// the field of view is not set.
QoUnknownPtr<QoSUIScreen> QoSUIScreen::CreateSideScreen(int iLeftOrRight, double iEyeDistance) const {
    if (!CheckSideBySide() || !QO_CHECK(!this->GetSideScreen(iLeftOrRight)))
        return {};
    QoUnknownPtr<QoSUIEntity> entity;
    QO_CHECK_AS(SUCCEEDED(QoSUIFactory::CreateEntity(QoISUIScreen::kIID, entity.Out())),
                "SUCCEEDED(QoSUIFactory::CreateEntity(IID_QoISUIScreen, pEntity))");
    auto sideScreen = qoCast<QoSUIScreen>(entity);
    const QoOpt<QoSUIScreenFov>& sideFOV = GetFOV(iLeftOrRight);
    if (!QO_CHECK(sideScreen.Get()) || !QO_CHECK(!!sideFOV))
        return {};

    const bool isLeft = iLeftOrRight == QoSUISide::Left;
    // The names bind by position, so they must follow the member order of QoSUIScreenFov.
    const auto [up, down, left, right] = *sideFOV;
    const KryMathVector eye((isLeft ? -iEyeDistance : iEyeDistance) / 2.0, 0.0, 0.0);
    // A tangent times the distance gives an extent on the screen plane. With left 1.0, right 0.8
    // and 10000 mm, the edges lie at -10000 and 8000, so the width is 18000 and the centre is at
    // -1000. An eye distance of 64 puts the left eye at -32, which makes the x of the left screen
    // -1032.
    const KryMathVector upperRight = KryMathVector(right, up, 0.0) * kSideScreenDistance;
    const KryMathVector lowerLeft = KryMathVector(-left, -down, 0.0) * kSideScreenDistance;

    sideScreen->SetPhysicalSize(kSideScreenDistance * (left + right), kSideScreenDistance * (up + down));
    // The z stays 0, since the parent itself is moved by kSideScreenDistance.
    sideScreen->SetPhysicalLocalMatrix(KryMathTransformation::Translation(eye + (upperRight + lowerLeft) / 2.0));
    // Each eye gets the full resolution of the parent, not half of its width.
    sideScreen->SetDisplayResolution(m_displayResolution.first, m_displayResolution.second);
    sideScreen->SetClipping(m_clipping);
    sideScreen->SetStereoscopyMode(isLeft ? e_QO_Stereoscopy_Passive_Left : e_QO_Stereoscopy_Passive_Right);
    sideScreen->SetFOV(iLeftOrRight, *sideFOV);
    return sideScreen;
}

void QoSUIScreen::FitAroundSideScreens() {
    const QoOpt<QoSUIScreenFov>& leftSideFOV = m_leftFov;
    const QoOpt<QoSUIScreenFov>& rightSideFOV = m_rightFov;
    if (!QO_CHECK(!!leftSideFOV) || !QO_CHECK(!!rightSideFOV))
        return;
    // Adds up both eyes here and halves below to get the mean. Widths of 1.8 and 1.8 make 3.6,
    // which gives 18000 mm.
    const float widths = leftSideFOV->left + leftSideFOV->right + rightSideFOV->left + rightSideFOV->right;
    const float heights = leftSideFOV->up + leftSideFOV->down + rightSideFOV->up + rightSideFOV->down;
    SetPhysicalSize(kSideScreenDistance * widths / 2.0, kSideScreenDistance * heights / 2.0);
    SetPhysicalLocalMatrix(KryMathTransformation::Translation({0.0, 0.0, -kSideScreenDistance}));
}
