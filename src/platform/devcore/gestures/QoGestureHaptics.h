#pragma once

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

/// Buzzes one controller.
class QoGestureHaptics final : public QoRefCounted {
public:
    /// @param iController its tracker id
    QoGestureHaptics(QoUnknownPtr<QoDeviceHandle> iDevice, QoAtomicID iController)
        : m_device(std::move(iDevice)), m_controller(iController) {}

    /// @param iStrength from 0 to 1
    /// @param iDuration 0 for the shortest that can be felt
    void Pulse(double iStrength, QoTicks iDuration) const {
        m_device->Hardware().Buzz({m_controller, iStrength, iDuration});
    }

private:
    QoUnknownPtr<QoDeviceHandle> m_device;
    QoAtomicID m_controller;
};
