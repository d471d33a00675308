#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

/// One reading of one channel of a device.
struct QoDeviceSample {
    QoAtomicType::Type type = QoAtomicType::INVALID;
    QoAtomicID channel = QoAtomicID_INVALID;
    double value = 0.0;                ///< of an analog; of a button, 1 while pressed
    QoOpt<KryMathTransformation> pose; ///< of a tracker, in the room; empty when tracking is lost

    static QoDeviceSample Button(QoAtomicID iChannel, bool iPressed) {
        return {QoAtomicType::BUTTON, iChannel, iPressed ? 1.0 : 0.0, {}};
    }
    static QoDeviceSample Analog(QoAtomicID iChannel, double iValue) {
        return {QoAtomicType::ANALOG, iChannel, iValue, {}};
    }
    static QoDeviceSample Tracker(QoAtomicID iChannel, const KryMathTransformation& iPose) {
        return {QoAtomicType::TRACKER, iChannel, 0.0, iPose};
    }
    static QoDeviceSample TrackerLost(QoAtomicID iChannel) { return {QoAtomicType::TRACKER, iChannel, 0.0, {}}; }
};
