#pragma once

#include "platform/devcore/QoEventDispatcher.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoWeakPtr.h"

#include <vector>

class QoDeviceHandle;
class QoSimulatedDevice;

/// Knows the devices that are plugged in, in the order of plugging. Used on the thread that steps the frames.
class QoDeviceManager {
public:
    using Devices = std::vector<QoUnknownPtr<QoSimulatedDevice>>;

    static QoDeviceManager* GetInstance();

    /// Tells Plugged.
    void Add(QoUnknownPtr<QoSimulatedDevice> iDevice);
    void Remove(const QoSimulatedDevice& iDevice);
    void UnplugAll();

    /// Told each device that is plugged in, and each that an exported service serves anew: the moments at which a
    /// handle whose device was unplugged looks for it again.
    QoEventDispatcher<QoUnknownPtr<QoSimulatedDevice>>& Plugged() { return m_plugged; }

    /// Serves the device that a handle follows at that address too, for as long as the handle lives.
    void Export(QoDeviceHandle& iHandle, const QoVRPNRemoteServiceRequest& iAddress);
    /// Tells Plugged when the handle exports its device, which it has just taken up.
    void Rebound(const QoDeviceHandle& iHandle);

    Devices FindAll(const KryUnicodeString& iFamily) const;

    /// The first such device, or null.
    QoUnknownPtr<QoSimulatedDevice> Find(const KryUnicodeString& iFamily) const;
    /// The first device of the family at the address (a VRPN service, a holographic headset's host), or null.
    QoUnknownPtr<QoSimulatedDevice> FindAt(const KryUnicodeString& iFamily,
                                           const QoVRPNRemoteServiceRequest& iAddress) const;

    /// Where a controller of that tracking system points, in its own frame, as the first device that describes such
    /// controllers says; the controller's own frame when none does.
    KryMathTransformation ControllerAim(QoAvatar::SystemType iSystem) const;

    /// The device served at the request's address, which is told the sampling period; or null. A service exported by a
    /// handle whose device is unplugged serves nothing.
    QoUnknownPtr<QoSimulatedDevice> Connect(const QoVRPNRemoteServiceRequest& iRequest) const;

private:
    struct ExportedService {
        QoVRPNRemoteServiceRequest address;
        QoWeakPtr<QoDeviceHandle> handle;
    };

    QoDeviceManager() = default;

    QoUnknownPtr<QoSimulatedDevice> FindService(const QoVRPNRemoteServiceRequest& iAddress) const;

    Devices m_devices;
    std::vector<ExportedService> m_exports;
    QoEventDispatcher<QoUnknownPtr<QoSimulatedDevice>> m_plugged;
};
