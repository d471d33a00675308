/*
 * Exposes the hand through its interface with the positioned-element forwarding alone.
 */
#include "core/entities/QoSUIHand.h"

#include "core/entities/QoSUIElementTies.h"

template <class Impl>
using QoISUIHandTie = QoISUIPositionedElementTie<Impl, QoISUIHand>;

QO_BIND_TIE(QoISUIHand, QoSUIHand);
