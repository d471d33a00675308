/*
 * Copies fixed clipping planes from a viewer's main viewpoint to the screens, so that these clip
 * where the user's view did. The viewpoint and the list of screens are taken at creation, but the
 * clipping is read only in Activate. Deactivate works on the active state alone.
 */
#include "rendering/toggles/QoSUIViewpointsClippingToggle.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"

namespace {

// Only the planes that the mode fixes are filled in, and the others keep their defaults: with near
// 0.5 and far 200, FixedNear passes on 0.5 and drops 200. Automatic clipping would land in the
// default case, so callers have to rule it out first.
QoSUIScreenClipping ScreenClippingOf(const Kry3DViewpoint& iViewpoint) {
    const auto [nearDistance, farDistance] = iViewpoint.GetClippingValue();
    switch (iViewpoint.GetClippingMode()) {
    case KryClippingMode::FixedNear:
        return {.mode = QoSUIScreenClipping::FixedNear, .near = nearDistance};
    case KryClippingMode::FixedFar:
        return {.mode = QoSUIScreenClipping::FixedFar, .far = farDistance};
    case KryClippingMode::FixedNearAndFar:
        return {.mode = QoSUIScreenClipping::FixedNearAndFar, .near = nearDistance, .far = farDistance};
    default:
        QO_REPORT("Unknown VP clipping mode");
        return {};
    }
}

} // namespace

QoUnknownPtr<QoSUIViewpointsClippingToggle>
QoSUIViewpointsClippingToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                      const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    const KryVuzViewer* const vuzViewer = iRenderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return {};
    auto toggle = Create(vuzViewer->GetMain3DViewpoint(), QoSUIModelHelpers::qoGetAllScreens(iIC));
    QO_CHECK(toggle.Get());
    return toggle;
}

// The viewpoint is required, but the list of screens may be empty; activation then succeeds
// without setting anything.
QoUnknownPtr<QoSUIViewpointsClippingToggle> QoSUIViewpointsClippingToggle::Create(Kry3DViewpoint* iSceneViewpoint,
                                                                                  Screens iScreens) {
    if (!QO_CHECK(iSceneViewpoint))
        return {};
    return qoAdopt(new QoSUIViewpointsClippingToggle(iSceneViewpoint, std::move(iScreens)));
}

QoSUIViewpointsClippingToggle::QoSUIViewpointsClippingToggle(Kry3DViewpoint* iSceneViewpoint, Screens iScreens)
    : m_sceneVP(iSceneViewpoint), m_screens(std::move(iScreens)) {}

HRESULT QoSUIViewpointsClippingToggle::Activate() {
    if (m_activated || !QO_CHECK(m_sceneVP))
        return E_FAIL;
    const Kry3DViewpoint& viewpoint = *m_sceneVP.Get();
    // With automatic clipping there is no plane to pass on, so the screens keep their own settings
    // and activation still succeeds.
    if (viewpoint.GetClippingMode() != KryClippingMode::Automatic) {
        for (const auto& screen : m_screens) {
            if (QO_CHECK_AS(screen, "Internal error"))
                screen->SetClipping(ScreenClippingOf(viewpoint));
        }
    }
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIViewpointsClippingToggle::Deactivate() {
    // Reads and clears the state in one step, so a second call in a row returns E_FAIL.
    return std::exchange(m_activated, false) ? S_OK : E_FAIL;
}
