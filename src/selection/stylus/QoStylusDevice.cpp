/*
 * Takes a stylus event through two stages: the active gesture recognizers see it first, then the
 * editor manager is asked for an action, which runs at once. A behaviour step has no event, so it
 * skips the recognizers and goes straight to the editors. The activation and manipulation calls go
 * the other way, to the stylus device. That device is held weakly, so once it is gone they do
 * nothing and still return S_OK.
 */
#include "selection/stylus/QoStylusDevice.h"

#include "platform/ifacekit/stylus/QoGestureRecognizer.h"
#include "platform/objkit/KryDowncast.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoStylusDeviceEditorManager.h"

#include <algorithm>
#include <functional>

QO_BIND_BOA(QoIStylusDevice, QoStylusDevice);

// Without a stylus device the object can still be used: events are handled as usual, but
// BehaviorStep returns 0.
QoStylusDevice::QoStylusDevice(VisStylusDevice* iStylusDevice)
    : _pStylusDevice(iStylusDevice), _pDeviceEditorManager(qoMake<QoStylusDeviceEditorManager>()) {
    if (iStylusDevice)
        iStylusDevice->SetQoStylusDevice(this);
}

// The stylus device may have gone first, hence the test; if it is still there, it must not keep a
// pointer to this object.
QoStylusDevice::~QoStylusDevice() {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->SetQoStylusDevice(nullptr);
}

// Activity is tested again on every pass, so a recognizer that an action deactivates gets no
// EndEvent for that event.
template <class Visit>
void QoStylusDevice::ForEachActiveRecognizer(Visit iVisit) {
    m_recognizers.ForEach([](const auto& iRecognizer) { return iRecognizer->IsActive(); },
                          [&](const auto& iRecognizer) { iVisit(*iRecognizer); });
}

// An event of another type fails the downcast and is ignored, which lets HandleEvent try the event
// types one after another without a switch.
template <class Event, class Args>
void QoStylusDevice::FeedRecognizers(const KryNotification* iEvent,
                                     void (QoGestureRecognizer::*iHandler)(KryBaseUnknown*, const Args&)) {
    if (const auto* const event = KryDowncast<const Event>(iEvent)) {
        ForEachActiveRecognizer([&](QoGestureRecognizer& ioRecognizer) {
            std::invoke(iHandler, ioRecognizer, event->GetSender(), event->GetArgs());
        });
    }
}

int QoStylusDevice::HandleEvent(KryNotification* ipEvent, KryBaseUnknown* /*iSender*/, KryManipulator* iFirst,
                                KryManipulator* iSecond) {
    if (!QO_CHECK(ipEvent))
        return 0;
    // An action may end the scenario, and with it this device.
    const auto keepAlive = qoRetain(this);

    ForEachActiveRecognizer([](QoGestureRecognizer& ioRecognizer) { ioRecognizer.BeginEvent(); });
    FeedRecognizers<VisStylusButtonEvent>(ipEvent, &QoGestureRecognizer::OnButtonEvent);
    FeedRecognizers<VisStylusAnalogEvent>(ipEvent, &QoGestureRecognizer::OnAnalogEvent);
    FeedRecognizers<VisStylusTrackerEvent>(ipEvent, &QoGestureRecognizer::OnTrackerEvent);
    FeedRecognizers<VisSUIEntityEvent>(ipEvent, &QoGestureRecognizer::OnSUIEntityEvent);
    // The manager answers with a method of its own that runs the queued editor actions, so it is
    // invoked on the manager. Null means that no editor wants the event.
    if (const QoEditorAction action = _pDeviceEditorManager->GetActionForInteraction(ipEvent, iFirst, iSecond))
        std::invoke(action, *_pDeviceEditorManager, ipEvent, iFirst, iSecond);
    // Must follow the actions, so that they find the recognizers as this event left them, before
    // EndEvent changes anything.
    ForEachActiveRecognizer([](QoGestureRecognizer& ioRecognizer) { ioRecognizer.EndEvent(); });
    return 1;
}

