#pragma once

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUICollections.h"

class QoHololensHandle;
class QoOpenVRHandle;
class QoOpenXRHandle;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;

/// Builds the local user's avatar: the engine that suits the tracking device, and the render model over it.
///
/// Every function answers null on failure. Without iWithRep the avatar answers poses and draws nothing; the other flags
/// are those of QoAvatarRenderModel::Create. The names are those of the SUI elements that the roles stand for, and may
/// be empty.
namespace QoAvatarFactory {

/// The only alias under which a device that is no headset gets an avatar.
inline constexpr const char* kVRPNAlias = "VRPNDevice_Alias";

/// Prefers an OpenVR headset, then an OpenXR one, and else takes the first device for a VRPN one. The names come from
/// that device's "Track" mappings.
QoUnknownPtr<QoAvatarRenderModel> Create(QoUnknownPtr<QoSUIInteractionContext> iIC,
                                         QoUnknownPtr<QoRenderTarget> iRenderTarget, const QoDeviceHandles& iDevices,
                                         QoUnknownPtr<QoSUIDeviceMappings> iMappings, bool iWithRep,
                                         bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                         bool iAnimatedComponents);

QoUnknownPtr<QoAvatarRenderModel> CreateOpenVR(QoUnknownPtr<QoOpenVRHandle> iDevice,
                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                               bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                               bool iAnimatedComponents, const KryUnicodeString& iHead,
                                               const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand);

QoUnknownPtr<QoAvatarRenderModel> CreateOpenXR(QoUnknownPtr<QoOpenXRHandle> iDevice,
                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                               bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                               bool iAnimatedComponents, const KryUnicodeString& iHead,
                                               const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand);

QoUnknownPtr<QoAvatarRenderModel>
CreateVRPN(QoUnknownPtr<QoDeviceHandle> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC,
           QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep, bool iShowControllers, bool iGenericTrackers,
           bool iAnalogFeedback, bool iAnimatedComponents, const KryUnicodeString& iHead,
           const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand, QoAtomicID iHeadTracker,
           QoAtomicID iRightHandTracker, QoAtomicID iLeftHandTracker);

QoUnknownPtr<QoAvatarRenderModel> CreateHololens(QoUnknownPtr<QoHololensHandle> iDevice,
                                                 QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                 QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                                 const KryUnicodeString& iHead, const KryUnicodeString& iRightHand,
                                                 const KryUnicodeString& iLeftHand);

/// The target of each tracker of the device, by component name, as its first "Track" mapping says.
std::map<KryUnicodeString, KryUnicodeString> TrackTargetsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                                  const KryUnicodeString& iDeviceAlias);

} // namespace QoAvatarFactory
