#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/devcore/QoDeviceSample.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"

#include <mutex>

class QoSimulatedDevice;

/// The newest values of the device that a handle follows, for the renderer and the gestures. Any thread may read it,
/// also after the handle is gone.
class QoDeviceSensors final : public QoRefCounted {
public:
    QoDeviceSensors(QoUnknownPtr<QoSimulatedDevice> iHardware, QoDeviceDefinition iDefinition)
        : m_hardware(std::move(iHardware)), m_definition(std::move(iDefinition)) {}

    /// In the room. Empty for an unknown tracker, before its first sample and while it is lost.
    QoOpt<KryMathTransformation> Pose(QoAtomicID iTracker) const;

    /// The latest sample of a channel; before the first, one at rest and untracked.
    QoDeviceSample Read(QoAtomicType::Type iType, QoAtomicID iChannel) const;

private:
    friend class QoDeviceHandle;

    /// From now on, the values are those of that device: the handle has taken it up in place of one that was unplugged.
    void Follow(QoUnknownPtr<QoSimulatedDevice> iHardware);

    mutable std::mutex m_mutex; ///< guards m_hardware, which the handle replaces on the thread that steps the frames
    QoUnknownPtr<QoSimulatedDevice> m_hardware;
    const QoDeviceDefinition m_definition;
};
