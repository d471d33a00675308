/*
 * Makes the engine only when it has both a device and a context, and answers poses through the
 * base's tracker lookup.
 */
#include "avatars/engines/QoAvatarEngineHololens.h"

#include "platform/devcore/headsets/QoHololensHandle.h"

QoUnknownPtr<QoAvatarEngineHololens> QoAvatarEngineHololens::Create(QoUnknownPtr<QoHololensHandle> iDevice,
                                                                    QoUnknownPtr<QoSUIInteractionContext> iIC) {
    if (!QO_CHECK(iDevice.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    return qoAdopt(new QoAvatarEngineHololens(iDevice, std::move(iIC)));
}

QoOpt<KryMathTransformation> QoAvatarEngineHololens::TrackedObject(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef))
        return {};
    // A role without a headset tracker maps to QoAtomicID_INVALID, which gives an empty pose.
    return TrackerInScene(HeadsetTrackerOf(iRole));
}
