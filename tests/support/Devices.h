#pragma once

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

/// A device that is plugged in and opened. Every device is unplugged after the test.
///
///     const TestDevice headset = ReadyHeadset();
///     headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
struct TestDevice {
    QoUnknownPtr<QoSimulatedDevice> hardware;
    QoUnknownPtr<QoDeviceHandle> handle;

    QoSimulatedDevice* operator->() const { return hardware.Get(); }

    /// Presses and releases, in two updates.
    void Click(QoAtomicID iButton) const;

    /// Puts a finger on a controller's pad; (0, 0) lifts it.
    void TouchPad(QoHandId iHand, double iX, double iY) const;
};

/// A headset with the alias "Vive" and QoStandardLayouts::Headset. Nothing is tracked yet.
TestDevice ReadyHeadset(QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque(),
                        const KryUnicodeString& iFamily = QoDeviceFamily::OPENVRDEVICE);

TestDevice ReadyHololens(QoHeadsetSpec iSpec = QoHeadsetSpec::SeeThrough());

/// A local VRPN service of the same name as the alias.
TestDevice ReadyVRPN(const KryUnicodeString& iAlias, const QoDeviceDefinition& iDefinition);

/// Trackers 0 "headTracker" and 1 "wandTracker"; analogs 0 "aStickX", 1 "aStickY" and 2 "aTrigger"; buttons 0
/// "bTrigger" and 1 "bMode".
TestDevice ReadyVRPNTracker(const KryUnicodeString& iAlias = "Tracking");

TestDevice ReadyGamepad(const KryUnicodeString& iAlias = "Gamepad");
