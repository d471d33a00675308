#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/objkit/QoUnknownPtr.h"

class QoDeviceHandle;

/// One input of one device. The default value is invalid.
struct QoDeviceComponent {
    QoUnknownPtr<QoDeviceHandle> device;
    QoAtomicType::Type type = QoAtomicType::INVALID;
    QoAtomicID id = QoAtomicID_INVALID;

    explicit operator bool() const { return device && type < QoAtomicType::INVALID && id != QoAtomicID_INVALID; }

    bool operator==(const QoDeviceComponent&) const = default;
};
