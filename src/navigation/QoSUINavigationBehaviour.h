#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "core/entities/QoSUIComponentSwitch.h"
#include "navigation/QoNavigationTransformKind.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAvatarRenderModel;
class QoRenderTarget;
class QoSUIController;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;

/// Navigation by modes: holds one behaviour for each mode, runs the current one, and moves on to the next in name order
/// when the user releases the switch button. It answers QoISUINavigationBehaviour.
class PELORN_EXPORT QoSUINavigationBehaviour final : public QoSUIBehaviour, public QoSUIComponentSwitch {
    QO_DECLARE_CLASS(QoSUINavigationBehaviour, QoSUIBehaviour)

public:
    /// @{
    /// The types of the button mappings that switch modes.
    static constexpr const char* kSwitchMappingType = "SwitchNavigationMode";
    static constexpr const char* kSwitchPrevMappingType = "SwitchPrevNavigationMode";
    /// @}

    /// Either may be invalid.
    struct SwitchButtons {
        QoDeviceComponent next;
        QoDeviceComponent previous;
    };

    /// With teleport, and with an overlay that announces each switch. Null when no mode can be run.
    static QoUnknownPtr<QoSUINavigationBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoSUINavigationModes& iNavModes,
           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    /// For a set-up without an avatar: neither teleport nor overlays.
    static QoUnknownPtr<QoSUINavigationBehaviour> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                         const QoSUINavigationModes& iNavModes,
                                                         const QoDeviceHandles& iDevices,
                                                         const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    /// With its switch buttons, but no mode yet.
    static QoUnknownPtr<QoSUINavigationBehaviour> CreateEmpty(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                              const QoDeviceHandles& iDevices,
                                                              const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    /// Of several mappings of one type, the last that resolves counts.
    static SwitchButtons FindSwitchButtons(const QoDeviceHandles& iDevices,
                                           const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// The first mode that is marked as the default, or else the first of all.
    static KryUnicodeString DefaultNavigationMode(const QoSUINavigationModes& iNavModes);
    /// Empty for a mode that is absent or wants no overlay.
    static KryUnicodeString OverlayName(const KryUnicodeString& iNavModeName, const QoSUINavigationModes& iNavModes);

    ~QoSUINavigationBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    /// False, with no change, when the mode has no behaviour.
    bool SetCurrentNavigationMode(const KryUnicodeString& iNavModeName);
    KryUnicodeString GetCurrentNavigationMode() const { return m_currentNavId; }

    /// Null when the mode has none.
    QoUnknownPtr<QoSUIBehaviour> NavBehaviour(const KryUnicodeString& iNavModeName) const;
    /// The first mode added becomes current. A mode keeps the behaviour and the overlay that it was given first.
    /// @param iOverlayName empty for none
    bool AddNavBehaviour(const KryUnicodeString& iNavModeName, const QoUnknownPtr<QoSUIBehaviour>& iNavBehaviour,
                         const KryUnicodeString& iOverlayName);

    /// Concerns the current mode, even while this behaviour is inactive. A teleport mode is turned on or off as a
    /// whole, whatever the component.
    void ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iIndex) override;
    /// Enables or disables the transforms of a kind in every mode.
    void ToggleTransformKind(QoNavigationTransformKind iKind, bool iOn);
    /// Whether the stick of one controller navigates. The choice outlasts a deactivation.
    void SetControllerNavigation(bool iLeft, bool iEnabled);
    /// @param iNavModeName empty for every mode
    void SetNavigationSpeed(double iSpeed, const KryUnicodeString& iNavModeName);

private:
    struct Controller {
        QoUnknownPtr<QoSUIController> entity; ///< null when the user has none
        bool navigates = true;
    };

    QoSUINavigationBehaviour(QoUnknownPtr<QoSUIInteractionContext> iIC, SwitchButtons iButtons);

    static QoUnknownPtr<QoSUINavigationBehaviour>
    CreateWithGenericModes(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoSUINavigationModes& iNavModes,
                           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// False when there is no mode to start in.
    bool StartInDefaultMode(const QoSUINavigationModes& iNavModes);

    void RecordCurrentMode(const KryUnicodeString& iNavModeName);
    void ShowOverlay() const;
    bool HasBothControllers() const { return m_left.entity && m_right.entity; }
    void EnableNavigatingControllers() const;

    KryBexSubscription ListenTo(const QoDeviceComponent& iButton);
    void OnNavigationButton(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);
    void SwitchToNextMode();

    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    KryUnicodeString m_currentNavId; ///< a key of m_navBehaviours, unless that is empty
    std::map<KryUnicodeString, QoUnknownPtr<QoSUIBehaviour>> m_navBehaviours;
    std::map<KryUnicodeString, KryUnicodeString> m_overlayNames; ///< of the modes that have one
    QoWeakPtr<QoAvatarRenderModel> m_avatar;

    const QoDeviceComponent m_buttonNext;
    const QoDeviceComponent m_buttonPrev;
    KryBexSubscription m_buttonNextCB;
    KryBexSubscription m_buttonPrevCB;
    bool m_switchPressed = false;

    Controller m_left;
    Controller m_right;
};
