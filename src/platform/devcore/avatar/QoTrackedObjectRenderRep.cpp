/*
 * Assembles the drawing of one tracked object and changes it on request. Under the root lies the
 * object node, which carries the model, the label, the feedback mark and, for roles other than the
 * head, the controls; the laser hangs on the root itself. The model node holds either the built-in
 * shape or a loaded mesh. Calls about stickers, tooltips and key states are passed to the
 * controls, and have no effect on a head or an extra tracker, which have none.
 */
#include "platform/devcore/avatar/QoTrackedObjectRenderRep.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/scenekit/KryReadWvr.h"

namespace {

constexpr KryColor kLeaderColor{240, 180, 40};
constexpr KryColor kFollowerColor{70, 150, 220};
constexpr KryColor kActingColor{0, 220, 110};

constexpr double kLabelHeight = 12.0;
constexpr KryMathVector kLabelPlace(0.0, 60.0, 0.0);

constexpr double kFeedbackMarkSize = 5.0;
constexpr double kFeedbackMarkLift = 2.0;

KryRepOwner<Kry3DBagRep> MakeFeedbackMark() {
    auto mark = KryMakeRep<Kry3DBagRep>();
    // The lift has a node of its own, so setting the outer matrix does not lose it and
    // FeedbackMark() reads back the pose as it was given.
    auto* const lifted = Kry3DBagRep::CreateRep();
    lifted->SetMatrix(KryMathTransformation::Translation(kAxisZ * kFeedbackMarkLift));
    lifted->AddChild(QoAvatarShapes::Key(kFeedbackMarkSize, kFeedbackMarkSize, KryColor()).Release());
    mark->AddChild(lifted);
    return mark;
}

} // namespace

QoUnknownPtr<QoTrackedObjectRenderRep> QoTrackedObjectRenderRep::Create(Kry3DBagRep& ioParent, QoAvatar::Role iRole,
                                                                        QoAvatar::SystemType iSystem, bool iAnimated) {
    auto rep = qoAdopt(new QoTrackedObjectRenderRep(ioParent, QoAvatarShapes::OfRole(iRole, iSystem), iSystem));
    if (iRole == QoAvatar::HMD)
        rep->Root().SetPickMode(KryRep::kPickable);
    else
        rep->m_controls = qoMake<QoControlsRenderRep>(*rep->m_object, iSystem, iAnimated);
    return rep;
}

QoUnknownPtr<QoTrackedObjectRenderRep> QoTrackedObjectRenderRep::CreateTracker(Kry3DBagRep& ioParent) {
    // The system is nominal here: without controls, AimLocal never asks for its aim.
    return qoAdopt(new QoTrackedObjectRenderRep(ioParent, QoAvatarShapes::Tracker(), QoAvatar::SystemType::Lighthouse));
}

QoTrackedObjectRenderRep::QoTrackedObjectRenderRep(Kry3DBagRep& ioParent, QoAvatarShape iShape,
                                                   QoAvatar::SystemType iSystem)
    : QoRenderRep(ioParent), m_system(iSystem), m_shape(std::move(iShape)) {
    Root().SetAttributeFlags(KryGraphicAttributeSet::kNoShow | KryGraphicAttributeSet::kNoPick);
    // Alpha() sets its value on the root, and this mode hands down the alpha alone, so the parts
    // keep their own colours.
    Root().SetInheritanceMode(KryRep::kInheritAlpha);
    Root().AddChild(m_object.Get());
    // Label and controls hang on the object, not on the model, so that Mesh() can empty the model
    // without removing them.
    m_object->AddChild(m_model.Get());
    m_model->AddChild(m_shape.body.Get());
    m_model->AddChild(m_shape.accent.Get());
    // Colours the accent at once, so the shape must already be in place.
    Look(m_look, m_variant);

    m_label = Qo3DTextRenderRep::Create(*m_object);
    m_label->TextHeight(kLabelHeight);
    m_label->Pose(KryMathTransformation::Translation(kLabelPlace));
}

KryMathTransformation QoTrackedObjectRenderRep::AimLocal() const {
    return m_controls ? QoDeviceManager::GetInstance()->ControllerAim(m_system) : KryMathTransformation();
}

void QoTrackedObjectRenderRep::Laser(const KryMathTransformation& iEnd, const QoLaserProp& iLook) {
    if (!m_laser)
        m_laser = QoLaserRenderRep::Create(Root());
    const KryMathTransformation aim = Aim();
    // The length of the aim's Z axis is the scale between the room and the scene. At scale 3 a
    // laser 2 mm wide gets a half width of 3.
    const double sceneScale = aim.GetColumn(2).Norm();
    m_laser->Span(aim.GetOrigin(), iEnd.GetOrigin(), sceneScale * iLook.width / 2.0);
    m_laser->Color(iLook.color);
}

