#pragma once

#include "core/QoSUIInteractionMode.h"
#include "support/TestAvatar.h"

/// An interaction that aims with the avatar's right hand, along -Z. Its trigger is mapped here.
inline QoUnknownPtr<QoSUIInteractionMode> MapSelectInteraction(const TestAvatar& iAvatar,
                                                               const char* iType = "Select") {
    iAvatar.mappings->AddAnalogMapping({.analog = "Vive.aTrigger_1", .action = "Hover"});
    iAvatar.mappings->AddButtonMapping({.button = "Vive.bTrigger_1", .action = "Press"});
    auto interaction = qoMake<QoSUIInteractionMode>(iType);
    interaction->SetType(iType);
    interaction->SetAxisElement(iAvatar.room.rightHand);
    interaction->SetAxis(-kAxisZ);
    interaction->AddInteractionAction("Hover", "Preactivate");
    interaction->AddInteractionAction("Press", "Activate");
    return interaction;
}
