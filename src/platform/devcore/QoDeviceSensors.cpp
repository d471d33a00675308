/*
 * Finds a tracker by its id in the definition and reads the device by the channel given there. The
 * lock covers the pointer to the device, not the reading; the definition is constant and needs
 * none.
 */
#include "platform/devcore/QoDeviceSensors.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"

QoOpt<KryMathTransformation> QoDeviceSensors::Pose(QoAtomicID iTracker) const {
    const auto* const tracker = m_definition.Find(QoAtomicType::TRACKER, iTracker);
    if (!tracker)
        return {};
    const QoDeviceSample sample = Read(QoAtomicType::TRACKER, tracker->channel);
    if (!sample.pose)
        return {};
    return *sample.pose * tracker->offset;
}

QoDeviceSample QoDeviceSensors::Read(QoAtomicType::Type iType, QoAtomicID iChannel) const {
    QoUnknownPtr<QoSimulatedDevice> hardware;
    {
        const std::scoped_lock lock(m_mutex);
        hardware = m_hardware;
    }
    // The local pointer keeps the device alive here, even when Follow replaces it meanwhile.
    return hardware->Read(iType, iChannel);
}

void QoDeviceSensors::Follow(QoUnknownPtr<QoSimulatedDevice> iHardware) {
    // The device that is let go of may die here, outside the lock.
    const std::scoped_lock lock(m_mutex);
    std::swap(m_hardware, iHardware);
}
