/*
 * Answers where the textures of a button or analog belong by scanning a fixed table for its type
 * and id. A component that is not listed yields an empty result, which callers take as a reason to
 * skip it.
 */
#include "rendering/controllers/QoComponentPlacement.h"

namespace {

using QoAvatar::HandLeft;
using QoAvatar::HandRight;
using QoAvatar::Location;
using QoAvatar::Stylus;

struct PlacedComponent {
    QoAtomicType::Type type;
    QoAtomicID id;
    QoComponentPlacement placement;
};

// Ids are counted per type, so both fields are needed to tell entries apart: button 10 is the left
// grip, analog 10 the left pad's X. The left hand's buttons are the right's plus 8, and its
// analogs the right's plus 10. Each pair of type and id occurs once, so the order of the rows does
// not affect the lookup.
constexpr PlacedComponent kPlacedComponents[] = {
    {QoAtomicType::BUTTON, 0, {HandRight, Location::SystemButton}},
    {QoAtomicType::BUTTON, 1, {HandRight, Location::MenuButton}},
    {QoAtomicType::BUTTON, 2, {HandRight, Location::GripButton}},
    {QoAtomicType::BUTTON, 3, {HandRight, Location::PadButton}},
    {QoAtomicType::BUTTON, 4, {HandRight, Location::TriggerButton}},
    {QoAtomicType::BUTTON, 8, {HandLeft, Location::SystemButton}},
    {QoAtomicType::BUTTON, 9, {HandLeft, Location::MenuButton}},
    {QoAtomicType::BUTTON, 10, {HandLeft, Location::GripButton}},
    {QoAtomicType::BUTTON, 11, {HandLeft, Location::PadButton}},
    {QoAtomicType::BUTTON, 12, {HandLeft, Location::TriggerButton}},
    {QoAtomicType::BUTTON, 21, {Stylus, Location::StylusButton}},
    {QoAtomicType::ANALOG, 0, {HandRight, Location::PadX}},
    {QoAtomicType::ANALOG, 1, {HandRight, Location::PadY}},
    {QoAtomicType::ANALOG, 2, {HandRight, Location::TriggerAnalog}},
    {QoAtomicType::ANALOG, 10, {HandLeft, Location::PadX}},
    {QoAtomicType::ANALOG, 11, {HandLeft, Location::PadY}},
    {QoAtomicType::ANALOG, 12, {HandLeft, Location::TriggerAnalog}},
    {QoAtomicType::ANALOG, 21, {Stylus, Location::StylusAnalog}},
};

} // namespace

QoOpt<QoComponentPlacement> QoComponentPlacement::Of(QoAtomicType::Type iType, QoAtomicID iID) {
    for (const PlacedComponent& component : kPlacedComponents) {
        if (component.type == iType && component.id == iID)
            return component.placement;
    }
    return {};
}
