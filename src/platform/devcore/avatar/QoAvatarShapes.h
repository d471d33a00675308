#pragma once

#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/scenekit/Kry3DBagRep.h"

/// What stands for a tracked object, in the object's own frame and in millimetres.
struct QoAvatarShape {
    KryRepOwner<Kry3DRep> body;
    /// The part that takes the colour of the object's look.
    KryRepOwner<Kry3DRep> accent;
};

/// The built-in shapes.
namespace QoAvatarShapes {

QoAvatarShape OfRole(QoAvatar::Role iRole, QoAvatar::SystemType iSystem);
QoAvatarShape Tracker();

/// A key whose face is centred on the origin, and looks along +Z.
KryRepOwner<Kry3DRep> Key(double iWidth, double iHeight, const KryColor& iColor);

} // namespace QoAvatarShapes
