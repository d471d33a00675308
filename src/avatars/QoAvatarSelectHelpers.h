#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "platform/objkit/QoOpt.h"

class QoAvatarRenderModel;

/// What selecting a peer with a controller and with the mouse have in common.
namespace QoAvatarSelectHelpers {

/// In the scene. Empty for a peer that is hidden or whose head is not tracked.
QoOpt<KryMathPoint> qoSelectableHeadPosition(const QoAvatarRenderModel& iPeer);

/// How much of a peer is seen: 0 up to the edge of the user's private space, rising evenly to 1 over iFadeLength.
/// @param iClearance how far the peer is beyond that edge
double qoPresenceFactor(double iClearance, double iFadeLength);

void qoSetPresence(QoAvatarRenderModel& ioPeer, double iPresenceFactor);

/// Only the leading site can.
/// @param iRefusal what is reported at any other site
void qoAssignLeadership(const QoAvatarRenderModel& iPeer, const char* iRefusal);

} // namespace QoAvatarSelectHelpers
