/*
 * Holds constant tables of where the controls lie on a wand and on a stylus, and of the item that
 * each device component belongs to. A lookup takes two steps: ItemOf turns an id or a texture
 * location into an item, then Find searches the chosen system's table for it. Either step can come
 * up empty, as for the stylus button on a wand. Returned spans and pointers refer to the static
 * tables, so they stay valid.
 */
#include "platform/devcore/avatar/QoControllerLayout.h"

#include <algorithm>

namespace QoControllerLayout {

namespace {

// The face looks up and the top of a picture points to the tip: with OnTop(0, 8, 20), the local
// point (0, 4, 0) lands at (0, 8, 16).
constexpr KryMathTransformation OnTop(double iX, double iY, double iZ) {
    return KryMathTransformation::Frame({iX, iY, iZ}, kAxisX, -kAxisZ, kAxisY);
}

// The width runs along the controller here, so the wand's grip, 24 wide at z = 88, spans z from 76
// to 100.
constexpr KryMathTransformation OnLeft(double iX, double iY, double iZ) {
    return KryMathTransformation::Frame({iX, iY, iZ}, kAxisZ, kAxisY, -kAxisX);
}

// X is reversed to keep the frame right-handed while the face looks along -Z.
constexpr KryMathTransformation OnFront(double iX, double iY, double iZ) {
    return KryMathTransformation::Frame({iX, iY, iZ}, -kAxisX, kAxisY, -kAxisZ);
}

constexpr QoControlPlacement kWandControls[] = {
    {kMenuItem, OnTop(0, 8, 20), 8, 8},          {kPadItem, OnTop(0, 6, 49), 35, 35},
    {kFirstButtonItem, OnTop(-12, 6, 76), 7, 7}, {kSecondButtonItem, OnTop(12, 6, 76), 7, 7},
    {kThirdButtonItem, OnTop(0, 6, 76), 7, 7},   {kSystemItem, OnTop(0, 6, 88), 6, 6},
    {kGripItem, OnLeft(-20, -16, 88), 24, 10},   {kTriggerItem, OnFront(0, -30, 44), 12, 16},
};

constexpr QoControlPlacement kStylusControls[] = {
    {kTriggerItem, OnTop(0, 8, 20), 6, 8}, {kStylusButtonItem, OnTop(0, 8, 36), 8, 14},
    {kPadItem, OnTop(0, 8, 64), 8, 30},    {kMenuItem, OnTop(0, 8, 92), 6, 6},
    {kSystemItem, OnTop(0, 8, 112), 6, 6}, {kGripItem, OnLeft(-8, 0, 44), 20, 6},
};

// Buttons and analogs are numbered separately, so the type must match too: id 10 is the left grip
// as a button, but the left pad as an analog.
struct ComponentItem {
    QoAtomicType::Type type;
    QoAtomicID rightHandID;
    QoAtomicID leftHandID;
    QoDeviceControllerItem item;
};

/// A stylus has the ids from 20 on, in whichever hand it is held.
constexpr ComponentItem kComponentItems[] = {
    {QoAtomicType::BUTTON, 0, 8, kSystemItem},         {QoAtomicType::BUTTON, 1, 9, kMenuItem},
    {QoAtomicType::BUTTON, 2, 10, kGripItem},          {QoAtomicType::BUTTON, 3, 11, kPadItem},
    {QoAtomicType::BUTTON, 4, 12, kTriggerItem},       {QoAtomicType::BUTTON, 20, 20, kSystemItem},
    {QoAtomicType::BUTTON, 21, 21, kStylusButtonItem}, {QoAtomicType::ANALOG, 0, 10, kPadItem},
    {QoAtomicType::ANALOG, 1, 11, kPadItem},           {QoAtomicType::ANALOG, 2, 12, kTriggerItem},
    {QoAtomicType::ANALOG, 20, 20, kTriggerItem},      {QoAtomicType::ANALOG, 21, 21, kStylusButtonItem},
    {QoAtomicType::ANALOG, 22, 22, kPadItem},
};

} // namespace

std::span<const QoControlPlacement> Controls(QoAvatar::SystemType iSystem) {
    // Any other system gets the wand, Master and Invalid included.
    if (iSystem == QoAvatar::SystemType::Stylus)
        return kStylusControls;
    return kWandControls;
}

const QoControlPlacement* Find(QoAvatar::SystemType iSystem, QoDeviceControllerItem iItem) {
    const auto controls = Controls(iSystem);
    const auto control = std::ranges::find(controls, iItem, &QoControlPlacement::item);
    return control != controls.end() ? &*control : nullptr;
}

QoOpt<QoDeviceControllerItem> ItemOf(QoAtomicType::Type iType, QoAtomicID iID) {
    for (const ComponentItem& component : kComponentItems) {
        if (component.type == iType && (component.rightHandID == iID || component.leftHandID == iID))
            return component.item;
    }
    return {};
}

QoOpt<QoDeviceControllerItem> ItemOf(QoAvatar::Location iLocation) {
    using enum QoAvatar::Location;
    switch (iLocation) {
    case SystemButton:
        return kSystemItem;
    case MenuButton:
        return kMenuItem;
    case GripButton:
        return kGripItem;
    case PadButton:
    case PadX:
    case PadY:
        return kPadItem;
    case TriggerButton:
    case TriggerAnalog:
        return kTriggerItem;
    case StylusButton:
    case StylusAnalog:
        return kStylusButtonItem;
    }
    // Reached by a value that is none of the enumerators, such as one cast from a number.
    return {};
}

} // namespace QoControllerLayout
