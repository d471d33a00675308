#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"
#include "platform/uitools/KryBexSubscription.h"

#include <vector>

class QoAvatarRenderModel;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Keeps one of several interaction behaviours active, and moves on to the next at each click of the button that is
/// mapped to "SwitchInteractionMode". Each click raises QoSUIBehaviourEvents::QoInteractionModeSwitchEvent.
///
/// It does not step its behaviours, and leaves them as they are when it is deactivated.
class QoSUIInteractionSwitchBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIInteractionSwitchBehaviour, QoSUIBehaviour)

public:
    using Behaviours = std::vector<QoISUIBehaviour_var>;

    /// A switch without behaviours. Null without mappings.
    static QoUnknownPtr<QoSUIInteractionSwitchBehaviour> Create(QoDeviceHandles iDevices,
                                                                QoUnknownPtr<QoSUIDeviceMappings> iMappings);

    /// @{
    /// The behaviours of a scenario's interactions: those of the command managers, then the selection behaviour when an
    /// interaction has the type "Select". There is no switch among them. Empty when that selection cannot be created.
    static Behaviours Create(const QoISUIScenario_var& iScenario, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                             const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                             const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                             const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                             const QoSUIInteractionModes& iInteractions);
    static Behaviours Create(const QoISUIScenario_var& iScenario, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                             const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                             const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                             const QoSUIInteractionModes& iInteractions);
    /// @}

    /// What the command managers create for the names of the interactions.
    static Behaviours CreateCommandBehaviours(const QoISUIScenario_var& iScenario,
                                              const QoSUIInteractionModes& iInteractions);

    void AddBehaviour(const QoISUIBehaviour_var& iBehaviour);

    /// Without a switch button it succeeds, yet stays inactive. It fails when a mapping of the switch names no button
    /// of the devices, after it has recorded each such mapping.
    HRESULT Activate() override;
    /// Without devices it succeeds, as Activate did, and changes nothing.
    HRESULT Deactivate() override;
    /// The first step while active starts the first behaviour that accepts activation.
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "SwitchInteraction"; }

private:
    QoSUIInteractionSwitchBehaviour(QoDeviceHandles iDevices, QoUnknownPtr<QoSUIDeviceMappings> iMappings);

    /// False when a mapping of the switch names no button of the devices. The last mapping gives the button.
    bool ResolveSwitchButton();
    void OnButtonUpdated(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    /// Moves to the next behaviour that accepts activation, at most once round.
    void Advance();
    void SwitchToCurrent();

    QoDeviceHandles m_devices;
    QoUnknownPtr<QoSUIDeviceMappings> m_mappings;
    QoDeviceComponent m_button;
    KryBexSubscription m_buttonHandler;
    Behaviours m_behaviours;
    std::size_t m_current = 0;
    bool m_wasPressed = false;
    bool m_started = false; ///< never cleared: a later activation goes on with the current behaviour
};
