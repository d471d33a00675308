#pragma once

#include "platform/devcore/avatar/QoAvatarShapes.h"
#include "platform/devcore/avatar/QoControlsRenderRep.h"
#include "platform/devcore/avatar/QoLaserProp.h"
#include "platform/devcore/avatar/QoSphere.h"
#include "platform/devcore/render/QoLaserRenderRep.h"

/// One tracked object of an avatar: a headset, a controller or an extra tracker, with its label and its laser.
/// It starts hidden, and answers its aim and bounds also then. Only a headset can be picked.
class QoTrackedObjectRenderRep final : public QoRenderRep {
public:
    /// @param iAnimated whether a controller's keys follow ItemPose
    static QoUnknownPtr<QoTrackedObjectRenderRep> Create(Kry3DBagRep& ioParent, QoAvatar::Role iRole,
                                                         QoAvatar::SystemType iSystem, bool iAnimated);
    static QoUnknownPtr<QoTrackedObjectRenderRep> CreateTracker(Kry3DBagRep& ioParent);

    QoAvatar::SystemType SystemType() const { return m_system; }

    void Pose(const KryMathTransformation& iSceneFromObject) { m_object->SetMatrix(iSceneFromObject); }
    KryMathTransformation Pose() const { return m_object->GetPose(); }
    /// The frame that points along its -Z, in the object's frame. A controller points where the devices say that
    /// controllers of its system do; a headset and an extra tracker point from their origin.
    KryMathTransformation AimLocal() const;
    /// In the scene.
    KryMathTransformation Aim() const { return Pose() * AimLocal(); }
    /// In the scene, around the shape alone.
    QoSphere BoundingSphere() const { return m_model->GetBoundingElement().Transformed(Pose()); }

    /// Draws a beam from the aim's present origin to the origin of iEnd.
    void Laser(const KryMathTransformation& iEnd, const QoLaserProp& iLook);
    /// Null while there is none.
    const QoLaserRenderRep* Laser() const { return m_laser.Get(); }
    void ResetLaser() { m_laser.Reset(); }

    void Look(QoAvatar::Look iLook, QoAvatar::LookVariant iVariant);
    QoAvatar::Look Look() const { return m_look; }
    void LookVariant(QoAvatar::LookVariant iVariant) { Look(m_look, iVariant); }
    QoAvatar::LookVariant LookVariant() const { return m_variant; }

    void Alpha(unsigned char iAlpha);
    unsigned char Alpha() const { return Root().GetGraphicAttributeSet().color.alpha; }

    /// Shows or hides the shape and its controls; the label and the laser stay.
    void DisplayWVR(bool iShown);
    bool DisplayWVR() const { return m_model->IsShown(); }
    /// Draws a mesh file, given by its path, in place of the built-in shape. An empty or unreadable one brings that
    /// back.
    void Mesh(const KryUnicodeString& iPath);

    void Info(const KryUnicodeString& iText) { m_label->Text(iText); }
    const KryUnicodeString& Info() const { return m_label->Text(); }
    void ResetInfo() { Info({}); }

    /// The mark that shows where a thumb lies, in the object's frame; an empty pose hides it.
    void FeedbackMark(const QoOpt<KryMathTransformation>& iPose);
    QoOpt<KryMathTransformation> FeedbackMark() const;

    /// Null unless the object is a controller.
    const QoControlsRenderRep* Controls() const { return m_controls.Get(); }

    /// @{
    /// These act on the controls, and so only on a controller. The arguments of a texture are those of a QoSticker.
    void Texture(QoAvatar::Location iLocation, const KryUnicodeString& iName, int iSlot, int iSlotCount, bool iInRing,
                 double iSize);
    void ResetTexture(QoAvatar::Location iLocation, int iSlot);
    void ResetTextures();
    void Tooltip(QoDeviceControllerItem iItem, const KryUnicodeString& iText);
    void ResetTooltip(QoDeviceControllerItem iItem);
    void ItemPose(QoDeviceControllerItem iItem, bool iPressed, double iValue);
    /// @}

    /// The pose of a component in the object's frame, and its extents. A tracker, like any component that the object
    /// does not show, lies at the origin and has no extent.
    void ComponentPose(QoAtomicType::Type iType, QoAtomicID iID, KryMathTransformation& oLocal, float& oWidth,
                       float& oHeight) const;
    /// Where a slot lies among the stickers of one control; see QoSticker.
    static void StickerPose(int iSlotCount, int iSlot, bool iInRing, double& oX, double& oY);

private:
    QoTrackedObjectRenderRep(Kry3DBagRep& ioParent, QoAvatarShape iShape, QoAvatar::SystemType iSystem);

    QoAvatar::SystemType m_system;
    QoAvatar::Look m_look = QoAvatar::Look::Idle;
    QoAvatar::LookVariant m_variant = QoAvatar::LookVariant::Follower;
    KryRepOwner<Kry3DBagRep> m_object = KryMakeRep<Kry3DBagRep>(); ///< holds all but the laser, in the object's frame
    KryRepOwner<Kry3DBagRep> m_model = KryMakeRep<Kry3DBagRep>();  ///< holds m_shape or else m_mesh
    QoAvatarShape m_shape;
    KryUnicodeString m_meshPath;
    KryRepOwner<Kry3DBagRep> m_mesh;
    KryRepOwner<Kry3DBagRep> m_feedbackMark;
    QoUnknownPtr<Qo3DTextRenderRep> m_label;
    QoUnknownPtr<QoLaserRenderRep> m_laser;
    QoUnknownPtr<QoControlsRenderRep> m_controls;
};
