#pragma once

#include "core/QoPointerRay.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

class QoAvatarRenderModel;
class QoSUIDeviceMappings;
class QoSUIInteractionMode;
class QoSUIPositionedElement;

/// An interaction that aims a laser and acts with a trigger, resolved.
struct QoLaserInteraction {
    QoDeviceComponent button;                        ///< of the state "Activate"
    QoDeviceComponent analog;                        ///< of the state "Preactivate"
    QoUnknownPtr<QoSUIPositionedElement> aimElement; ///< never null, and has a name
    KryMathVector laserDirection;                    ///< in the aim element's frame
};

/// What the behaviours that select with a laser have in common.
namespace QoLaserHelpers {

/// Resolves the first interaction of a type. A mapping that names no component is recorded as an error for the user.
/// @param iBehaviourName the source of those errors
QoOpt<QoLaserInteraction> qoReadLaserInteraction(const KryUnicodeString& iType, const KryUnicodeString& iBehaviourName,
                                                 const QoSUIInteractionModes& iInteractions,
                                                 const QoDeviceHandles& iDevices,
                                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

/// Says why the set-up goes without an interaction that its configuration asks for.
/// @param iNeed what it lacks, as a file would give it
void qoRecordIncompleteInteraction(const QoSUIInteractionMode& iInteraction, const KryUnicodeString& iNeed);

/// Shows the laser to the peers, or takes it away. They see it in the right hand, whichever hand aims.
/// @param ioAvatar may be null
void qoShareLaser(QoAvatarRenderModel* ioAvatar, const QoPointerInfo& iPointer);

} // namespace QoLaserHelpers
