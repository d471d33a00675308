/*
 * Lists the headsets that the device manager finds for a family, one description per device, read
 * afresh on each call.
 */
#include "platform/devcore/QoDeviceEnumServices.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

namespace {

std::vector<QoDeviceDescription> DescribeHeadsets(const KryUnicodeString& iFamily) {
    std::vector<QoDeviceDescription> descriptions;
    for (const auto& headset : QoDeviceManager::GetInstance()->FindAll(iFamily)) {
        const auto& system = headset->Headset().system;
        // A headset without system data is still listed, under the name of its family.
        descriptions.push_back({system ? system->modelName : iFamily});
    }
    return descriptions;
}

} // namespace

std::vector<QoDeviceDescription> QoDeviceEnumServices::EnumzSightHMDs() {
    return DescribeHeadsets(QoDeviceFamily::SENSICSZSIGHT);
}

std::vector<QoDeviceDescription> QoDeviceEnumServices::EnumOpenVRDevices() {
    return DescribeHeadsets(QoDeviceFamily::OPENVRDEVICE);
}
