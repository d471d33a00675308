#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"

class QoSimulatedDevice;

/// The newest tracker poses of a device, for the renderer. Any thread may read it, also after the handle is gone.
class QoDeviceSensors final : public QoRefCounted {
public:
    QoDeviceSensors(QoUnknownPtr<QoSimulatedDevice> iHardware, QoDeviceDefinition iDefinition)
        : m_hardware(std::move(iHardware)), m_definition(std::move(iDefinition)) {}

    /// In the room. Empty for an unknown tracker, before its first sample and while it is lost.
    QoOpt<KryMathTransformation> Pose(QoAtomicID iTracker) const;

private:
    const QoUnknownPtr<QoSimulatedDevice> m_hardware;
    const QoDeviceDefinition m_definition;
};
