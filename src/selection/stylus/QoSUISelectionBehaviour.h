#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/mathcore/KryMathVector.h"
#include "platform/objkit/QoOpt.h"

class QoAvatarRenderModel;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class QoSUIStylusDeviceLaserSelectionEditor;

/// The inputs of a "Select" interaction, resolved.
struct QoSelectionConfiguration {
    QoDeviceComponent button; ///< presses
    QoDeviceComponent analog; ///< hovers while it is deflected
    QoDeviceComponent tracker;
    KryBaseUnknown_var aimElement;
    KryMathVector laserDirection; ///< in the aim element's frame
};

/// Lets the user select in the scene with a controller's laser, and raises QoPointerEvent as the laser changes.
///
/// The work is done by a stylus editor, which gets events only if a QoSUIDeviceEventsToggle was activated first.
class QoSUISelectionBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUISelectionBehaviour, QoSUIBehaviour)

public:
    static constexpr const char* kInteractionType = "Select";

    /// From the interaction of that type; null when there is none, or it does not resolve.
    static QoUnknownPtr<QoSUISelectionBehaviour> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                        const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                        const QoDeviceHandles& iDevices,
                                                        const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                                        const QoSUIInteractionModes& iInteractions);
    static QoUnknownPtr<QoSUISelectionBehaviour>
    Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
           const KryBaseUnknown_var& iAimElement, const QoDeviceComponent& iTracker, const QoDeviceComponent& iButton,
           const QoDeviceComponent& iAnalog, const KryMathVector& iLaserDirection);

    /// Records an error for the user when the analog's or the button's mapping does not resolve.
    static QoOpt<QoSelectionConfiguration> ReadConfiguration(const QoSUIInteractionModes& iInteractions,
                                                             const QoDeviceHandles& iDevices,
                                                             const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    ~QoSUISelectionBehaviour() override;

    /// E_FAIL, and still inactive, without a viewer.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "Selection"; }

    /// The avatar whose right hand shows the laser to the peers; a set-up without a headset gives none.
    void SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

    /// @{
    /// These last until the behaviour is deactivated, and do nothing while it is.
    void SetConstantPreselection(bool iOn);
    void ToggleSelectionLaser(bool iShow);
    /// @}

private:
    friend class QoSUIStylusDeviceLaserSelectionEditor;

    QoSUISelectionBehaviour(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                            const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                            QoSelectionConfiguration iConfiguration);

    /// False without a viewer.
    bool Attach();
    /// Without a viewer the editor stays, with nothing left to send it events.
    void Detach();

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoSelectionConfiguration m_configuration;
    QoUnknownPtr<QoAvatarRenderModel> m_avatar;
    QoUnknownPtr<QoSUIStylusDeviceLaserSelectionEditor> m_editor; ///< null while detached
};