// Actions run from here receive a null event, so one that also serves HandleEvent has to allow for
// that. Both manipulators are read beforehand, and the stylus device is not touched after the
// action.
int QoStylusDevice::BehaviorStep() {
    if (!QO_CHECK(_pStylusDevice))
        return 0;
    const auto keepAlive = qoRetain(this);

    KryManipulator* const first = _pStylusDevice.Get()->GetPreactivatedManipulator();
    KryManipulator* const second = _pStylusDevice.Get()->GetActiveManipulator();
    if (const QoEditorAction action = _pDeviceEditorManager->GetActionForBehaviorStep(first, second))
        std::invoke(action, *_pDeviceEditorManager, nullptr, first, second);
    return 1;
}

HRESULT QoStylusDevice::Leave() {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->Leave();
    return S_OK;
}

HRESULT QoStylusDevice::PreActivation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                      const KryPickPath* iPath) {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->PreActivation(iManipulator, iPaths, iPath);
    return S_OK;
}

HRESULT QoStylusDevice::PreActivation(bool iPick) {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->PreActivation(iPick);
    return S_OK;
}

HRESULT QoStylusDevice::ActivationAndBeginManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                                       const KryPickPath* iPath) {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->ActivationAndBeginManipulation(iManipulator, iPaths, iPath);
    return S_OK;
}

HRESULT QoStylusDevice::ActivationAndBeginManipulation() {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->ActivationAndBeginManipulation();
    return S_OK;
}

HRESULT QoStylusDevice::Manipulation() {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->Manipulation();
    return S_OK;
}

HRESULT QoStylusDevice::EndManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                        const KryPickPath* iPath) {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->EndManipulation(iManipulator, iPaths, iPath);
    return S_OK;
}

HRESULT QoStylusDevice::EndManipulation() {
    if (VisStylusDevice* const stylus = _pStylusDevice.Get())
        stylus->EndManipulation();
    return S_OK;
}

// The manager keeps the editor weakly, so the caller has to keep it alive. Adding it twice gives
// S_FALSE, which still counts as success.
HRESULT QoStylusDevice::AddDeviceEditor(KryBaseUnknown* ipEditor) {
    if (!QO_CHECK(ipEditor))
        return E_FAIL;
    return _pDeviceEditorManager->AddEditor(QoIStylusDeviceEditor_var(ipEditor).Get());
}

// Null counts as already removed and gives S_OK, while an editor that was not added gives E_FAIL.
HRESULT QoStylusDevice::RemoveDeviceEditor(KryBaseUnknown* ipEditor) {
    return ipEditor ? _pDeviceEditorManager->RemoveEditor(QoIStylusDeviceEditor_var(ipEditor).Get()) : S_OK;
}

// Unlike an editor, a recognizer is owned by the list. A duplicate is refused, as it would be fed
// each event twice.
HRESULT QoStylusDevice::AddGestureRecognizer(KryBaseUnknown* iRecognizer) {
    auto recognizer = qoRetain(qoCast<QoGestureRecognizer>(iRecognizer));
    if (!recognizer || std::ranges::count(m_recognizers.Entries(), recognizer) > 0)
        return E_FAIL;
    recognizer->Activate();
    m_recognizers.Append(std::move(recognizer));
    return S_OK;
}

// Removing the first match is enough, since adding refuses duplicates.
HRESULT QoStylusDevice::RemoveGestureRecognizer(KryBaseUnknown* iRecognizer) {
    return m_recognizers.RemoveFirst([&](const auto& iEntry) { return iEntry->IsEqual(iRecognizer); }) ? S_OK : E_FAIL;
}

int QoStylusDevice::GetGestureRecognizerCount() const {
    return static_cast<int>(m_recognizers.Entries().size());
}

// Indices count inactive recognizers too, and shift when an earlier one is removed. The pointer is
// borrowed from the list.
QoGestureRecognizer* QoStylusDevice::GetGestureRecognizer(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetGestureRecognizerCount())
        return nullptr;
    return m_recognizers.Entries()[static_cast<std::size_t>(iIndex)].Get();
}
