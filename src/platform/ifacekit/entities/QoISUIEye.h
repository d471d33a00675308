#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// An eye of a user.
class QoISUIEye : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIEye, QoISUIPositionedElement)
};

using QoISUIEye_var = KryVar<QoISUIEye>;
