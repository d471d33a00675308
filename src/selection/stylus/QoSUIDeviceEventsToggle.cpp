/*
 * Passes the events of the devices and of the user's head and hands on to the viewer's window, and
 * has the stylus device stepped. Activate builds the subscriptions and then the stylus device, and
 * Deactivate drops both. The viewer is looked up anew through the render target for each event and
 * each step, and is not kept here.
 */
#include "selection/stylus/QoSUIDeviceEventsToggle.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "selection/stylus/QoStylusDevice.h"

#include <functional>

QoUnknownPtr<QoSUIDeviceEventsToggle>
QoSUIDeviceEventsToggle::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, QoDeviceHandles iDevices) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    return qoAdopt(new QoSUIDeviceEventsToggle(iIC, iRenderTarget, std::move(iDevices)));
}

QoSUIDeviceEventsToggle::QoSUIDeviceEventsToggle(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                 const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                 QoDeviceHandles iDevices)
    : m_renderTarget(iRenderTarget), m_IC(iIC), m_devices(std::move(iDevices)) {}

QoSUIDeviceEventsToggle::~QoSUIDeviceEventsToggle() {
    QoSUIDeviceEventsToggle::Deactivate();
}

template <class Source, class Args>
void QoSUIDeviceEventsToggle::Forward(const QoUnknownPtr<Source>& iSource, KryBexEvent* iEvent,
                                      void (KryGraphicWindow::*iHandle)(KryBaseUnknown*, const Args&)) {
    // The handler captures the render target and the member pointer but not this object, so it
    // does not depend on the toggle while it runs.
    const auto forward = [renderTarget = m_renderTarget, iHandle](KryBaseUnknown* iSender, KryBexEventArgs* iArgs) {
        const auto* const pArgs = dynamic_cast<const Args*>(iArgs);
        const KryVuzViewer* const viewer = renderTarget->Viewer();
        // Arguments of another type trip the check, whereas a missing viewer just drops the event.
        if (QO_CHECK(pArgs) && viewer)
            std::invoke(iHandle, viewer->GetSupport(), iSender, *pArgs);
    };
    m_subscriptions.emplace_back(iSource, iEvent, qoFunctionHandler(forward));
}

HRESULT QoSUIDeviceEventsToggle::Activate() {
    if (!QO_CHECK(m_devices.size()))
        return E_FAIL;
    // Subscribing a second time would deliver each event to the window twice.
    if (m_activated)
        return S_OK;

    for (const auto& device : m_devices) {
        // Args is deduced from the window method's parameter, so the method passed here also
        // decides which type the handler casts the event to.
        Forward(device, QoDeviceHandleEvents::QoDeviceButtonUpdated(), &KryGraphicWindow::HandleStylusButtonEvent);
        Forward(device, QoDeviceHandleEvents::QoDeviceAnalogUpdated(), &KryGraphicWindow::HandleStylusAnalogEvent);
        Forward(device, QoDeviceHandleEvents::QoDeviceTrackerUpdated(), &KryGraphicWindow::HandleStylusTrackerEvent);
    }
    KryBexEvent* const entityUpdated = QoSUIEvents::SUIEntityUpdated();
    Forward(QoSUIModelHelpers::qoGetUserHead(m_IC), entityUpdated, &KryGraphicWindow::HandleSUIEntityEvent);
    Forward(QoSUIModelHelpers::qoGetUserRightHand(m_IC), entityUpdated, &KryGraphicWindow::HandleSUIEntityEvent);
    Forward(QoSUIModelHelpers::qoGetUserLeftHand(m_IC), entityUpdated, &KryGraphicWindow::HandleSUIEntityEvent);
    // Set before the viewer is looked up, so after an E_FAIL below a repeated Activate returns at
    // once. Only a Deactivate in between makes it try for the stylus device again.
    m_activated = true;

    const KryVuzViewer* const viewer = m_renderTarget->Viewer();
    if (!viewer)
        return E_FAIL;
    m_stylusDevice = qoMake<QoStylusDevice>(viewer->GetStylusDevice());
    return S_OK;
}

HRESULT QoSUIDeviceEventsToggle::Deactivate() {
    // The subscriptions go first, so that forwarding has ended when the stylus device is released.
    // Repeating these steps does no harm, which the destructor relies on.
    m_subscriptions.clear();
    m_stylusDevice.Reset();
    m_activated = false;
    return S_OK;
}

void QoSUIDeviceEventsToggle::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return;
    // Steps whichever device the viewer's stylus currently has, which need not be m_stylusDevice
    // and may be null.
    if (QoIStylusDevice* const device = vuzViewer->GetStylusDevice()->GetQoStylusDevice())
        device->BehaviorStep();
}
