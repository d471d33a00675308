#pragma once

#include "platform/uitools/KryEventSubscriber.h"

class KryGraphicWindow;
class KryVuzViewer;
class QoSUIScenario;

/// Turns the notifications of a viewer, its window and its viewpoint into calls on a scenario.
class QoSUIScenarioEventSubscriber final : public KryEventSubscriber {
public:
    /// @param iScenario owns the subscriber
    explicit QoSUIScenarioEventSubscriber(QoSUIScenario* iScenario) : m_pSUIScenario(iScenario) {}

    /// @{
    /// Each accepts null.
    void SubscribeViewerDestroyed(KryVuzViewer* iViewer);
    void UnsubscribeViewerDestroyed(KryVuzViewer* iViewer);
    void SubscribeGraphicWindowSwap(KryGraphicWindow* iWindow);
    void UnsubscribeGraphicWindowSwap(KryGraphicWindow* iWindow);
    /// @}

    void OnViewerDestroyed();
    void OnGraphicWindowSwap();
    /// For the scenario that wants it to bind to its viewpoint, with AddCallback.
    void OnViewpointModified();

private:
    static void Unsubscribe(KryCallbackSource* iSource, KryCallbackId& ioCallback);
    void CallScenario(HRESULT (QoSUIScenario::*iOperation)());

    QoSUIScenario* m_pSUIScenario;
    KryCallbackId m_viewerDestroyedCallback = kNoCallback;
    KryCallbackId m_swapCallback = kNoCallback;
};
