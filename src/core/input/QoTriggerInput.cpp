/*
 * Turns a trigger's device events into state that can be polled. The handlers store the latest
 * analog and button state; the analog shows at once, while a button change shows only after Step
 * has compared it with what the previous step saw.
 */
#include "core/input/QoTriggerInput.h"

#include "platform/devcore/QoDeviceHandle.h"

#include <cmath>

namespace {

constexpr double kAnalogDeadBand = 0.01;

} // namespace

QoTriggerInput::QoTriggerInput(QoDeviceComponent iButton, QoDeviceComponent iAnalog)
    : m_button(std::move(iButton)), m_analog(std::move(iAnalog)) {}

QoTriggerInput::~QoTriggerInput() = default;

void QoTriggerInput::StartListening() {
    m_analogCB = KryBexSubscription(
        m_analog.device, QoDeviceHandleEvents::QoDeviceAnalogUpdated(),
        qoFunctionHandler<QoAnalogEvtArgs>([this](const QoAnalogEvtArgs& iData) { OnAnalogUpdated(iData); }));
    m_buttonCB = KryBexSubscription(
        m_button.device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
        qoFunctionHandler<QoButtonEvtArgs>([this](const QoButtonEvtArgs& iData) { OnButtonUpdated(iData); }));
}

void QoTriggerInput::StopListening() {
    m_analogCB.Reset();
    m_buttonCB.Reset();
    m_analogActive = false;
    // Pressed and held are cleared together, so the next Step finds no difference and reports no
    // release.
    m_buttonPressed = false;
    m_buttonHeld = false;
    m_buttonEdge = ButtonEdge::None;
}

void QoTriggerInput::Step() {
    m_buttonEdge = ButtonEdge::None;
    if (m_buttonPressed != m_buttonHeld)
        m_buttonEdge = m_buttonPressed ? ButtonEdge::Pressed : ButtonEdge::Released;
    m_buttonHeld = m_buttonPressed;
}

void QoTriggerInput::OnAnalogUpdated(const QoAnalogEvtArgs& iData) {
    // Events for another component of the same device are ignored. A value of 0.005 or -0.005
    // counts as untouched, 0.02 as touched.
    if (iData.GetID() == m_analog.id)
        m_analogActive = std::abs(iData.GetValue()) > kAnalogDeadBand;
}

void QoTriggerInput::OnButtonUpdated(const QoButtonEvtArgs& iData) {
    if (iData.GetID() == m_button.id)
        m_buttonPressed = iData.IsPressed();
}
