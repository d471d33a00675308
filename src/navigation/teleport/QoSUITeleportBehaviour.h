#pragma once

#include "core/QoPointerRay.h"
#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/devcore/avatar/QoAvatarRole.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/KryRepOwner.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAvatarRenderModel;
class QoDeviceHandleEvtArgs;
class QoRenderTarget;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoTeleportRep;

/// What the teleport transforms of a navigation mode ask for. The axes are in the frame of the aiming controller.
struct QoSUITeleportConfiguration {
    QoDeviceComponent button; ///< its release jumps
    QoDeviceComponent analog; ///< shows the preview while it is pushed
    KryMathVector aimAxis;
    KryMathVector orientationAxis; ///< will be at the user's right after the jump
    KryUnicodeString aimName;      ///< of the element that aims
};

/// Lets a headset user point at a place and jump there. While the analog input is pushed, a laser and a marker preview
/// the target, and QoPointerEvent tells where the laser is; releasing the button jumps.
///
/// The target outlives its preview and its jump: until the deactivation, a later release jumps there again.
class PELORN_EXPORT QoSUITeleportBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUITeleportBehaviour, QoSUIBehaviour)

public:
    /// The behaviour and the name of its mode; both are empty, without a report, when no mode teleports. Of several
    /// such modes, the first gives the name and the last the transforms.
    static std::pair<KryUnicodeString, QoUnknownPtr<QoSUITeleportBehaviour>> CreateFromNavigationModes(
        const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
        const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoDeviceHandles& iDevices,
        const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const QoSUINavigationModes& iNavModes);

    static QoUnknownPtr<QoSUITeleportBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoDeviceHandles& iDevices,
           const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const QoSUINavigationModes& iNavModes);

    /// @param iAvatar the local one; it is held weakly
    /// @param iAnalog is read on the button's device
    static QoUnknownPtr<QoSUITeleportBehaviour>
    Create(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoAvatar::Role iAimSide, const QoDeviceComponent& iButton,
           const QoDeviceComponent& iAnalog, const KryMathVector& iAimAxis, const KryMathVector& iOrientationAxis);

    static QoOpt<QoSUITeleportConfiguration> BuildConfiguration(const QoSUINavigationModes& iNavModes,
                                                                const QoDeviceHandles& iDevices,
                                                                const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// The last mode that has a teleport transform, or null.
    static QoUnknownPtr<QoSUINavigationMode> FindTeleportMode(const QoSUINavigationModes& iNavModes);
    static bool HasTeleportTransform(const QoUnknownPtr<QoSUINavigationMode>& iNavMode);

    ~QoSUITeleportBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    /// Where the aim meets the scene or the virtual floor.
    struct Landing {
        KryMathPoint point;
        KryMathVector normal;
        bool level = false; ///< enough to stand on
    };

    QoSUITeleportBehaviour(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, QoUnknownPtr<QoSUIInteractionContext> iIC,
                           QoUnknownPtr<QoRenderTarget> iRenderTarget, QoAvatar::Role iAimSide,
                           const QoDeviceComponent& iButton, const QoDeviceComponent& iAnalog,
                           const KryMathVector& iAimAxis, const KryMathVector& iOrientationAxis);

    /// The room's Y axis in the scene, of unit length.
    static KryMathVector GetUpAxis(const QoSUIInteractionContext& iIC);
    /// Of the room's origin, along that axis.
    static double GetFloorHeight(const QoSUIInteractionContext& iIC);

    void OnDeviceChanged(const QoDeviceHandleEvtArgs& iArgs);
    bool IsAnalogPushed() const;
    void ShowPreview();
    void EndPreview();
    void SetAmbiancePickMode(unsigned iMode) const;
    void JumpToTarget(QoAvatarRenderModel& ioAvatar, const KryMathTransformation& iSceneFromHead,
                      const KryMathTransformation& iSceneFromController) const;

    void ComputeTarget(const KryMathTransformation& iSceneFromAim);
    QoOpt<Landing> FindLanding(const KryMathPoint& iOrigin, const KryMathVector& iDirection) const;
    KryMathTransformation MarkerPose(const Landing& iLanding, const KryMathTransformation& iSceneFromAim) const;
    void DispatchPointer(const QoPointerRay& iPointer);

    const QoUnknownPtr<QoRenderTarget> m_renderTarget;
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const QoWeakPtr<QoAvatarRenderModel> m_avatar;
    const QoAvatar::Role m_aimSide;
    const QoUnknownPtr<QoDeviceHandle> m_device;
    const QoAtomicID m_buttonID;
    const QoAtomicID m_analogID;
    const KryMathVector m_aimAxis;
    const KryMathVector m_orientationAxis;

    // The virtual floor, which is fixed at each activation.
    KryMathVector m_upAxis;
    double m_floorHeight;

    KryBexSubscription m_deviceCB;
    KryRepOwner<QoTeleportRep> m_rep;    ///< from the first preview to the deactivation
    KryMathTransformation m_lastAimPose; ///< of the last pick
    QoOpt<KryMathPoint> m_target;        ///< in the scene; empty unless the user can land there
    QoPointerRay m_lastPointer;
    bool m_buttonPressed = false;
    bool m_previewing = false;
};
