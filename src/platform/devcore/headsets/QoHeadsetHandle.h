#pragma once

#include "platform/devcore/QoDeviceHandle.h"

/// An open headset of any family: the devices that answer the keys of QoDeviceKey.
class QoHeadsetHandle : public QoDeviceHandle {
    KRY_DECLARE_CLASS(QoHeadsetHandle, QoDeviceHandle)

public:
    /// @param iPupillaryDistance millimetres, in place of what the headset measures
    QoHeadsetHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, KryUnicodeString iAlias, QoDeviceDefinition iDefinition,
                    QoOpt<double> iPupillaryDistance = {}, Locator iLocator = {});

    QoResult InvokeFn(QoDeviceKey iKey) const override;

    /// A default record when the headset does not say.
    QoHMDSystemProperties GetHMDSystemProperties() const;

private:
    QoOpt<QoHMDPhysicalProperties> PhysicalProperties() const;

    QoOpt<double> m_pupillaryDistance;
};
