#pragma once

#include "core/Export.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// The three SUI elements that an application lets an avatar stand for.
struct PELORN_EXPORT QoSUIAvatarElements {
    QoISUIPositionedElement_var head;
    QoISUIPositionedElement_var leftHand;
    QoISUIPositionedElement_var rightHand;

    /// Whether all three are set.
    bool Valid() const;
};
