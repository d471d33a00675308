#pragma once

#include "platform/devcore/QoDeviceComponent.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAnalogEvtArgs;
class QoButtonEvtArgs;

/// A controller's trigger as a behaviour sees it from step to step: an analog that says whether it is touched, and a
/// button that clicks at the end of its travel.
class QoTriggerInput {
public:
    QoTriggerInput(QoDeviceComponent iButton, QoDeviceComponent iAnalog);
    QoTriggerInput(const QoTriggerInput&) = delete;
    ~QoTriggerInput();

    void StartListening();
    /// The trigger counts as let go from here on, since its release would go unheard.
    void StopListening();

    /// Takes in what the button has done since the previous step.
    void Step();

    /// Whether the analog lies outside its dead band.
    bool IsTouched() const { return m_analogActive; }
    /// @{
    /// As of the last step. A click that begins and ends between two steps is not seen.
    bool IsHeld() const { return m_buttonHeld; }
    bool WasJustPressed() const { return m_buttonEdge == ButtonEdge::Pressed; }
    bool WasJustReleased() const { return m_buttonEdge == ButtonEdge::Released; }
    /// @}

private:
    enum class ButtonEdge { Pressed, Released, None };

    void OnAnalogUpdated(const QoAnalogEvtArgs& iData);
    void OnButtonUpdated(const QoButtonEvtArgs& iData);

    const QoDeviceComponent m_button;
    const QoDeviceComponent m_analog;
    KryBexSubscription m_analogCB;
    KryBexSubscription m_buttonCB;
    bool m_analogActive = false;
    bool m_buttonPressed = false; ///< as the last event said
    bool m_buttonHeld = false;    ///< as the last step saw it
    ButtonEdge m_buttonEdge = ButtonEdge::None;
};
