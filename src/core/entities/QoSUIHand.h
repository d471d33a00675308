#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIHand.h"

/// A hand of a user, or the end of a skeleton's arm.
class PELORN_EXPORT QoSUIHand : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIHand, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIHand;
};
