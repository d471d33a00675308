/*
 * Turns a device's tracker poses from the room into the scene, and keeps the names of the SUI
 * elements that the head and hands stand for. TrackerInScene asks the device and the interaction
 * context afresh at each call, so no pose is cached here and two calls may differ if either has
 * moved in between.
 */
#include "avatars/engines/QoAvatarEngineDevice.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"

namespace {

// An empty string marks a name that is not set yet, which is why both setters refuse an empty name
// first. Setting the same name again also answers false.
bool SetOnce(KryUnicodeString& ioName, const KryUnicodeString& iName) {
    if (!ioName.IsEmpty())
        return false;
    ioName = iName;
    return true;
}

} // namespace

QoAvatarEngineDevice::QoAvatarEngineDevice(QoUnknownPtr<QoDeviceHandle> iDevice,
                                           QoUnknownPtr<QoSUIInteractionContext> iPhyToVR,
                                           const char* iUndefinedHandCheck)
    : m_device(std::move(iDevice)), m_phyToVR(std::move(iPhyToVR)), m_undefinedHandCheck(iUndefinedHandCheck) {}

QoAvatar::Role QoAvatarEngineDevice::FindSUI(const KryUnicodeString& iSUIName) const {
    // Names not yet set are empty, so without this test an empty name would match the first unset
    // one, for instance the left hand's.
    if (!QO_CHECK(iSUIName!=""))
        return QoAvatar::RoleUndef;
    if (iSUIName == m_leftHandSUI)
        return QoAvatar::HandLeft;
    if (iSUIName == m_rightHandSUI)
        return QoAvatar::HandRight;
    return iSUIName == m_headSUI ? QoAvatar::HMD : QoAvatar::RoleUndef;
}

bool QoAvatarEngineDevice::SetHeadSUI(const KryUnicodeString& iName) {
    return QO_CHECK(iName!="") && SetOnce(m_headSUI, iName);
}

bool QoAvatarEngineDevice::SetHandSUI(QoAvatar::Role iHand, const KryUnicodeString& iName) {
    if (!QO_CHECK_AS(iHand != QoAvatar::RoleUndef, m_undefinedHandCheck) || !QO_CHECK(iName!=""))
        return false;
    if (!QO_CHECK_AS(iHand == QoAvatar::HandLeft || iHand == QoAvatar::HandRight, "Unknown role"))
        return false;
    // Only the two hands get this far, so anything but the left hand means the right one.
    return SetOnce(iHand == QoAvatar::HandLeft ? m_leftHandSUI : m_rightHandSUI, iName);
}

QoAtomicID QoAvatarEngineDevice::HeadsetTrackerOf(QoAvatar::Role iRole) {
    switch (iRole) {
    case QoAvatar::HMD:
        return QoHeadsetIDs::kHead;
    case QoAvatar::HandLeft:
        return QoHeadsetIDs::kLeft.tracker;
    case QoAvatar::HandRight:
        return QoHeadsetIDs::kRight.tracker;
    default:
        return QoAtomicID_INVALID;
    }
}

QoOpt<KryMathTransformation> QoAvatarEngineDevice::TrackerInScene(QoAtomicID iTracker) const {
    if (iTracker == QoAtomicID_INVALID)
        return {};
    const auto roomFromTracker = m_device->Tracker(iTracker);
    if (!roomFromTracker)
        return {};
    // The right factor applies first: the tracker's pose in the room, then the context's matrix.
    // If the context turns by 90 degrees about z and then shifts by 10 along x, a tracker at (1,
    // 0, 0) in the room lands at (10, 1, 0) in the scene.
    return m_phyToVR->GetMatrix() * *roomFromTracker;
}

QoTrackerPoses QoAvatarEngineHeadset::GenericTrackedObjects() const {
    QoTrackerPoses poses;
    // Both ends of the range are included. An id whose tracker gives no pose is left out of the
    // map, so callers must not count on finding each id.
    for (QoAtomicID id = QoHeadsetIDs::kFirstGenericTracker; id <= QoHeadsetIDs::kLastGenericTracker; ++id) {
        if (const auto pose = TrackerInScene(id))
            poses.emplace(id, *pose);
    }
    return poses;
}

double QoAvatarEngineHeadset::AnalogValue(QoAtomicID iID) const {
    return Device().Analog(iID);
}
