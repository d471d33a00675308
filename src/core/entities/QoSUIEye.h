#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIEye.h"

/// An eye, placed relative to its cyclops.
class PELORN_EXPORT QoSUIEye : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIEye, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIEye;
};
