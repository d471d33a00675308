#include "platform/devcore/QoDeviceSensors.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"

QoOpt<KryMathTransformation> QoDeviceSensors::Pose(QoAtomicID iTracker) const {
    const auto* const tracker = m_definition.Find(QoAtomicType::TRACKER, iTracker);
    if (!tracker)
        return {};
    const QoDeviceSample sample = m_hardware->Read(QoAtomicType::TRACKER, tracker->channel);
    if (!sample.pose)
        return {};
    return *sample.pose * tracker->offset;
}
