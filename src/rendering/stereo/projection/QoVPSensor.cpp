/*
 * Answers where an eye is in the scene, given the transformation from the room to the scene. A
 * tracked sensor combines the tracker's current pose with a fixed offset, a still one uses a
 * stored room pose, and a holographic one passes its side and the context on to QoHoloVisuHelpers.
 */
#include "rendering/stereo/projection/QoVPSensor.h"

#include "platform/devcore/QoDeviceSensors.h"
#include "rendering/holographic/QoHoloVisuHelpers.h"

QoUnknownPtr<QoVPTrackedSensor> QoVPTrackedSensor::Create(const QoUnknownPtr<QoDeviceSensors>& iSensors,
                                                          QoAtomicID iSensorID, const KryMathTransformation& iOffset) {
    if (!QO_CHECK(iSensors.Get()) || !QO_CHECK(iSensorID!=QoAtomicID_INVALID))
        return {};
    return qoAdopt(new QoVPTrackedSensor(iSensors, iSensorID, iOffset));
}

QoVPTrackedSensor::QoVPTrackedSensor(const QoUnknownPtr<QoDeviceSensors>& iSensors, QoAtomicID iSensorID,
                                     const KryMathTransformation& iOffset)
    : m_sensors(iSensors), m_sensorID(iSensorID), m_offset(iOffset) {}

// The renderer waits for this, and the two products are markedly faster inline.
[[gnu::flatten]] QoOpt<KryMathTransformation> QoVPTrackedSensor::GetPose(const KryMathTransformation& iContext) const {
    if (!QO_CHECK(m_sensors.Get()))
        return {};
    const QoOpt<KryMathTransformation> roomFromTracker = m_sensors->Pose(m_sensorID);
    // A tracker without a pose gives an empty result, not the last known place.
    if (!roomFromTracker)
        return {};
    // Applied from right to left: offset, tracker, room to scene. With no rotation, an offset of
    // 100 and a tracker at 1000 along X, a context that scales by 2 gives 2200.
    return iContext * *roomFromTracker * m_offset;
}

QoUnknownPtr<QoVPStillSensor> QoVPStillSensor::Create(const KryMathTransformation& iPose) {
    return qoAdopt(new QoVPStillSensor(iPose));
}

QoOpt<KryMathTransformation> QoVPStillSensor::GetPose(const KryMathTransformation& iContext) const {
    return iContext * m_pose;
}

QoUnknownPtr<QoVPHoloSensor> QoVPHoloSensor::Create(QoStereoSide iSide) {
    return qoAdopt(new QoVPHoloSensor(iSide));
}

QoOpt<KryMathTransformation> QoVPHoloSensor::GetPose(const KryMathTransformation& iContext) const {
    return QoHoloVisuHelpers::qoGetHoloEyePose(m_side, iContext);
}
