/*
 * Answers property queries about a headset from the spec its hardware carries. InvokeFn picks a
 * record by key and ResultOf wraps it; the handle's own optional eye distance is merged into the
 * physical record on the way out.
 */
#include "platform/devcore/headsets/QoHeadsetHandle.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"

namespace {

// A missing record gives the same empty result as an unknown key in InvokeFn.
template <class Record>
QoResult ResultOf(const QoOpt<Record>& iRecord) {
    return iRecord ? QoResult::Success(*iRecord) : QoResult();
}

} // namespace

QoHeadsetHandle::QoHeadsetHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, KryUnicodeString iAlias,
                                 QoDeviceDefinition iDefinition, QoOpt<double> iPupillaryDistance, Locator iLocator)
    : QoDeviceHandle(std::move(iHardware), std::move(iAlias), std::move(iDefinition), std::move(iLocator)),
      m_pupillaryDistance(iPupillaryDistance) {}

QoResult QoHeadsetHandle::InvokeFn(QoDeviceKey iKey) const {
    const QoHeadsetSpec& spec = Hardware().Headset();
    switch (iKey) {
    case QoDeviceKey::HMDSystemProperties:
        return ResultOf(spec.system);
    case QoDeviceKey::HMDRenderingProperties:
        return ResultOf(spec.rendering);
    case QoDeviceKey::HMDRenderTarget:
        return ResultOf(spec.renderTarget);
    case QoDeviceKey::HMDPhysicalProperties:
        return ResultOf(PhysicalProperties());
    case QoDeviceKey::HMDDisplayGeometry:
        return ResultOf(spec.display);
    }
    return {};
}

QoHMDSystemProperties QoHeadsetHandle::GetHMDSystemProperties() const {
    return Hardware().Headset().system.value_or(QoHMDSystemProperties());
}

// Edits a copy, so the hardware keeps its measured value: with 65 measured and 62 given, this
// handle reports 62. Without a physical record the given distance is dropped and the result stays
// empty.
QoOpt<QoHMDPhysicalProperties> QoHeadsetHandle::PhysicalProperties() const {
    QoOpt<QoHMDPhysicalProperties> properties = Hardware().Headset().physical;
    if (properties && m_pupillaryDistance) {
        properties->pupillaryDistance = *m_pupillaryDistance;
        // The measured places of the eyes would contradict it.
        properties->hasEyeTransformations = false;
    }
    return properties;
}
