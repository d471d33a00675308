/*
 * Keeps two lists, the plugged devices and the services that handles export, and answers searches
 * from them. A new device enters the list and is then announced through Plugged. Rebound announces
 * the device of an exporting handle in the same way, so that those who reach it through the export
 * can look again. Exports hold their handles weakly, and entries whose handle is gone are dropped
 * at the next Export or Remove.
 */
#include "platform/devcore/QoDeviceManager.h"

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include <algorithm>

QoDeviceManager* QoDeviceManager::GetInstance() {
    // Never destroyed: scenarios that are torn down at exit still look for their devices.
    static auto* const instance = new QoDeviceManager;
    return instance;
}

void QoDeviceManager::Add(QoUnknownPtr<QoSimulatedDevice> iDevice) {
    m_devices.push_back(iDevice);
    // The device is already in the list, so a listener that searches from within this call finds
    // it.
    m_plugged.Dispatch(iDevice);
}

void QoDeviceManager::Remove(const QoSimulatedDevice& iDevice) {
    // An exported service outlives the device: the handle that exports it takes up the next one at its address.
    std::erase_if(m_exports, [](const ExportedService& iService) { return !iService.handle; });
    std::erase(m_devices, &iDevice);
}

void QoDeviceManager::UnplugAll() {
    // Takes the last device anew each time instead of iterating, because the list must shrink
    // during Unplug for the loop to end.
    while (!m_devices.empty())
        m_devices.back()->Unplug();
}

void QoDeviceManager::Export(QoDeviceHandle& iHandle, const QoVRPNRemoteServiceRequest& iAddress) {
    std::erase_if(m_exports, [](const ExportedService& iService) { return !iService.handle; });
    m_exports.push_back({iAddress, &iHandle});
}

void QoDeviceManager::Rebound(const QoDeviceHandle& iHandle) {
    const bool exported = std::ranges::any_of(
        m_exports, [&](const ExportedService& iService) { return iService.handle.Get() == &iHandle; });
    // Told once, even when the handle exports its device at several addresses.
    if (exported)
        m_plugged.Dispatch(qoRetain(&iHandle.Hardware()));
}

QoDeviceManager::Devices QoDeviceManager::FindAll(const KryUnicodeString& iFamily) const {
    Devices found = m_devices;
    std::erase_if(found, [&](const auto& iDevice) { return iDevice->Family() != iFamily; });
    return found;
}

QoUnknownPtr<QoSimulatedDevice> QoDeviceManager::Find(const KryUnicodeString& iFamily) const {
    const Devices found = FindAll(iFamily);
    return found.empty() ? nullptr : found.front();
}

QoUnknownPtr<QoSimulatedDevice> QoDeviceManager::FindAt(const KryUnicodeString& iFamily,
                                                        const QoVRPNRemoteServiceRequest& iAddress) const {
    for (const auto& device : FindAll(iFamily)) {
        if (device->Address().HasSameAddress(iAddress))
            return device;
    }
    return {};
}

KryMathTransformation QoDeviceManager::ControllerAim(QoAvatar::SystemType iSystem) const {
    for (const auto& device : m_devices) {
        if (const auto aim = device->ControllerAim(iSystem))
            return *aim;
    }
    return {};
}

QoUnknownPtr<QoSimulatedDevice> QoDeviceManager::Connect(const QoVRPNRemoteServiceRequest& iRequest) const {
    auto device = FindService(iRequest);
    if (device)
        device->SetSamplingPeriod(iRequest.samplingPeriod);
    return device;
}

QoUnknownPtr<QoSimulatedDevice> QoDeviceManager::FindService(const QoVRPNRemoteServiceRequest& iAddress) const {
    // A VRPN device plugged in at the address goes before any export there.
    if (auto device = FindAt(QoDeviceFamily::VRPN, iAddress))
        return device;
    for (const ExportedService& service : m_exports) {
        // Passes over an export whose device is unplugged, so that a later export at the same
        // address can still serve.
        if (service.handle && service.address.HasSameAddress(iAddress) && service.handle.Get()->Hardware().IsPlugged())
            return qoRetain(&service.handle.Get()->Hardware());
    }
    return {};
}
