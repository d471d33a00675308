/*
 * Ties a display's window and its one or two viewpoints to stereo: the protected steps create the
 * stereo viewpoints, switch the mode and set the pixel size, and the destructor undoes the stereo
 * setup.
 */
#include "rendering/stereo/updaters/QoStereoWindowUpdater.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

QoStereoWindowUpdater::~QoStereoWindowUpdater() {
    // The renderer's registrations go first, while the algorithms still exist; then the roles, and
    // last the viewpoints' links to their stereo pair.
    Unregister(m_display);
    ClearRoles();
    if (!m_display)
        return;
    m_display.GraphicWindow()->SetStereoMode(VisStereoMode::None, 0.0F);
    m_display.Viewpoint()->SetStereoViewpoint(nullptr, nullptr);
    if (m_display.SecondViewpoint())
        m_display.SecondViewpoint()->SetStereoViewpoint(nullptr, nullptr);
}

void QoStereoWindowUpdater::CreateStereoViewpoints() const {
    QoStereoscopyHelpers::CreateStereoViewpoints(m_display.Viewpoint().Get());
    if (m_display.SecondViewpoint())
        QoStereoscopyHelpers::CreateStereoViewpoints(m_display.SecondViewpoint().Get());
}

void QoStereoWindowUpdater::EnterStereoMode(VisStereoMode iMode, double iEyeDistance) const {
    KryGraphicWindow* const window = m_display.GraphicWindow().Get();
    // A window already in the mode is left alone, so a new eye distance by itself is not passed
    // on.
    if (QO_CHECK_AS(window, "iGW") && window->GetStereoMode() != iMode)
        window->SetStereoMode(iMode, static_cast<float>(iEyeDistance));
}

void QoStereoWindowUpdater::SetPixelSize(const QoVPPixelSize& iLeft, const QoVPPixelSize& iRight) const {
    // The window holds one pixel size for both eyes, so they share the mean: widths of 0.5 and 0.7
    // give 0.6.
    const QoVPPixelSize mean{(iLeft.width + iRight.width) / 2.0, (iLeft.height + iRight.height) / 2.0};
    if (!m_display || !mean.IsUsable())
        return;
    m_display.GraphicWindow()->SetMMInSupportUnit(static_cast<float>(mean.Density()));
    m_display.GraphicWindow()->SetRatioWH(static_cast<float>(mean.Aspect()));
}
