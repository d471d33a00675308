#pragma once

#include "core/Export.h"
#include "platform/objkit/QoUnknownPtr.h"

class QoArrowNavigationBehaviour;
class QoAvatarRenderModel;
class QoDeviceHandle;
class QoJumpNavigationBehaviour;
class QoRenderTarget;
class QoRotateNavigationBehaviour;
class QoSUIAirGrabBehaviour;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

// Each of these binds one navigation to its controls on a headset's two controllers. For another kind of device, or
// without one of its arguments, it reports what is missing and answers null.

/// On the triggers.
QoUnknownPtr<QoArrowNavigationBehaviour> qoCreateArrowNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                                 const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                 const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                 const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

/// On the right pad.
QoUnknownPtr<QoJumpNavigationBehaviour> qoCreateJumpNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                               const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                               const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                               const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

/// On the sides of the left pad.
QoUnknownPtr<QoRotateNavigationBehaviour> qoCreateRotateNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                   const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                   const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

/// On the grips, with either pad for the tap.
PELORN_EXPORT QoUnknownPtr<QoSUIAirGrabBehaviour>
qoCreateAirGrabNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                          const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                          const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);
