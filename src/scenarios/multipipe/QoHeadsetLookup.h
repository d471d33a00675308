#pragma once

#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/headsets/QoHMDProperties.h"

/// The first device that is a headset, or null.
inline QoUnknownPtr<QoDeviceHandle> qoFindHMDDevice(const QoDeviceHandles& iDevices) {
    for (const auto& device : iDevices) {
        if (device->InvokeFn(QoDeviceKey::HMDPhysicalProperties))
            return device;
    }
    return {};
}

/// Empty, after a failed check, when the headset does not say.
inline KryUnicodeString qoHMDTrackingSystemName(const QoDeviceHandle& iHMD) {
    const QoResult query = iHMD.InvokeFn(QoDeviceKey::HMDSystemProperties);
    return QO_CHECK(!!query) ? query.Get<QoHMDSystemProperties>().trackingSystemName : KryUnicodeString();
}
