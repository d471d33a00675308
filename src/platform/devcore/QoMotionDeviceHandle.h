#pragma once

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/ifacekit/QoIMotionDevice.h"

/// An open motion sensor, of this machine or of another. It answers QoIMotionDevice.
class QoMotionDeviceHandle final : public QoDeviceHandle {
    KRY_DECLARE_CLASS(QoMotionDeviceHandle, QoDeviceHandle)

public:
    /// The alias, and thus the service under which it is exported by default.
    static constexpr const char* kAlias = "MOTIONDEVICE";

    /// @{
    /// One tracker and three analogs.
    static constexpr QoAtomicID kOrientation = 0;
    static constexpr QoAtomicID kGravityX = 0;
    static constexpr QoAtomicID kGravityY = 1;
    static constexpr QoAtomicID kGravityZ = 2;
    /// @}

    /// This machine's sensor, or null.
    static QoUnknownPtr<QoMotionDeviceHandle> CreateDeviceHandle();
    /// The sensor served at that address, or null.
    static QoUnknownPtr<QoMotionDeviceHandle> CreateDeviceHandle(const QoVRPNRemoteServiceRequest& iRequest);

    KryMathTransformation GetOrientation() const;
    KryMathVector GetGravity() const;

private:
    QoMotionDeviceHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, Locator iLocator);

    static QoUnknownPtr<QoMotionDeviceHandle> Open(Locator iLocator);
};

namespace QoDevicesFactory {

/// This machine's motion sensor, or null.
QoIMotionDevice_var CreateQoMotionDevice();

} // namespace QoDevicesFactory
