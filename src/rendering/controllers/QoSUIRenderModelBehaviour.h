#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/avatar/QoAvatarRole.h"
#include "platform/ifacekit/entities/QoISUIController.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAvatarRenderModel;
class QoSUIAnimatedItemsEditor;
class QoSUIController;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class VisStylusDevice;

/// Shows and steps the local user's avatar, and draws on its controllers what the two controller entities ask for:
/// meshes, tooltips, stickers and the textures of the current navigation mode.
class QoSUIRenderModelBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIRenderModelBehaviour, QoSUIBehaviour)

public:
    /// For the first device and the controllers of the first user, to which it gives the textures of the modes.
    static QoUnknownPtr<QoSUIRenderModelBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
           const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle, const QoSUINavigationModes& iNavigationModes);

    /// The last four may be null. The device and the bundle serve only to animate the keys; without both controllers
    /// nothing is drawn on either.
    static QoUnknownPtr<QoSUIRenderModelBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
           const KryBaseUnknown_var& iLeftController, const KryBaseUnknown_var& iRightController);

    ~QoSUIRenderModelBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    /// See QoAvatarRenderModel::GetComponentPosition.
    bool GetComponentPosition(QoAtomicType::Type iType, QoAtomicID iID, KryMathTransformation& oLocal,
                              KryMathTransformation& oWorld, float& oWidth, float& oHeight) const;

    /// @param iSide any role but the two hands stands for both
    void SetRenderModelVisibility(bool iVisible, QoAvatar::Role iSide);

private:
    QoSUIRenderModelBehaviour(QoUnknownPtr<QoAvatarRenderModel> iAvatar, QoUnknownPtr<QoSUIInteractionContext> iIC,
                              QoUnknownPtr<QoDeviceHandle> iDevice, QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle,
                              QoISUIController_var iLeftController, QoISUIController_var iRightController);

    bool HasControllers() const { return m_leftController && m_rightController; }
    KryBexSubscription SubscribeTo(const QoISUIController_var& iController);
    void OnControllerUpdated(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);

    void UpdateMeshesAndTooltips();
    /// The empty name removes every texture.
    void PlaceTextures(const KryUnicodeString& iModeName);

    bool AnimatesItems() const;
    /// Null, after a report, without a viewer.
    VisStylusDevice* StylusDevice() const;
    void InstallAnimatedItemsEditor();
    void RemoveAnimatedItemsEditor();

    QoUnknownPtr<QoAvatarRenderModel> m_avatar;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoUnknownPtr<QoDeviceHandle> m_deviceHandle;
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    QoISUIController_var m_leftController;
    QoISUIController_var m_rightController;
    KryUnicodeString m_currentNavigationMode; ///< the mode whose textures are placed
    KryBexSubscription m_leftControllerCB;
    KryBexSubscription m_rightControllerCB;
    QoUnknownPtr<QoSUIAnimatedItemsEditor> m_animatedItemsEditor; ///< from the first step until deactivation
};
