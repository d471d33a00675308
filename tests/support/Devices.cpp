/*
 * Plugs in simulated hardware, opens a handle on it and returns both, so that a test feeds input
 * through the one and reads it through the other. The headset, HoloLens and gamepad functions
 * first remove the devices of their family from the shared device manager. The VRPN functions
 * build the handle straight on the hardware, without the factory.
 */
#include "support/Devices.h"

#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "support/TestMain.h"

namespace {

// The device manager outlives a single test, so without this a device would still be plugged in
// when the next test starts.
const AfterEachTest kUnplugDevices(AfterEachTest::Platform, [] { QoDeviceManager::GetInstance()->UnplugAll(); });

/// The factory opens the first device of a family, so a test that wants a second headset gets it in place of the first.
void ForgetFamily(const KryUnicodeString& iFamily) {
    for (const auto& device : QoDeviceManager::GetInstance()->FindAll(iFamily))
        QoDeviceManager::GetInstance()->Remove(*device);
}

QoUnknownPtr<QoDeviceHandle> Open(const KryUnicodeString& iFamily, const KryUnicodeString& iAlias) {
    const auto configuration = QoDeviceHandleConfiguration::Create();
    configuration->Dictionary().Set(QoDeviceConfKey::TYPE, iFamily);
    configuration->Dictionary().Set(QoDeviceConfKey::ALIAS, iAlias);
    return QoDeviceHandleFactory::CreateDeviceHandle(configuration);
}

} // namespace

void TestDevice::Click(QoAtomicID iButton) const {
    hardware->SetButton(iButton, true);
    hardware->SetButton(iButton, false);
}

void TestDevice::TouchPad(QoHandId iHand, double iX, double iY) const {
    const QoControllerIDs& controller = QoHeadsetIDs::Of(iHand);
    // Both axes go into one Feed call, so the finger is not first reported at the new X with the
    // old Y.
    hardware->Feed({QoDeviceSample::Analog(controller.padX, iX), QoDeviceSample::Analog(controller.padY, iY)});
}

TestDevice ReadyHeadset(QoHeadsetSpec iSpec, const KryUnicodeString& iFamily) {
    ForgetFamily(iFamily);
    // A braced list is evaluated from left to right, so the headset is plugged in before Open asks
    // the factory for it. Function arguments would not promise that order.
    return {QoSimulatedDevice::PlugHeadset(std::move(iSpec), iFamily), Open(iFamily, "Vive")};
}

TestDevice ReadyHololens(QoHeadsetSpec iSpec) {
    constexpr const char* kAddress = "holo.test";
    ForgetFamily(QoDeviceFamily::HOLOLENS);
    return {QoSimulatedDevice::PlugHololens(kAddress, std::move(iSpec)), QoHololensHandle::Create(kAddress, 1)};
}

TestDevice ReadyVRPN(const KryUnicodeString& iAlias, const QoDeviceDefinition& iDefinition) {
    const auto hardware = QoSimulatedDevice::PlugVRPN({iAlias});
    return {hardware, qoMake<QoDeviceHandle>(hardware, iAlias, iDefinition)};
}

TestDevice ReadyVRPNTracker(const KryUnicodeString& iAlias) {
    // Trackers, analogs and buttons are numbered separately, each from 0.
    return ReadyVRPN(iAlias, QoDeviceDefinition()
                                 .AddNamedTracker(0, "headTracker")
                                 .AddNamedTracker(1, "wandTracker")
                                 .AddNamedAnalog(0, "aStickX")
                                 .AddNamedAnalog(1, "aStickY")
                                 .AddNamedAnalog(2, "aTrigger")
                                 .AddNamedButton(0, "bTrigger")
                                 .AddNamedButton(1, "bMode"));
}

TestDevice ReadyGamepad(const KryUnicodeString& iAlias) {
    ForgetFamily(QoDeviceFamily::GAMEPAD);
    return {QoSimulatedDevice::PlugGamepad(), Open(QoDeviceFamily::GAMEPAD, iAlias)};
}
