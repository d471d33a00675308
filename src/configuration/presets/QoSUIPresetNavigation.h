#pragma once

#include "core/QoSUICollections.h"

#include <optional>
#include <span>

class QoSUIInteractionContext;

/// The navigation modes of the built-in set-ups are tables of rows. Those that several set-ups use are here.
namespace QoSUIPresets {

/// One transform or constraint of a mode. A kind ignores the fields that it has no use for.
struct NavigationRow {
    enum Kind {
        Translate,
        Rotate,
        Scale,
        Teleport,
        Examine,
        ResetHorizontal,
        ResetScale,
        LimitScale,
        KeepHeight ///< the room cannot move along its own vertical
    };

    Kind kind;
    const char* name;
    const char* axis = "";
    const char* orientationAxis = "";
    const char* center = "";
    const char* hand = "";
    std::optional<double> speed{}; ///< empty for the set-up's navigation speed
    bool inverted = false;
    double minimum = 0.0;
    double maximum = 0.0;
    const char* state = "";
    const char* texture = "";

    constexpr NavigationRow WithTexture(const char* iTexture) const {
        NavigationRow row = *this;
        row.texture = iTexture;
        return row;
    }
};

struct NavigationTable {
    const char* name;
    std::span<const NavigationRow> rows;
};

/// Builds the mode and enters it under its name, unless that is taken.
void AddNavigationMode(QoSUINavigationModes& ioModes, const NavigationTable& iTable, bool iIsDefault,
                       QoSUIInteractionContext* iContext, double iNavigationSpeed);

/// In radians per second, whatever the navigation speed.
inline constexpr double kTurnSpeed = 0.6;
/// Where the right controller points.
inline constexpr const char* kRightHandAim = "RightHand.float3(0.,0.,-1.)";

inline constexpr NavigationRow kTurn{.kind = NavigationRow::Rotate,
                                     .name = "Turn",
                                     .axis = "User.YAxis",
                                     .center = "Head.Origin",
                                     .speed = kTurnSpeed,
                                     .inverted = true};
inline constexpr NavigationRow kKeepHeight{.kind = NavigationRow::KeepHeight, .name = "YOffsetCst"};

/// @{
/// For a gamepad: the user moves where the head looks.
inline constexpr NavigationRow kHeadMoveBF{
    .kind = NavigationRow::Translate, .name = "MoveBF", .axis = "Head.ZAxis", .inverted = true};
inline constexpr NavigationRow kHeadMoveLR{.kind = NavigationRow::Translate, .name = "MoveLR", .axis = "Head.XAxis"};
inline constexpr NavigationRow kLift{
    .kind = NavigationRow::Translate, .name = "Lift", .axis = "InteractionContext.ZAxis"};
inline constexpr NavigationRow kRoomZoom{
    .kind = NavigationRow::Scale, .name = "Zoom", .center = "InteractionContext.Origin", .inverted = true};
/// @}

/// @{
/// For controllers: the user moves where the right hand points.
inline constexpr NavigationRow kHandMoveBF{.kind = NavigationRow::Translate,
                                           .name = "MoveBF",
                                           .axis = "RightHand.ZAxis",
                                           .inverted = true,
                                           .texture = "TranslateFrontBottom.png"};
inline constexpr NavigationRow kHandMoveLR{
    .kind = NavigationRow::Translate, .name = "MoveLR", .axis = "RightHand.XAxis", .texture = "TranslateLeftRight.png"};
inline constexpr NavigationRow kTeleportRows[] = {{.kind = NavigationRow::Teleport,
                                                   .name = "TeleportPreview",
                                                   .axis = kRightHandAim,
                                                   .orientationAxis = "RightHand.XAxis",
                                                   .state = "Preactivate"},
                                                  {.kind = NavigationRow::Teleport,
                                                   .name = "TeleportJump",
                                                   .axis = kRightHandAim,
                                                   .orientationAxis = "RightHand.XAxis",
                                                   .state = "Activate",
                                                   .texture = "Teleport.png"}};
/// @}

} // namespace QoSUIPresets
