#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// A hand of a user or of a skeleton.
class QoISUIHand : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIHand, QoISUIPositionedElement)
};

using QoISUIHand_var = KryVar<QoISUIHand>;
