/*
 * Turns stylus and button input into a pick result and queued calls to the installed device. A
 * stylus event first refreshes m_viewerEvent, then goes through Deliver, which passes the viewer
 * and both manipulators along with it. The phase and manipulators change only through the calls
 * below, so what is set during one event is what the next one carries.
 */
#include "platform/visbase/VisStylusDevice.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/input/KryManipulator.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"

void VisStylusDevice::SetQoStylusDevice(QoIStylusDevice* iDevice) {
    m_installed = iDevice;
    // With the held buttons forgotten, the next report of a button that is still down reaches the
    // new device as a press.
    m_heldButtons.clear();
}

HRESULT VisStylusDevice::AddDeviceEditor(KryBaseUnknown* iEditor) {
    return m_installed ? m_installed.Get()->AddDeviceEditor(iEditor) : E_FAIL;
}

HRESULT VisStylusDevice::RemoveDeviceEditor(KryBaseUnknown* iEditor) {
    return m_installed ? m_installed.Get()->RemoveDeviceEditor(iEditor) : E_FAIL;
}

void VisStylusDevice::Leave() {
    m_phase = Phase::Idle;
    m_preactivated.Reset();
    m_active.Reset();
}

void VisStylusDevice::PreActivation(bool iPick) {
    m_phase = Phase::Preactivation;
    if (iPick)
        m_preactivated.Reset();
}

void VisStylusDevice::ActivationAndBeginManipulation() {
    m_phase = Phase::Activation;
    // The manipulator stays preactivated as well, so during a drag both getters return it. If none
    // was preactivated, the active one becomes null.
    m_active = m_preactivated;
}

void VisStylusDevice::EndManipulation() {
    m_phase = Phase::Preactivation;
    m_active.Reset();
}

void VisStylusDevice::PreActivation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                    const KryPickPath* iPath) {
    // With neither a path nor a list this stays empty, and so nothing is under the stylus.
    KryPickPathList under;
    if (iPath)
        under.Append(*iPath);
    else if (iPaths)
        under = *iPaths;
    m_viewerEvent = KryViewerEvent(under);
    m_phase = Phase::Preactivation;
    m_preactivated = iManipulator;
}

void VisStylusDevice::ActivationAndBeginManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                                     const KryPickPath* iPath) {
    // This must come first: the call after it copies the manipulator stored here and replaces the
    // phase.
    PreActivation(iManipulator, iPaths, iPath);
    ActivationAndBeginManipulation();
}

void VisStylusDevice::EndManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                      const KryPickPath* iPath) {
    EndManipulation();
    PreActivation(iManipulator, iPaths, iPath);
}

void VisStylusDevice::HandleStylusEvent(const QoUnknownPtr<VisStylusEvent>& iEvent) {
    const VisStylusButtonStatus code = iEvent->GetCode();
    // A release, a pressed move or a move without pick matches no branch while picking is enabled,
    // and so keeps the last pick.
    if (code == QO_LEAVE)
        m_viewerEvent = {};
    else if (!m_pickingEnabled)
        m_viewerEvent = KryViewerEvent(m_givenPaths);
    else if (code == QO_MOVE || code == QO_PRESS)
        m_viewerEvent = KryViewerEvent(Pick(iEvent->GetPose()));

    // The pick above is refreshed even when the event is not delivered.
    if (!m_PPXMode)
        Deliver(iEvent);
}

void VisStylusDevice::HandleButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs) {
    // A release is delivered even if its press was never recorded; only a repeated press stops
    // here.
    if (!iArgs.IsPressed())
        m_heldButtons.erase({iSender, iArgs.GetID()});
    else if (!m_heldButtons.emplace(iSender, iArgs.GetID()).second)
        return;
    Deliver(qoMake<VisStylusButtonEvent>(iSender, iArgs));
}

void VisStylusDevice::Deliver(QoUnknownPtr<KryNotification> iEvent) {
    m_events.push_back(std::move(iEvent));
    // An outer call is already in the loop below and will deliver this event. If handling A raises
    // B, the size is 2 and this returns; the loop then pops A and sends B.
    if (m_events.size() > 1)
        return;

    // A handler may drop the last other reference to the viewer, which the loop still uses.
    const auto keepAlive = qoRetain(&m_viewer);
    for (; !m_events.empty(); m_events.pop_front()) {
        // Locked anew for each event, since a handler may uninstall or replace the device; events
        // left without one are discarded.
        if (const auto device = m_installed.Lock())
            device->HandleEvent(m_events.front().Get(), &m_viewer, GetPreactivatedManipulator(),
                                GetActiveManipulator());
    }
}

KryPickPathList VisStylusDevice::Pick(const KryMathTransformation& iSceneFromStylus) const {
    const VisPickRequest request{.ray = {iSceneFromStylus * m_pickingOrigin, iSceneFromStylus * m_pickingDirection}};
    KryGraphicWindow* const display = m_viewer.GetSupport()->GetSubWindow(0);
    if (!display)
        return m_viewer.Pick(request);

    // The displays may show the model moved or scaled, and the user points at what is shown.
    KryPickPathList paths;
    display->Pick(*display->GetMultipipeData()->GetSlaveViewpoint(m_viewer.GetMain3DViewpoint(), 0), request, paths);
    return paths;
}
