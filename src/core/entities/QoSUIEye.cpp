/*
 * Exposes the eye through its interface with the positioned-element forwarding alone.
 */
#include "core/entities/QoSUIEye.h"

#include "core/entities/QoSUIElementTies.h"

template <class Impl>
using QoISUIEyeTie = QoISUIPositionedElementTie<Impl, QoISUIEye>;

QO_BIND_TIE(QoISUIEye, QoSUIEye);
