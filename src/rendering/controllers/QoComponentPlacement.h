#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/objkit/QoOpt.h"

/// Where on an avatar the textures of a button or an analog go.
struct QoComponentPlacement {
    QoAvatar::Role role;
    QoAvatar::Location location;

    /// Empty for a component that carries no textures.
    static QoOpt<QoComponentPlacement> Of(QoAtomicType::Type iType, QoAtomicID iID);
};
