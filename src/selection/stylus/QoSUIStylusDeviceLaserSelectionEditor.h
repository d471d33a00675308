#pragma once

#include "core/QoPointerRay.h"
#include "platform/ifacekit/stylus/QoStylusDeviceSelectionEditor.h"
#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/KryRepOwner.h"
#include "platform/visbase/input/VisStylusButtonStatus.h"

class QoAvatarRenderModel;
class QoSelectRep;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class QoSUISelectionBehaviour;
class VisStylusDevice;
struct QoDeviceComponent;

/// Makes a controller act as the viewer's stylus: it hovers while its analog gesture is deflected, and presses with its
/// drag gesture, whose entity is the aim. It draws the laser and tells its owner's listeners and the avatar of it.
class QoSUIStylusDeviceLaserSelectionEditor final : public QoStylusDeviceSelectionEditor {
    QO_DECLARE_CLASS(QoSUIStylusDeviceLaserSelectionEditor, QoStylusDeviceSelectionEditor)

public:
    /// @param iOwner raises the pointer events; held weakly, and may be null
    /// @param iLocalDirection of the laser, in the aim's frame
    static QoUnknownPtr<QoSUIStylusDeviceLaserSelectionEditor>
    Create(QoSUISelectionBehaviour* iOwner, const VisStylusDevice& iStylusDevice,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
           const QoDeviceComponent& iTracker, const KryMathVector& iLocalDirection);

    ~QoSUIStylusDeviceLaserSelectionEditor() override;

    /// The avatar is held weakly.
    void SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

    /// Also has the stylus device pick along the laser.
    void CreateLaser();
    /// First releases a press, and leaves.
    void DestroyLaser();

    /// While it is on, the stylus hovers whatever the analog does.
    void SetConstantPreselection(bool iOn) { m_constantPreselection = iOn; }
    /// A hidden laser still selects.
    void ToggleSelectionLaser(bool iShow);

    QoEditorAction GetActionForBehaviorStep(KryManipulator* iFirst, KryManipulator* iSecond) override;
    QoEditorAction GetActionForDragBeganInteraction() override { return OfferDragAction(); }
    QoEditorAction GetActionForDragChangedInteraction() override { return OfferDragAction(); }
    QoEditorAction GetActionForDragEndedInteraction() override { return OfferDragAction(); }
    QoEditorAction GetActionForAnalogBeganInteraction() override { return OfferAnalogAction(); }
    QoEditorAction GetActionForAnalogChangedInteraction() override { return OfferAnalogAction(); }
    QoEditorAction GetActionForAnalogEndedInteraction() override { return OfferAnalogAction(); }

private:
    enum class State { Idle, Hover, Pressed };
    enum class ButtonTransition { Down, Up, None };

    QoSUIStylusDeviceLaserSelectionEditor(QoSUISelectionBehaviour* iOwner, const VisStylusDevice& iStylusDevice,
                                          const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                          const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                          const KryMathVector& iLocalDirection);

    QoEditorAction OfferAnalogAction() const;
    QoEditorAction OfferDragAction() const;
    int AnalogAction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);
    int DragAction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);

    /// Steps the state machine, and publishes the laser.
    int Advance(ButtonTransition iButton);
    State StepState(ButtonTransition iButton);
    /// @{
    /// False when the window could not be told.
    bool StepHover();
    bool StepPressed();
    /// @}
    bool IsSmallMotion(const KryMathTransformation& iReference, const KryMathTransformation& iAimPose) const;
    void ExitState();
    void EnterState(State iState);
    void EnterIdle();
    void EnterHover();
    void EnterPressed();

    KryMathTransformation AimPose() const;
    bool TriggerGWStylusEvent(VisStylusButtonStatus iCode, const KryMathTransformation& iAimPose);
    void AnnounceToStylusDevice(VisStylusButtonStatus iCode) const;

    /// Takes the laser into the frame of the avatar's aim, whenever that changes; false while there is no such aim.
    bool FollowAvatarAim(VisStylusDevice& ioStylus);
    /// The same, for an avatar that draws its controllers, and so knows their aim.
    void KeepFollowingAvatarAim();
    /// Whether the avatar draws the controllers but has not drawn the aiming one yet.
    bool IsWaitingForAvatarAim() const;
    QoOpt<KryMathPoint> PointUnderStylus() const;
    void SnapLaser(const KryMathTransformation& iAimPose);
    /// @param iAimPose in the scene
    void PlaceLaser(const KryMathTransformation& iAimPose);
    int PublishLaser();
    void PublishPointer(const QoPointerInfo& iPointer) const;

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoWeakPtr<QoSUISelectionBehaviour> m_owner;
    QoWeakPtr<QoAvatarRenderModel> m_avatar;

    State m_state = State::Idle;
    bool m_hoverEnabled = false;
    bool m_constantPreselection = false;
    /// @{
    /// The aim's poses from which a motion is measured.
    KryMathTransformation m_hoverReference;
    KryMathTransformation m_pressReference;
    /// @}

    KryRepOwner<QoSelectRep> m_laser;
    bool m_laserHidden = false;
    const KryMathVector m_configuredDirection;  ///< in the frame of the interaction's aim element
    QoOpt<KryMathTransformation> m_handFromAim; ///< the avatar's, as the laser last took it
    bool m_aimHasChanged = false;               ///< since the last step, which has then to pick anew
    KryMathVector m_localDirection;             ///< of the laser, in the aim element's frame
    KryMathPoint m_localOrigin;
    QoPointerInfo m_lastPointer;
};
