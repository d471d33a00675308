/*
 * Answers for an OpenXR user from one device handle. The system type comes from the tracking
 * system name in the headset's properties, and a pose comes from turning the role into a tracker
 * number and looking that up in the scene.
 */
#include "avatars/engines/QoAvatarEngineOpenXR.h"

#include "platform/devcore/headsets/QoOpenXRHandle.h"

QoUnknownPtr<QoAvatarEngineOpenXR> QoAvatarEngineOpenXR::Create(QoUnknownPtr<QoOpenXRHandle> iDevice,
                                                                QoUnknownPtr<QoSUIInteractionContext> iPhyToVR) {
    if (!QO_CHECK(iDevice.Get()) || !QO_CHECK(iPhyToVR.Get()))
        return {};
    return qoAdopt(new QoAvatarEngineOpenXR(std::move(iDevice), std::move(iPhyToVR)));
}

QoAvatarEngineOpenXR::QoAvatarEngineOpenXR(QoUnknownPtr<QoOpenXRHandle> iDevice,
                                           QoUnknownPtr<QoSUIInteractionContext> iPhyToVR)
    : QoAvatarEngineHeadset(std::move(iDevice), std::move(iPhyToVR), "iHand != QoAvatar::RoleUndef") {}

QoAvatar::SystemType QoAvatarEngineOpenXR::SystemType(QoAvatar::Role) const {
    // The role plays no part, so a hand reports the same system as the head. A name other than the
    // two tested here gives Lighthouse, without a report.
    const KryUnicodeString name = static_cast<QoOpenXRHandle&>(Device()).GetHMDSystemProperties().trackingSystemName;
    if (name == "holographic")
        return QoAvatar::SystemType::Holographic;
    return name == "oculus" ? QoAvatar::SystemType::Oculus : QoAvatar::SystemType::Lighthouse;
}

QoOpt<KryMathTransformation> QoAvatarEngineOpenXR::TrackedObject(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole != QoAvatar::RoleUndef))
        return {};
    // Beyond the head and the hands, a role is the number of its tracker.
    return TrackerInScene(iRole < QoAvatar::Stylus ? HeadsetTrackerOf(iRole) : QoAtomicID{iRole});
}
