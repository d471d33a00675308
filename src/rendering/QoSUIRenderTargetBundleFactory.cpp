/*
 * Collects the settings of a scenario as flags and turns them into a Multipipe bundle with its
 * toggles. Build reads the flags at the moment it is called, creates the bundle and hands it the
 * list from BuildToggles, so the caller has only to add displays and activate it.
 */
#include "rendering/QoSUIRenderTargetBundleFactory.h"

#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/toggles/QoSUIMasterRenderingToggle.h"
#include "rendering/toggles/QoSUIMultipipeToggle.h"
#include "rendering/toggles/QoSUIViewerRenderingToggle.h"
#include "rendering/toggles/QoSUIViewpointsClippingToggle.h"

QoUnknownPtr<QoSUIRenderTargetBundleFactory>
QoSUIRenderTargetBundleFactory::Create(KryVuzViewer* iViewer, QoUnknownPtr<QoSUIInteractionContext> iIC) {
    if (!QO_CHECK(iViewer) || !QO_CHECK(iIC.Get()))
        return {};
    return qoAdopt(new QoSUIRenderTargetBundleFactory(iViewer, std::move(iIC)));
}

QoSUIRenderTargetBundleFactory::QoSUIRenderTargetBundleFactory(KryVuzViewer* iViewer,
                                                               QoUnknownPtr<QoSUIInteractionContext> iIC)
    : m_viewer(iViewer), m_IC(std::move(iIC)) {}

QoUnknownPtr<QoSUIRenderTargetBundle> QoSUIRenderTargetBundleFactory::Build() const {
    // The strong reference keeps the viewer alive until the bundle has been built.
    const QoUnknownPtr<KryVuzViewer> viewer = m_viewer.Lock();
    if (!QO_CHECK(viewer.Get()))
        return {};
    auto bundle = QoSUIRenderTargetBundle::Create(viewer.Get(), QoSUIRenderTargetBundleKind::Multipipe);
    // The bundle comes first because each toggle is created with it. An empty list from
    // BuildToggles still leaves a bundle to return.
    if (QO_CHECK(bundle.Get()))
        bundle->SetToggles(BuildToggles(bundle));
    return bundle;
}

std::vector<QoUnknownPtr<QoSUIBehaviour>>
QoSUIRenderTargetBundleFactory::BuildToggles(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle) const {
    // The list is made whole or not at all: a toggle that cannot be created drops those made
    // before it.
    if (!QO_CHECK(iRenderBundle.Get()) || !QO_CHECK(m_IC.Get()))
        return {};

    const auto renderingToggle = QoSUIViewerRenderingToggle::Create(iRenderBundle, m_IC);
    if (!QO_CHECK(renderingToggle.Get()))
        return {};
    if (m_groundLock)
        renderingToggle->AddGroundLock();
    if (m_asynchronousRendering)
        renderingToggle->AddAsynchronousRendering();

    const auto mpToggle = QoSUIMultipipeToggle::Create(iRenderBundle, m_IC);
    if (!QO_CHECK(mpToggle.Get()))
        return {};
    mpToggle->Highlight(m_highlight);
    mpToggle->Prehighlight(m_prehighlight);
    mpToggle->MirrorWindow(m_mirrorWindow);
    mpToggle->OpenXR(m_openXR);

    const auto masterRenderingToggle = QoSUIMasterRenderingToggle::Create(iRenderBundle, m_masterRendering);
    if (!QO_CHECK(masterRenderingToggle.Get()))
        return {};

    const auto vpClippingToggle = QoSUIViewpointsClippingToggle::Create(iRenderBundle, m_IC);
    if (!QO_CHECK(vpClippingToggle.Get()))
        return {};

    // The order matters: the bundle activates and steps the toggles from first to last and
    // deactivates them from last to first.
    return {renderingToggle, mpToggle, masterRenderingToggle, vpClippingToggle};
}
