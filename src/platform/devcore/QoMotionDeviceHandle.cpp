/*
 * Opens a motion sensor as a device handle and answers QoIMotionDevice from its components. Both
 * factory overloads wrap their way of finding the hardware in a locator and hand it to Open, which
 * runs it once and builds a handle only if hardware came back. The getters then read the tracker
 * and the analogs that MotionLayout declares.
 */
#include "platform/devcore/QoMotionDeviceHandle.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/objkit/KryModeler.h"

namespace {

// The handle does not derive from QoIMotionDevice, so this tie forwards the interface's calls to
// it.
template <class Impl, class Interface = QoIMotionDevice>
class QoIMotionDeviceTie : public KryTie<Impl, Interface> {
public:
    KryMathTransformation GetOrientation() const override { return this->Target().GetOrientation(); }
    KryMathVector GetGravity() const override { return this->Target().GetGravity(); }
};

QoDeviceDefinition MotionLayout() {
    // Trackers and analogs are numbered apart, so kOrientation and kGravityX can both be 0.
    return QoDeviceDefinition()
        .AddNamedTracker(QoMotionDeviceHandle::kOrientation, "orientation")
        .AddNamedAnalog(QoMotionDeviceHandle::kGravityX, "gravityX")
        .AddNamedAnalog(QoMotionDeviceHandle::kGravityY, "gravityY")
        .AddNamedAnalog(QoMotionDeviceHandle::kGravityZ, "gravityZ");
}

} // namespace

QO_BIND_TIE(QoIMotionDevice, QoMotionDeviceHandle);

QoMotionDeviceHandle::QoMotionDeviceHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, Locator iLocator)
    : QoDeviceHandle(std::move(iHardware), kAlias, MotionLayout(), std::move(iLocator)) {}

QoUnknownPtr<QoMotionDeviceHandle> QoMotionDeviceHandle::CreateDeviceHandle() {
    return Open([] { return QoDeviceManager::GetInstance()->Find(QoDeviceFamily::MOTION); });
}

QoUnknownPtr<QoMotionDeviceHandle>
QoMotionDeviceHandle::CreateDeviceHandle(const QoVRPNRemoteServiceRequest& iRequest) {
    // The request is captured by value because the locator goes on into the handle, which can
    // outlive iRequest.
    return Open([iRequest] { return QoDeviceManager::GetInstance()->Connect(iRequest); });
}

QoUnknownPtr<QoMotionDeviceHandle> QoMotionDeviceHandle::Open(Locator iLocator) {
    auto hardware = iLocator();
    if (!hardware)
        return {};
    return qoAdopt(new QoMotionDeviceHandle(std::move(hardware), std::move(iLocator)));
}

KryMathTransformation QoMotionDeviceHandle::GetOrientation() const {
    // While the tracker has no value, the answer is a default-constructed transformation.
    return Tracker(kOrientation).value_or(KryMathTransformation());
}

KryMathVector QoMotionDeviceHandle::GetGravity() const {
    return {Analog(kGravityX), Analog(kGravityY), Analog(kGravityZ)};
}

QoIMotionDevice_var QoDevicesFactory::CreateQoMotionDevice() {
    return QoMotionDeviceHandle::CreateDeviceHandle();
}
