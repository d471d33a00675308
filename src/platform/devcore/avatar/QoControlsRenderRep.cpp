/*
 * Draws the keys of one controller and what is put on them. The constructor makes a key for each
 * control in the system's layout; later calls find the placement again by item and move the key,
 * lay a sticker or set a tooltip. States, stickers and tooltips are stored in maps whether or not
 * the item exists on this controller, and the stored value is what the getters return. Stickers
 * and tooltips hang on the root beside the keys, so hiding or moving a key does not affect them.
 */
#include "platform/devcore/avatar/QoControlsRenderRep.h"

#include "platform/devcore/avatar/QoAvatarShapes.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/mathcore/KryMathUnits.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"

#include <algorithm>

namespace {

constexpr KryColor kKeyColor{30, 32, 36};
constexpr double kKeyTravel = 0.8;
constexpr double kTriggerSwing = 25.0 * KryDegreeToRadian;

constexpr int kStickersAcrossRing = 3;
// In slot coordinates a ring sticker is 1/3 from centre to edge, so a centre at 2/3 puts its outer
// edge exactly at 1.
constexpr double kRingRadius = 1.0 - 1.0 / kStickersAcrossRing;
/// Each location has its own height above the control, since several share one.
constexpr double kStickerLiftPerLocation = 0.1;

constexpr double kTooltipHeight = 6.0;
constexpr double kTooltipDistanceFromAxis = 30.0;
constexpr double kTooltipLevel = 8.0;

/// In the frame of the key's face.
KryMathTransformation Movement(const QoControlPlacement& iKey, const QoItemState& iState) {
    // Other keys follow the pressed flag alone and sink along their normal; their analog value is
    // ignored.
    if (iKey.item != kTriggerItem)
        return KryMathTransformation::Translation(kAxisZ * (iState.pressed ? -kKeyTravel : 0.0));

    const double clickedPull = iState.pressed ? 1.0 : 0.0;
    // An analog value above 0 wins over the click: pressed with 0.4 turns the trigger 10 degrees,
    // pressed with 0 the full 25.
    const double pull = iState.value > 0.0 ? std::min(iState.value, 1.0) : clickedPull;
    // The hinge is the key's top edge, so the lower edge swings into the controller.
    const KryMathPoint hinge(0.0, iKey.height / 2.0, 0.0);
    return KryMathTransformation::Rotation(pull * kTriggerSwing, kAxisX, hinge);
}

/// Lying flat beside the controller, level with the key, on the side nearer to it.
KryMathTransformation TooltipPose(const QoControlPlacement& iKey, double iTextWidth) {
    const KryMathPoint key = iKey.pose.GetOrigin();
    // Keys on the axis get their label on the right, except the trigger. On the wand its label at
    // z = 44 would otherwise lie 5 mm from the pad's at z = 49, closer than the text is high.
    const double side = key.x < 0.0 || iKey.item == kTriggerItem ? -1.0 : 1.0;
    // Adding half the width keeps the inner end 30 mm from the axis: a text 40 wide is centred at
    // 50 or -50.
    const KryMathPoint centre(side * (kTooltipDistanceFromAxis + iTextWidth / 2.0), kTooltipLevel, key.z);
    return KryMathTransformation::Frame(centre, kAxisX, -kAxisZ, kAxisY);
}

} // namespace

KryMathPoint2D QoSticker::SlotPosition(int iSlot, int iSlotCount, bool iInRing) {
    // A lone sticker sits in the centre, and a count of 0 never reaches the divisions below.
    if (iSlotCount <= 1)
        return {};
    // Three slots in a row have their centres at -2/3, 0 and 2/3.
    if (!iInRing)
        return {(2.0 * iSlot + 1.0) / iSlotCount - 1.0, 0.0};
    // Sine for x and cosine for y start at the top and go clockwise: of four slots, slot 1 is at
    // (2/3, 0).
    const double angle = 2.0 * KryPI * iSlot / iSlotCount;
    return {kRingRadius * std::sin(angle), kRingRadius * std::cos(angle)};
}

QoControlsRenderRep::QoControlsRenderRep(Kry3DBagRep& ioParent, QoAvatar::SystemType iSystem, bool iAnimated)
    : QoRenderRep(ioParent), m_system(iSystem), m_animated(iAnimated) {
    for (const QoControlPlacement& control : QoControllerLayout::Controls(iSystem)) {
        auto& key = m_keys[control.item] = KryMakeRep<Kry3DBagRep>();
        key->AddChild(QoAvatarShapes::Key(control.width, control.height, kKeyColor).Release());
        key->SetMatrix(control.pose);
        Root().AddChild(key.Get());
    }
}

const QoControlPlacement* QoControlsRenderRep::Placement(QoAtomicType::Type iType, QoAtomicID iID) const {
    const auto item = QoControllerLayout::ItemOf(iType, iID);
    return item ? QoControllerLayout::Find(m_system, *item) : nullptr;
}

