#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/uitools/KryBexSubscription.h"

#include <vector>

class KryGraphicWindow;
class QoStylusDevice;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Connects the devices to the stylus editors. While it is active a QoStylusDevice is installed on the viewer and
/// stepped, and the events of the devices and of the user's head and hands go to the viewer's window.
class QoSUIDeviceEventsToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIDeviceEventsToggle, QoSUIBehaviour)

public:
    /// @param iDevices null entries are skipped
    static QoUnknownPtr<QoSUIDeviceEventsToggle> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                        const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                        QoDeviceHandles iDevices);

    ~QoSUIDeviceEventsToggle() override;

    /// Without a viewer it answers E_FAIL, but is active all the same.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    QoSUIDeviceEventsToggle(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                            const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, QoDeviceHandles iDevices);

    /// Has the window handle each such event of the source, which may be null.
    template <class Source, class Args>
    void Forward(const QoUnknownPtr<Source>& iSource, KryBexEvent* iEvent,
                 void (KryGraphicWindow::*iHandle)(KryBaseUnknown*, const Args&));

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoDeviceHandles m_devices;
    std::vector<KryBexSubscription> m_subscriptions;
    QoUnknownPtr<QoStylusDevice> m_stylusDevice;
};
