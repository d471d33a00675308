#pragma once

#include "platform/objkit/QoUnknownPtr.h"

class QoSUIInteractionContext;

/// The models of the built-in set-ups. Every matrix in them is the identity.
namespace QoSUIPresets {

template <class Entity, class... Arguments>
QoUnknownPtr<Entity> CreateNamed(const char* iName, Arguments... iArguments) {
    auto entity = qoMake<Entity>(iArguments...);
    entity->SetName(iName);
    return entity;
}

/// "InteractionContext", with an empty room and a "User" who has a "Head", a "LeftEye", a "RightEye", a "LeftHand" and
/// a "RightHand".
/// @param iPupillaryDistance in millimetres
QoUnknownPtr<QoSUIInteractionContext> CreateModel(double iPupillaryDistance);

/// The same with a "LeftController", a "RightController" and, on the head, a "SideBySideScreen". The screen's geometry
/// and the true pupillary distance come from the headset once it is open.
QoUnknownPtr<QoSUIInteractionContext> CreateHeadsetModel();

} // namespace QoSUIPresets
