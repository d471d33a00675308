#pragma once

#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "support/TestAvatar.h"

/// A mode in which the element points along its -Z, through the transforms "Preview" and "Jump".
inline QoUnknownPtr<QoSUINavigationMode> MakeTeleportMode(const char* iName, QoSUIPositionedElement* iAim) {
    const auto mode = qoMake<QoSUINavigationMode>(iName, false);
    for (const auto& [name, state] : {std::pair("Preview", "Preactivate"), std::pair("Jump", "Activate")}) {
        const auto teleport = qoMake<QoSUINavigationTeleport>(name);
        teleport->SetAxis(-kAxisZ);
        teleport->SetAxisElement(iAim);
        teleport->SetOrientationAxis(kAxisX);
        teleport->AddAttribute(QoSUINavigationTransform::kStateAttribute, state);
        mode->AddTransform(teleport);
    }
    return mode;
}

/// Touching the right pad previews, and clicking it jumps.
inline void MapTeleportToRightPad(QoSUIDeviceMappings& ioMappings) {
    ioMappings.AddAnalogMapping({"Vive.aVertical_1", "Preview"});
    ioMappings.AddButtonMapping({"Vive.bCenter_1", "Jump"});
}
