#pragma once

#include "platform/devcore/avatar/QoControllerLayout.h"
#include "platform/devcore/render/Qo3DTextRenderRep.h"
#include "platform/mathcore/KryMathPoint2D.h"

#include <map>

/// A picture on a control.
struct QoSticker {
    KryUnicodeString texture;
    int slotCount = 1;   ///< how many stickers share the control
    bool inRing = false; ///< whether they lie in a ring, clockwise from the top, or in a row from the left
    double size = 0.0;   ///< metres across all the slots; the size of the control unless positive

    bool operator==(const QoSticker&) const = default;

    /// The centre of a slot, each coordinate from -1 to 1 across all the slots.
    static KryMathPoint2D SlotPosition(int iSlot, int iSlotCount, bool iInRing);
};

struct QoItemState {
    bool pressed = false;
    double value = 0.0;
};

/// The controls of one controller, with their stickers and tooltips. What is put on an item that the controller does
/// not have is kept, but not drawn. Giving the same value again, as callers do every frame, costs a comparison.
class QoControlsRenderRep final : public QoRenderRep {
public:
    /// @param iAnimated whether the keys follow their state
    QoControlsRenderRep(Kry3DBagRep& ioParent, QoAvatar::SystemType iSystem, bool iAnimated);

    /// Null when the controller does not have the component.
    const QoControlPlacement* Placement(QoAtomicType::Type iType, QoAtomicID iID) const;

    /// Shows or hides the keys, and leaves what lies on them.
    void DisplayKeys(bool iShown);

    void State(QoDeviceControllerItem iItem, const QoItemState& iState);
    QoItemState State(QoDeviceControllerItem iItem) const;

    /// A texture without a picture file draws nothing.
    void Sticker(QoAvatar::Location iLocation, int iSlot, const QoSticker& iSticker);
    /// Null for an empty slot.
    const QoSticker* Sticker(QoAvatar::Location iLocation, int iSlot) const;
    void ResetSticker(QoAvatar::Location iLocation, int iSlot) { m_stickers.erase({iLocation, iSlot}); }
    void ResetStickers() { m_stickers.clear(); }

    void Tooltip(QoDeviceControllerItem iItem, const KryUnicodeString& iText);
    /// Empty for an item without one.
    KryUnicodeString Tooltip(QoDeviceControllerItem iItem) const;
    void ResetTooltip(QoDeviceControllerItem iItem) { m_tooltips.erase(iItem); }

private:
    struct PlacedSticker {
        QoSticker sticker;
        KryRepOwner<Kry3DRep> rep;
    };

    KryRepOwner<Kry3DRep> DrawSticker(QoAvatar::Location iLocation, int iSlot, const QoSticker& iSticker);

    QoAvatar::SystemType m_system;
    bool m_animated;
    std::map<QoDeviceControllerItem, KryRepOwner<Kry3DBagRep>> m_keys;
    std::map<QoDeviceControllerItem, QoItemState> m_states;
    std::map<std::pair<QoAvatar::Location, int>, PlacedSticker> m_stickers;
    std::map<QoDeviceControllerItem, QoUnknownPtr<Qo3DTextRenderRep>> m_tooltips;
};
