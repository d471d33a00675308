/*
 * Describes how this machine's motion sensor is named, opened and asked for, and reads a sensor's
 * orientation, which is empty when there is no sensor.
 */
#include "scenarios/tablets/QoTabletSensor.h"

#include "platform/devcore/QoMotionDeviceHandle.h"

QoSUIBuiltInDevice qoLocalMotionSensor(const KryUnicodeString& iName, const KryUnicodeString& iMoved) {
    return {.name = iName,
            .moved = iMoved,
            .open = [] { return qoCast<QoDeviceHandle>(QoDevicesFactory::CreateQoMotionDevice()); },
            .remedy = "Plug a motion sensor into this machine and switch it on"};
}

QoOpt<KryMathTransformation> qoSensorOrientation(const QoIMotionDevice_var& iSensor) {
    if (!iSensor)
        return {};
    // A device handle answers through its tracker; another kind of sensor is asked directly.
    if (const auto handle = qoCast<QoDeviceHandle>(iSensor))
        return handle->Tracker(QoMotionDeviceHandle::kOrientation);
    return iSensor->GetOrientation();
}
