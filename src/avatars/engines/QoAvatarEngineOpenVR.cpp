/*
 * Answers for a user's head, hands and stylus by turning the role into an OpenVR tracker number,
 * then asking the headset for that tracker's system name or looking up its pose in the scene.
 * Overlays need EnableOverlays first: it makes the manager through which Overlay shows textures
 * and which PostStep moves on.
 */
#include "avatars/engines/QoAvatarEngineOpenVR.h"

#include "avatars/QoOverlayManager.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"

namespace {

constexpr QoAtomicID kStylusTracker = 5;

constexpr std::pair<const char*, QoAvatar::SystemType> kSystemsByName[] = {
    {"holographic", QoAvatar::SystemType::Holographic}, {"meta", QoAvatar::SystemType::Meta},
    {"lighthouse", QoAvatar::SystemType::Lighthouse},   {"vive_eyes", QoAvatar::SystemType::ViveEyes},
    {"vrg", QoAvatar::SystemType::Lighthouse},          {"logitech_stylus", QoAvatar::SystemType::Stylus},
};

} // namespace

QoUnknownPtr<QoAvatarEngineOpenVR> QoAvatarEngineOpenVR::Create(QoUnknownPtr<QoOpenVRHandle> iDevice,
                                                                QoUnknownPtr<QoSUIInteractionContext> iPhyToVR) {
    if (!QO_CHECK(iDevice.Get()) || !QO_CHECK(iPhyToVR.Get()))
        return {};
    return qoAdopt(new QoAvatarEngineOpenVR(iDevice, std::move(iPhyToVR)));
}

QoAvatar::SystemType QoAvatarEngineOpenVR::SystemType(QoAvatar::Role iRole) const {
    const QoAtomicID tracker = TrackerOf(iRole);
    if (tracker == QoAtomicID_INVALID)
        return QoAvatar::SystemType::Invalid;

    // A tracked device whose name is not in the table is reported and still counts as Lighthouse,
    // so Invalid means only that the role has no tracker.
    const KryUnicodeString systemName = Headset().TrackedObjectSystemName(tracker);
    for (const auto& [name, system] : kSystemsByName) {
        if (systemName == name)
            return system;
    }
    QO_REPORT("Unknown system type");
    return QoAvatar::SystemType::Lighthouse;
}

QoOpt<KryMathTransformation> QoAvatarEngineOpenVR::TrackedObject(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return {};
    return TrackerInScene(TrackerOf(iRole));
}

void QoAvatarEngineOpenVR::EnableOverlays() {
    if (m_overlayManager)
        return;
    // A failed creation leaves m_overlayManager null, so a later call tries again.
    const auto overlay = QoOverlayManager::Create(qoRetain(&Headset()));
    if (QO_CHECK(overlay.Get()))
        m_overlayManager = overlay;
}

bool QoAvatarEngineOpenVR::Overlay(const KryUnicodeString& iTexture, unsigned long long iMs) {
    // iMs is only checked here: 0 shows nothing, and neither does an empty name or a call before
    // EnableOverlays.
    if (QO_CHECK(iMs>0.) && QO_CHECK(iTexture!="") && m_overlayManager)
        m_overlayManager->Show(iTexture);
    return true;
}

void QoAvatarEngineOpenVR::FadeDisplay(bool iFade, unsigned long long iMs) {
    if (iFade)
        Headset().FadeDisplay(static_cast<double>(iMs));
    else
        Headset().UnfadeDisplay(static_cast<double>(iMs));
}

QoAtomicID QoAvatarEngineOpenVR::TrackerOf(QoAvatar::Role iRole) {
    return iRole == QoAvatar::Stylus ? kStylusTracker : HeadsetTrackerOf(iRole);
}

QoOpenVRHandle& QoAvatarEngineOpenVR::Headset() const {
    // The cast is unchecked, and relies on the device being the QoOpenVRHandle that Create passed
    // in.
    return static_cast<QoOpenVRHandle&>(Device());
}

void QoAvatarEngineOpenVR::PostStep() {
    if (m_overlayManager)
        m_overlayManager->Step();
}
