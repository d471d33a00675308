#pragma once

#include "core/QoSUICollections.h"
#include "core/entities/QoSUIComponentTexture.h"
#include "platform/devcore/avatar/QoAvatarRole.h"

class QoSUIDeviceMappings;

/// What one hand's controller shows in each navigation mode: on every analog and button, the "texture" of the first
/// navigation or teleport transform of that mode to which it is mapped. A mode that shows nothing is left out.
/// @param iMappings must not be null
QoSUIModeTextures qoBuildModeTextures(const QoSUINavigationModes& iNavigationModes, const QoDeviceHandle& iDevice,
                                      const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, QoAvatar::Role iHand);