void QoControlsRenderRep::DisplayKeys(bool iShown) {
    for (const auto& [item, key] : m_keys)
        key->SetShowMode(iShown ? KryRep::kShown : KryRep::kHidden);
}

void QoControlsRenderRep::State(QoDeviceControllerItem iItem, const QoItemState& iState) {
    m_states[iItem] = iState;
    const QoControlPlacement* const control = QoControllerLayout::Find(m_system, iItem);
    // The matrix is rebuilt from the resting pose each time, so movements do not add up. A control
    // that Find returns has a key, because the constructor filled m_keys from the same table; at()
    // relies on that.
    if (m_animated && control)
        m_keys.at(iItem)->SetMatrix(control->pose * Movement(*control, iState));
}

QoItemState QoControlsRenderRep::State(QoDeviceControllerItem iItem) const {
    const auto state = m_states.find(iItem);
    return state != m_states.end() ? state->second : QoItemState();
}

void QoControlsRenderRep::Sticker(QoAvatar::Location iLocation, int iSlot, const QoSticker& iSticker) {
    PlacedSticker& placed = m_stickers[{iLocation, iSlot}];
    // The sticker is stored even when its image cannot be loaded, so repeated calls do not try the
    // file again until the sticker changes or is reset.
    if (placed.sticker != iSticker)
        placed = {iSticker, DrawSticker(iLocation, iSlot, iSticker)};
}

const QoSticker* QoControlsRenderRep::Sticker(QoAvatar::Location iLocation, int iSlot) const {
    const auto placed = m_stickers.find({iLocation, iSlot});
    return placed != m_stickers.end() ? &placed->second.sticker : nullptr;
}

KryRepOwner<Kry3DRep> QoControlsRenderRep::DrawSticker(QoAvatar::Location iLocation, int iSlot,
                                                       const QoSticker& iSticker) {
    const auto item = QoControllerLayout::ItemOf(iLocation);
    const QoControlPlacement* const control = item ? QoControllerLayout::Find(m_system, *item) : nullptr;
    auto image = control ? KryTexturePixelImage::GetImage(Qo3DRepHelpers::qoTextureFile(iSticker.texture)) : nullptr;
    if (!image)
        return {};

    const double across = iSticker.size > 0.0 ? iSticker.size * kMillimetresPerMetre : control->width;
    const int slotCount = std::max(iSticker.slotCount, 1);
    // On a pad 35 wide, two in a row are 17.5 across each, while ring stickers are 35/3 whatever
    // their number.
    const double side = across / (iSticker.inRing && slotCount > 1 ? kStickersAcrossRing : slotCount);
    const KryMathPoint2D slot = QoSticker::SlotPosition(iSlot, slotCount, iSticker.inRing);
    // The added 1 keeps location 0 off the face. On the pad, PadButton lies at 0.4, PadX at 0.5
    // and PadY at 0.6.
    const double lift = kStickerLiftPerLocation * (static_cast<int>(iLocation) + 1);
    // Slot coordinates span 2 over the full size, hence the halving. Slot 0 of two in a row on the
    // 35 mm pad has x = -0.5 and its corner at (-17.5, -8.75).
    const KryMathPoint corner((slot.x * across - side) / 2.0, (slot.y * across - side) / 2.0, lift);

    const auto material = KryGraphicMaterial::Create();
    material->SetTextureImage(std::move(image));
    material->SetTextureFunction(KryGraphicMaterial::TextureFunction::Replace);

    const KryMathTransformation& pose = control->pose;
    auto rep = KryMakeRep<Kry3DCustomRep>();
    rep->AddGP(Kry3DPlanarFaceGP::CreateParallelogram(pose * corner, pose * (kAxisX * side), pose * (kAxisY * side)));
    rep->SetGraphicMaterial(material.Get());
    rep->SetTransparentMode(true);
    Root().AddChild(rep.Get());
    return rep;
}

void QoControlsRenderRep::Tooltip(QoDeviceControllerItem iItem, const KryUnicodeString& iText) {
    auto& label = m_tooltips[iItem];
    if (label && label->Text() == iText)
        return;

    label = Qo3DTextRenderRep::Create(Root());
    label->TextHeight(kTooltipHeight);
    // Height and text are set before the pose, which needs the resulting width.
    label->Text(iText);
    if (const QoControlPlacement* const control = QoControllerLayout::Find(m_system, iItem))
        label->Pose(TooltipPose(*control, label->TextWidth()));
    else
        label->Display(false);
}

KryUnicodeString QoControlsRenderRep::Tooltip(QoDeviceControllerItem iItem) const {
    const auto label = m_tooltips.find(iItem);
    return label != m_tooltips.end() ? label->second->Text() : KryUnicodeString();
}
