#pragma once

#include "avatars/engines/QoAvatarEngine.h"
#include "core/Export.h"
#include "core/entities/QoStickerPoseSource.h"
#include "platform/devcore/avatar/QoSphere.h"
#include "platform/devcore/render/QoRenderRep.h"
#include "platform/ifacekit/entities/QoISUIController.h"

class QoAvatarRenderRep;
class QoTrackedObjectRenderRep;

/// Draws one avatar over its engine, and is where the rest of the library asks for an avatar's poses, all in the scene.
///
/// A role gets its rep in the first step in which it is tracked. Until then, and always in a model without a render
/// target, what concerns the role's drawing answers empty and does nothing.
class PELORN_EXPORT QoAvatarRenderModel final : public QoRefCounted, public QoStickerPoseSource {
public:
    static QoUnknownPtr<QoAvatarRenderModel> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode,
                                                    QoUnknownPtr<QoAvatarEngine> iModel, bool iShowControllers,
                                                    bool iStepGenericTrackers, bool iAnalogFeedback,
                                                    bool iAnimatedComponents);
    /// A model that answers poses and draws nothing.
    static QoUnknownPtr<QoAvatarRenderModel> Create(QoUnknownPtr<QoAvatarEngine> iModel);

    ~QoAvatarRenderModel() override;

    /// Steps the engine, which publishes or reads a snapshot, and brings the drawing up to date.
    void Step();

    /// The pose at this moment; empty while the role is not tracked.
    QoOpt<KryMathTransformation> TrackedPose(QoAvatar::Role iRole) const;
    QoTrackerPoses GenericTrackedPoses() const;
    /// Whether the role is tracked and the model draws.
    bool Role(QoAvatar::Role iRole) const;
    QoAvatar::Role FindSUI(const KryUnicodeString& iSUIName) const;

    /// Empty for the local avatar.
    KryUnicodeString HostId() const;
    KryUnicodeString Name() const;
    bool Leader() const;

    void EnableOverlays();
    /// Where the engine has no overlays, the texture's name labels the right hand.
    void Overlay(const KryUnicodeString& iTexture, unsigned long long iMs);
    void FadeDisplay(bool iFade, unsigned long long iMs);

    /// @{
    /// Only for a local avatar that draws. A laser ends at the origin of its pose; the next step draws and publishes
    /// it.
    void Laser(QoAvatar::Role iSide, const KryMathTransformation& iPose, const QoLaserProp& iLook);
    void ResetLaser(QoAvatar::Role iSide);
    /// From now on the laser moves with the hand.
    void FreezeLaser(QoAvatar::Role iSide);
    /// Likewise, ending so far ahead along the aim.
    void FreezeLaser(QoAvatar::Role iSide, double iMM);
    /// @}

    /// The frame that points along its -Z, where the last step drew it. It outlasts the loss of tracking.
    QoOpt<KryMathTransformation> Aim(QoAvatar::Role iRole) const;
    /// The same frame, relative to the tracked object.
    QoOpt<KryMathTransformation> AimLocal(QoAvatar::Role iRole) const;
    QoOpt<QoSphere> BoundingSphere(QoAvatar::Role iRole) const;

    void Display(bool iShown);
    bool Display() const;
    void DisplayController(bool iShown, QoAvatar::Role iRole);
    void DisplayAnalogFeedback(bool iShown, QoAvatar::Role iRole);
    /// Takes effect at the next step.
    void Alpha(unsigned char iAlpha);
    bool AnimatedComponentActivated() const { return m_animatedComponents; }

    void Look(QoAvatar::Role iRole, QoAvatar::Look iLook);
    void Info(QoAvatar::Role iSide, const KryUnicodeString& iText);
    void ResetInfo(QoAvatar::Role iSide);

    /// Puts a sticker in one of the slots of a location; see QoSticker.
    void Texture(QoAvatar::Role iRole, QoAvatar::Location iLocation, const KryUnicodeString& iName, int iSlot,
                 int iSlotCount, bool iInRing, double iSize);
    void ResetTexture(QoAvatar::Role iRole, QoAvatar::Location iLocation, int iSlot);
    void ResetTextures(QoAvatar::Role iRole);
    void GetStickerPose(QoAvatar::Role iRole, int iSlot, int iSlotCount, bool iInRing, double& oX,
                        double& oY) const override;

    /// An empty text removes the tooltip.
    void UpdateTooltip(QoAvatar::Role iRole, QoDeviceControllerItem iItem, const KryUnicodeString& iText);
    void UpdateButtonState(QoAvatar::Role iRole, QoDeviceControllerItem iItem, bool iPressed, double iValue);
    void UpdateRenderModelMesh(const QoISUIController_var& iLeft, const QoISUIController_var& iRight);

    /// Where a device component lies on its controller and in the scene, and its extents. False, with nothing stored,
    /// unless that controller is tracked. It works before the first step too.
    bool GetComponentPosition(QoAtomicType::Type iComponentType, QoAtomicID iID, KryMathTransformation& oLocal,
                              KryMathTransformation& oWorld, float& oWidth, float& oHeight) const;

    /// What is drawn; null for a model without a render target.
    const QoAvatarRenderRep* RenderRep() const { return m_renderRep.Get(); }

private:
    /// What is shown of the controller in a hand, or of the stylus.
    struct ControllerDisplay {
        bool model = true;
        bool analogFeedback = true;
    };

    explicit QoAvatarRenderModel(QoUnknownPtr<QoAvatarEngine> iEngine);

    bool IsRemote() const;
    bool DrawsOwnLasers() const;
    QoAvatar::LookVariant LookVariant() const;
    QoTrackedObjectRenderRep* RepOf(QoAvatar::Role iRole) const;
    /// The role's rep, made anew when it has none for the engine's present system. Null after a report.
    QoTrackedObjectRenderRep* UpToDateRepOf(QoAvatar::Role iRole) const;

    void StepTrackedObject(QoAvatar::Role iRole);
    void StepLaser(QoAvatar::Role iRole, QoTrackedObjectRenderRep& ioRep) const;
    void StepAnalogFeedback(QoAvatar::Role iRole);
    /// Where the thumb lies, in the controller's frame; empty while it is off the pad.
    QoOpt<KryMathTransformation> ThumbOnPad(QoAtomicID iAnalogX, QoAtomicID iAnalogY) const;
    void StepGenericTrackers();
    void Show(QoTrackedObjectRenderRep& ioRep) const;

    QoUnknownPtr<QoAvatarEngine> m_engine;
    QoUnknownPtr<QoAvatarRenderRep> m_renderRep;
    unsigned char m_alpha = KryColor::kFull;
    bool m_stepGenericTrackers = true;
    bool m_animatedComponents = false;
    std::map<QoAvatar::Role, ControllerDisplay> m_controllers;
};
