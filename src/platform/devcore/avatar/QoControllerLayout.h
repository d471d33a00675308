#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

#include <span>

/// Where a control lies on a controller. A controller has its tip at the origin and points along -Z, with +Y up.
struct QoControlPlacement {
    QoDeviceControllerItem item;
    /// At the centre of the control's face; +Z leaves the face, and +Y is where a picture on it has its top.
    KryMathTransformation pose;
    float width;
    float height;
};

/// The controls that the controllers of a tracking system have, and the device components that belong to them.
namespace QoControllerLayout {

std::span<const QoControlPlacement> Controls(QoAvatar::SystemType iSystem);

/// Null when such a controller does not have the item.
const QoControlPlacement* Find(QoAvatar::SystemType iSystem, QoDeviceControllerItem iItem);

QoOpt<QoDeviceControllerItem> ItemOf(QoAtomicType::Type iType, QoAtomicID iID);
QoOpt<QoDeviceControllerItem> ItemOf(QoAvatar::Location iLocation);

} // namespace QoControllerLayout
