#pragma once

#include "platform/ifacekit/entities/QoISUIInteractionContext.h"

/// What a user-interface rep follows. The hands and the head are those of the context's first user.
enum class QoRepAttachMode { None = 0, LeftHand = 1, RightHand = 2, Head = 3, InteractionContext = 4 };

struct QoRepAttachModeData {
    bool attached = false;
    QoRepAttachMode mode = QoRepAttachMode::None;
    QoISUIInteractionContext_var interactionContext{};
};
