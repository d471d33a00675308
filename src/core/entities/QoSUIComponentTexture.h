#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <vector>

/// One texture placed on a button or an analog of a controller's model.
struct QoSUIComponentTexture {
    QoAtomicID id = QoAtomicID_INVALID;
    QoAtomicType::Type type = QoAtomicType::BUTTON;
    int slot = 0; ///< its place among the textures of the same component
    double size = 0.0;
    KryUnicodeString texture; ///< empty to remove the texture of this slot

    bool operator==(const QoSUIComponentTexture&) const = default;
};

using QoSUIComponentTextures = std::vector<QoSUIComponentTexture>;

/// The textures of one controller, by the name of the navigation mode that shows them.
using QoSUIModeTextures = std::map<KryUnicodeString, QoSUIComponentTextures>;
