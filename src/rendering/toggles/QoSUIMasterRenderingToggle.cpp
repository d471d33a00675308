/*
 * The viewer's draw mode is switched by ApplyMode, which the constructor, the flip key and
 * Deactivate all go through, so m_mode matches the mode last set here. Activate hooks a listener
 * into the viewer; keyboard events then travel from the dispatcher through KeyboardForwarder to
 * KeyboardAction. The viewer is held weakly and checked before use.
 */
#include "rendering/toggles/QoSUIMasterRenderingToggle.h"

#include "platform/devcore/render/QoVisuEventDispatcher.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"

namespace {

using DrawMode = KryGraphicWindow::VirtualWindowDrawMode;

constexpr unsigned kFlipKey = 'J';
constexpr unsigned kFlipModifiers = KryKeybdEvent::kControl | KryKeybdEvent::kShift;

// Acting on the release gives one flip per stroke, however long the key is held. The modifiers
// must match exactly, so a further modifier in the event prevents the flip.
bool IsFlip(const KryKeybdEvent& iEvent) {
    return iEvent.GetType() == KryKeybdEvent::Type::Release && iEvent.GetKey() == kFlipKey &&
           iEvent.GetModifiers() == kFlipModifiers;
}

/// Hands the viewer's keyboard events to the toggle while it lives, and ignores device events. Every event counts as
/// handled.
class KeyboardForwarder final : public QoIVisuEventListener {
public:
    explicit KeyboardForwarder(QoSUIMasterRenderingToggle* iT) : m_toggle(iT) { QO_ASSERT(iT); }

    int KeyboardAction(KryKeybdEvent* iEvent) override {
        const QoUnknownPtr<QoSUIMasterRenderingToggle> toggle = m_toggle.Lock();
        return toggle ? toggle->KeyboardAction(iEvent) : KryVisuEventListener2Adapter::kHandled;
    }

    int DeviceAction(KryNotification*) override { return KryVisuEventListener2Adapter::kHandled; }

private:
    // Weak, because the toggle owns the dispatcher that is given this forwarder; a strong pointer
    // would let them keep each other alive.
    QoWeakPtr<QoSUIMasterRenderingToggle> m_toggle;
};

} // namespace

QoUnknownPtr<QoSUIMasterRenderingToggle> QoSUIMasterRenderingToggle::Create(KryVuzViewer* iVuzViewer, Mode iMode) {
    if (!QO_CHECK(iVuzViewer))
        return {};
    return qoMake<QoSUIMasterRenderingToggle>(iMode, iVuzViewer);
}

QoUnknownPtr<QoSUIMasterRenderingToggle>
QoSUIMasterRenderingToggle::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, bool iMasterRendering) {
    if (!QO_CHECK(iRenderTarget.Get()))
        return {};
    KryVuzViewer* const vuzViewer = iRenderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return {};
    QoUnknownPtr<QoSUIMasterRenderingToggle> toggle = Create(vuzViewer, iMasterRendering ? Mode::On : Mode::Off);
    QO_CHECK(toggle.Get());
    return toggle;
}

QoSUIMasterRenderingToggle::QoSUIMasterRenderingToggle(Mode iMode, KryVuzViewer* iVuzViewer)
    : m_pVuzViewer(iVuzViewer) {
    ApplyMode(iMode);
}

void QoSUIMasterRenderingToggle::ApplyMode(Mode iMode) {
    // With the viewer gone, m_mode keeps its old value.
    if (!QO_CHECK(m_pVuzViewer))
        return;
    m_pVuzViewer.Get()->GetSupport()->SetVirtualWindowDrawMode(iMode == Mode::On ? DrawMode::On : DrawMode::Off);
    m_mode = iMode;
}

HRESULT QoSUIMasterRenderingToggle::Activate() {
    if (m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    KryVuzViewer* const viewer = m_pVuzViewer.Get();
    viewer->GetSupport()->SetAlwaysDrawn();
    m_dispatcher = qoMake<QoVisuEventDispatcher>(viewer, qoMake<KeyboardForwarder>(this));
    viewer->AddEventListener(m_dispatcher.Get(), KryVuzViewer::ListenerPosition::Keyboard);
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIMasterRenderingToggle::Deactivate() {
    if (!m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    // This also sets m_mode, so a toggle created with Off starts from On when it is activated
    // again; Activate itself applies no mode.
    ApplyMode(Mode::On);
    m_dispatcher.Reset();
    m_activated = false;
    return S_OK;
}

int QoSUIMasterRenderingToggle::KeyboardAction(KryKeybdEvent* i_pEvent) {
    // From Off, the first flip switches to On and the next one back to Off. A null event is a
    // failed check and changes nothing.
    if (QO_CHECK(i_pEvent) && IsFlip(*i_pEvent))
        ApplyMode(m_mode == Mode::On ? Mode::Off : Mode::On);
    return KryVisuEventListener2Adapter::kHandled;
}
