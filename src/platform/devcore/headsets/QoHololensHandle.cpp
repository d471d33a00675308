/*
 * Opens a handle on a networked headset by searching the device manager's devices of this family
 * for a matching host, and passes the focus point on to that hardware.
 */
#include "platform/devcore/headsets/QoHololensHandle.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoStandardLayouts.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

QoHololensHandle::QoHololensHandle(QoUnknownPtr<QoSimulatedDevice> iHardware)
    : QoHeadsetHandle(std::move(iHardware), QoDeviceFamily::HOLOLENS, QoStandardLayouts::HeadAndHands()) {}

QoUnknownPtr<QoHololensHandle> QoHololensHandle::Create(const KryUnicodeString& iAddress,
                                                        unsigned int iSamplingPeriod) {
    for (const auto& hardware : QoDeviceManager::GetInstance()->FindAll(QoDeviceFamily::HOLOLENS)) {
        if (hardware->Address().host == iAddress) {
            // Set on the hardware itself, not on the handle, and only once the address has matched
            // exactly.
            hardware->SetSamplingPeriod(iSamplingPeriod);
            return qoAdopt(new QoHololensHandle(hardware));
        }
    }
    return {};
}

void QoHololensHandle::Focus(const KryMathPoint& iPoint) {
    Hardware().Focus(iPoint);
}