void QoTrackedObjectRenderRep::Look(QoAvatar::Look iLook, QoAvatar::LookVariant iVariant) {
    m_look = iLook;
    m_variant = iVariant;
    const KryColor idleColor = iVariant == QoAvatar::LookVariant::Leader ? kLeaderColor : kFollowerColor;
    // Acting hides the difference between leader and follower. The accent is coloured even while a
    // mesh has taken its place, so it is up to date when it returns.
    m_shape.accent->SetColor(iLook == QoAvatar::Look::Acting ? kActingColor : idleColor);
}

void QoTrackedObjectRenderRep::Alpha(unsigned char iAlpha) {
    Root().SetColor({.alpha = iAlpha});
    // Transparent drawing is switched on just below full alpha, and off again at full.
    Root().SetTransparentMode(iAlpha < KryColor::kFull);
}

// Label, feedback mark and laser are not touched here and can stay visible without the model.
void QoTrackedObjectRenderRep::DisplayWVR(bool iShown) {
    m_model->SetShowMode(iShown ? KryRep::kShown : KryRep::kHidden);
    if (m_controls)
        m_controls->Display(iShown);
}

void QoTrackedObjectRenderRep::Mesh(const KryUnicodeString& iPath) {
    // Besides saving a reload on repeated calls, this means that a path that failed to load is not
    // tried again until a different one has been given.
    if (iPath == m_meshPath)
        return;
    m_meshPath = iPath;
    // The built-in parts can leave the model because m_shape still holds them for the way back.
    m_model->Empty();
    // An empty path and a file that gives no rep both lead back to the built-in shape.
    m_mesh.Reset(iPath.IsEmpty() ? nullptr : KryReadWvr(iPath));
    if (m_mesh) {
        m_model->AddChild(m_mesh.Get());
    } else {
        m_model->AddChild(m_shape.body.Get());
        m_model->AddChild(m_shape.accent.Get());
    }
    // The built-in keys would otherwise be drawn together with the mesh. Stickers and tooltips
    // stay.
    if (m_controls)
        m_controls->DisplayKeys(!m_mesh);
}

void QoTrackedObjectRenderRep::FeedbackMark(const QoOpt<KryMathTransformation>& iPose) {
    if (!iPose) {
        m_feedbackMark.Reset();
        return;
    }
    // The mark is made on first use and afterwards just moved; hiding it discards it.
    if (!m_feedbackMark) {
        m_feedbackMark = MakeFeedbackMark();
        m_object->AddChild(m_feedbackMark.Get());
    }
    m_feedbackMark->SetMatrix(*iPose);
}

QoOpt<KryMathTransformation> QoTrackedObjectRenderRep::FeedbackMark() const {
    if (!m_feedbackMark)
        return {};
    return m_feedbackMark->GetPose();
}

void QoTrackedObjectRenderRep::Texture(QoAvatar::Location iLocation, const KryUnicodeString& iName, int iSlot,
                                       int iSlotCount, bool iInRing, double iSize) {
    if (m_controls)
        m_controls->Sticker(iLocation, iSlot, {iName, iSlotCount, iInRing, iSize});
}

void QoTrackedObjectRenderRep::ResetTexture(QoAvatar::Location iLocation, int iSlot) {
    if (m_controls)
        m_controls->ResetSticker(iLocation, iSlot);
}

void QoTrackedObjectRenderRep::ResetTextures() {
    if (m_controls)
        m_controls->ResetStickers();
}

void QoTrackedObjectRenderRep::Tooltip(QoDeviceControllerItem iItem, const KryUnicodeString& iText) {
    if (m_controls)
        m_controls->Tooltip(iItem, iText);
}

void QoTrackedObjectRenderRep::ResetTooltip(QoDeviceControllerItem iItem) {
    if (m_controls)
        m_controls->ResetTooltip(iItem);
}

void QoTrackedObjectRenderRep::ItemPose(QoDeviceControllerItem iItem, bool iPressed, double iValue) {
    if (m_controls)
        m_controls->State(iItem, {iPressed, iValue});
}

void QoTrackedObjectRenderRep::ComponentPose(QoAtomicType::Type iType, QoAtomicID iID, KryMathTransformation& oLocal,
                                             float& oWidth, float& oHeight) const {
    const QoControlPlacement* const control = m_controls ? m_controls->Placement(iType, iID) : nullptr;
    // The outputs are written in either case, and a size of 0 by 0 tells the caller that there is
    // no such control. The pose is that of the key at rest, whatever its state: analog 1 on a wand
    // gives the pad, 35 by 35.
    oLocal = control ? control->pose : KryMathTransformation();
    oWidth = control ? control->width : 0.0F;
    oHeight = control ? control->height : 0.0F;
}

void QoTrackedObjectRenderRep::StickerPose(int iSlotCount, int iSlot, bool iInRing, double& oX, double& oY) {
    // The slot and the count change places in this call. A count of 2 with slot 1 in a row gives
    // (0.5, 0).
    const KryMathPoint2D position = QoSticker::SlotPosition(iSlot, iSlotCount, iInRing);
    oX = position.x;
    oY = position.y;
}
