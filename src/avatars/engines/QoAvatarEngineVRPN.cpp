/*
 * Follows a user by VRPN trackers that are assigned one role at a time. SetHeadSUI and SetHandSUI
 * let the base take the name first and record the tracker only if it did, so a refused name leaves
 * m_trackers unchanged. TrackedObject then looks the role up there.
 */
#include "avatars/engines/QoAvatarEngineVRPN.h"

QoUnknownPtr<QoAvatarEngineVRPN> QoAvatarEngineVRPN::Create(QoUnknownPtr<QoDeviceHandle> iDevice,
                                                            QoUnknownPtr<QoSUIInteractionContext> iPhyToVR) {
    if (!QO_CHECK(iDevice.Get()) || !QO_CHECK(iPhyToVR.Get()))
        return {};
    return qoAdopt(new QoAvatarEngineVRPN(std::move(iDevice), std::move(iPhyToVR)));
}

QoOpt<KryMathTransformation> QoAvatarEngineVRPN::TrackedObject(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return {};
    const auto tracker = m_trackers.find(iRole);
    return TrackerInScene(tracker != m_trackers.end() ? tracker->second : QoAtomicID_INVALID);
}

bool QoAvatarEngineVRPN::SetHeadSUI(const KryUnicodeString& iName, QoAtomicID iTracker) {
    if (!QoAvatarEngineDevice::SetHeadSUI(iName))
        return false;
    // An accepted later call replaces the head's earlier tracker.
    m_trackers[QoAvatar::HMD] = iTracker;
    return true;
}

bool QoAvatarEngineVRPN::SetHandSUI(QoAvatar::Role iHand, const KryUnicodeString& iName, QoAtomicID iTracker) {
    if (!QoAvatarEngineDevice::SetHandSUI(iHand, iName))
        return false;
    m_trackers[iHand] = iTracker;
    return true;
}
