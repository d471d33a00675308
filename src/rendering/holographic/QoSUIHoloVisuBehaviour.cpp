/*
 * Keeps the viewpoints of a holographic headset up to date and passes finished frames to the
 * remoting engine. Create picks one of two modes from the headset's display kind, and the mode
 * decides who drives m_vpBehaviour. Without warp, the ordinary Step does. With warp, the window's
 * begin event steps the viewpoints and its end event commits the rendered texture, so Activate
 * must subscribe to both events.
 */
#include "rendering/holographic/QoSUIHoloVisuBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/uitools/QoEventSubscriber.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"

namespace {

QoUnknownPtr<QoSUIScreen> OnlyScreenOf(const QoUnknownPtr<QoSUIHead>& iHead) {
    if (!QO_CHECK(iHead))
        return {};
    const QoSUIModelHelpers::ScreenList screens = QoSUIModelHelpers::qoGetHeadScreens(iHead);
    // More than one screen is refused as well as none, since nothing here could tell which one to
    // use.
    return QO_CHECK(screens.size()==1) ? screens.front() : nullptr;
}

KryGraphicWindow* WindowOf(KryVuzViewer* iVuzViewer) {
    KryGraphicWindow* const window = QO_CHECK(iVuzViewer) ? iVuzViewer->GetSupport() : nullptr;
    QO_CHECK_AS(window, "GW");
    return window;
}

} // namespace

// Any missing part gives null, so an object that exists has its render bundle and its viewpoint
// behaviour. An opaque display gets the mode without warp, any other kind the mode with it.
QoUnknownPtr<QoSUIHoloVisuBehaviour>
QoSUIHoloVisuBehaviour::Create(const QoUnknownPtr<QoHololensHandle>& iHolo,
                               const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                               const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget) {
    if (!QO_CHECK(iHolo) || !QO_CHECK(iIC) || !QO_CHECK(iRenderTarget))
        return {};
    const bool isOpaque = iHolo->GetHMDSystemProperties().displayKind == QoHMDDisplayKind::Opaque;
    const QoHoloVisuMode mode = isOpaque ? QoHoloVisuMode::QO_NO_WARP : QoHoloVisuMode::QO_WARP;
    const QoUnknownPtr<QoSUIHead> head = QoSUIModelHelpers::qoGetUserHead(iIC);
    if (!QO_CHECK(head))
        return {};
    const QoUnknownPtr<QoSUIScreen> holoScreen = OnlyScreenOf(head);
    if (!QO_CHECK(holoScreen))
        return {};
    auto vpBehaviour = QoSUIViewpointsUpdateBehaviour::Create(iRenderTarget, {holoScreen});
    if (!QO_CHECK(vpBehaviour))
        return {};

    // The viewpoint behaviour must be set up for the same mode that this object is built with.
    // Without warp it is also given the head and the headset's head tracker.
    if (mode == QoHoloVisuMode::QO_WARP)
        vpBehaviour->SetHoloScreen(holoScreen);
    else
        vpBehaviour->SetSideBySideSpec(head, holoScreen, {iHolo, QoAtomicType::TRACKER, QoHeadsetIDs::kHead});
    return qoAdopt(new QoSUIHoloVisuBehaviour(mode, iRenderTarget, std::move(vpBehaviour)));
}

QoSUIHoloVisuBehaviour::QoSUIHoloVisuBehaviour(QoHoloVisuMode iMode,
                                               QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle,
                                               QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> iViewpointsUpdate)
    : m_visuMode(iMode), m_renderBundle(std::move(iRenderBundle)), m_vpBehaviour(std::move(iViewpointsUpdate)) {}

// Activating twice is harmless and returns S_OK, without a second subscription.
HRESULT QoSUIHoloVisuBehaviour::Activate() {
    if (!QO_CHECK(m_renderBundle) || !QO_CHECK(m_vpBehaviour))
        return E_FAIL;
    if (m_activated)
        return S_OK;
    if (m_visuMode == QoHoloVisuMode::QO_WARP && !SubscribeToTimeWarp())
        return E_FAIL;
    if (!QO_CHECK(SUCCEEDED(m_vpBehaviour->Activate())))
        return E_FAIL;
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIHoloVisuBehaviour::Deactivate() {
    if (!QO_CHECK(m_vpBehaviour))
        return E_FAIL;
    if (!m_activated)
        return S_OK;
    // A failure here is checked but does not stop the rest, so the subscriptions are dropped in
    // any case and the object counts as inactive.
    QO_CHECK(SUCCEEDED(m_vpBehaviour->Deactivate()));
    m_beginTimeWarp.Reset();
    m_endTimeWarp.Reset();
    m_activated = false;
    return S_OK;
}

// Does nothing in warp mode, where OnBeginTimeWarp steps the viewpoints; doing both would update
// them twice.
void QoSUIHoloVisuBehaviour::Step(double iDeltaTime) {
    if (m_visuMode == QoHoloVisuMode::QO_NO_WARP)
        m_vpBehaviour->Step(iDeltaTime);
}

bool QoSUIHoloVisuBehaviour::SubscribeToTimeWarp() {
    using Subscriber = QoEventSubscriber<QoSUIHoloVisuBehaviour>;
    // The events are tied to the window that the viewer has at activation. If the viewer gets
    // another one, the behaviour must be deactivated and activated again to follow it.
    KryGraphicWindow* const window = WindowOf(m_renderBundle->Viewer());
    if (!window)
        return false;
    m_beginTimeWarp = Subscriber::Create(window, KryGraphicWindow::GRAPHICWINDOW_BEGINTIMEWARP, this,
                                         &QoSUIHoloVisuBehaviour::OnBeginTimeWarp);
    m_endTimeWarp = Subscriber::Create(window, KryGraphicWindow::GRAPHICWINDOW_ENDTIMEWARP, this,
                                       &QoSUIHoloVisuBehaviour::OnEndTimeWarp);
    return true;
}

void QoSUIHoloVisuBehaviour::OnBeginTimeWarp() {
    if (!QO_CHECK(m_visuMode==QoHoloVisuMode::QO_WARP))
        return;
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    // Without a link the scenario has told the user, once.
    if (holo && holo->CanBeginFrame())
        m_vpBehaviour->Step(0.0);
}

void QoSUIHoloVisuBehaviour::OnEndTimeWarp() {
    if (!QO_CHECK(m_renderBundle) || !QO_CHECK(m_visuMode==QoHoloVisuMode::QO_WARP))
        return;
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    // Asked before the texture is looked up, so a frame that cannot be committed is dropped
    // quietly and not as a failed check.
    if (!holo || !holo->CanCommitFrame())
        return;
    const KryGraphicWindow* const window = WindowOf(m_renderBundle->Viewer());
    // The image is taken from the first sub-window, not from the window that sends the events. A
    // missing window, sub-window or texture means that nothing is committed.
    const KryGraphicWindow* const renderingWindow = window ? window->GetSubWindow(0) : nullptr;
    const VisOffscreenTexture* const offscreenTexture = renderingWindow ? renderingWindow->OffscreenTexture() : nullptr;
    if (!offscreenTexture)
        return;
    // The size comes from the same sub-window as the texture, because the two are committed
    // together.
    const auto [offscreenTextureW, offscreenTextureH] = renderingWindow->GetMultipipeData()->GetRenderSize();
    QO_CHECK(holo->CommitHoloFrame(offscreenTexture, offscreenTextureW, offscreenTextureH));
}
