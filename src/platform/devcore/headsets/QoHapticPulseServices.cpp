/*
 * Checks the controller's tracker id, then passes the pulse to the first headset family found.
 */
#include "platform/devcore/headsets/QoHapticPulseServices.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

HRESULT QoHapticPulseServices::LaunchControllerFeedback(int iController, int iLevel) {
    const auto controller = static_cast<QoAtomicID>(iController);
    if (controller != QoHeadsetIDs::kRight.tracker && controller != QoHeadsetIDs::kLeft.tracker)
        return E_FAIL;
    // The order matters: with both families present, only the OpenVR device buzzes.
    for (const KryUnicodeString& family : {QoDeviceFamily::OPENVRDEVICE, QoDeviceFamily::OPENXRDEVICE}) {
        if (const auto headset = QoDeviceManager::GetInstance()->Find(family)) {
            headset->Buzz({controller, static_cast<double>(iLevel), 0});
            // Tells that a headset was found and asked, not that it buzzed.
            return S_OK;
        }
    }
    return E_FAIL;
}
