/*
 * Turns viewer and window notifications into calls on the scenario. Subscribing stores a callback
 * id, which unsubscribing needs together with the same source; each notification then reaches the
 * scenario through one shared call path.
 */
#include "core/QoSUIScenarioEventSubscriber.h"

#include "core/QoSUIScenario.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"

#include <functional>

void QoSUIScenarioEventSubscriber::SubscribeViewerDestroyed(KryVuzViewer* iViewer) {
    if (iViewer) {
        // Only one id is kept, so an earlier viewer must be unsubscribed first, or its callback
        // could no longer be removed. The lambda captures this, so the callback must also go
        // before the subscriber does.
        m_viewerDestroyedCallback =
            AddCallback(iViewer, KryVuzViewer::VIEWER_DESTROYED, [this](KryNotification*) { OnViewerDestroyed(); });
    }
}

void QoSUIScenarioEventSubscriber::UnsubscribeViewerDestroyed(KryVuzViewer* iViewer) {
    Unsubscribe(iViewer, m_viewerDestroyedCallback);
}

void QoSUIScenarioEventSubscriber::SubscribeGraphicWindowSwap(KryGraphicWindow* iWindow) {
    if (iWindow) {
        m_swapCallback = AddCallback(iWindow, KryGraphicWindow::GRAPHICWINDOW_SWAP,
                                     [this](KryNotification*) { OnGraphicWindowSwap(); });
    }
}

void QoSUIScenarioEventSubscriber::UnsubscribeGraphicWindowSwap(KryGraphicWindow* iWindow) {
    Unsubscribe(iWindow, m_swapCallback);
}

void QoSUIScenarioEventSubscriber::OnViewerDestroyed() {
    CallScenario(&QoSUIScenario::ViewerDestroyed);
}

void QoSUIScenarioEventSubscriber::OnGraphicWindowSwap() {
    CallScenario(&QoSUIScenario::GraphicWindowSwap);
}

void QoSUIScenarioEventSubscriber::OnViewpointModified() {
    CallScenario(&QoSUIScenario::ViewpointModified);
}

void QoSUIScenarioEventSubscriber::Unsubscribe(KryCallbackSource* iSource, KryCallbackId& ioCallback) {
    if (iSource && ioCallback != kNoCallback)
        RemoveCallback(iSource, ioCallback);
    // Cleared even without a source, so a repeated call removes nothing twice.
    ioCallback = kNoCallback;
}

void QoSUIScenarioEventSubscriber::CallScenario(HRESULT (QoSUIScenario::*iOperation)()) {
    if (!QO_CHECK(m_pSUIScenario))
        return;
    // A listener may let go of the scenario on hearing that it has become inactive.
    const QoUnknownPtr<QoSUIScenario> scenario = qoRetain(m_pSUIScenario);
    // The call is virtual, so a derived scenario's override runs. ViewerDestroyed still uses the
    // scenario after Deactivate, which is why the reference must last until this returns.
    std::invoke(iOperation, *scenario);
}
