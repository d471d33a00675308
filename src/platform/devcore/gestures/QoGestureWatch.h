#pragma once

#include "platform/devcore/QoDeviceHandle.h"

#include <functional>

/// A value derived from the newest samples of a device.
template <class Value>
class QoGestureWatch : public QoRefCounted {
public:
    using Reader = std::function<QoOpt<Value>(const QoDeviceHandle&)>;

    QoGestureWatch(QoUnknownPtr<QoDeviceHandle> iDevice, Reader iReader)
        : m_device(std::move(iDevice)), m_reader(std::move(iReader)) {}

    /// Empty while the device gives none, as when a tracker is lost.
    QoOpt<Value> Context() const { return m_reader(*m_device); }

protected:
    QoDeviceHandle& Device() const { return *m_device; }

private:
    const QoUnknownPtr<QoDeviceHandle> m_device;
    const Reader m_reader;
};
