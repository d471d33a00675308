/*
 * Answers where a screen's centre is in the scene, and what its size, resolution and clipping are.
 * A tracked screen leaves its pose to a QoVPTrackedSensor and a still one places a stored pose in
 * the scene; both get their properties at creation. The holographic one stores only its side and
 * asks QoHoloVisuHelpers at each call.
 */
#include "rendering/stereo/projection/QoVPScreenSensor.h"

#include "rendering/holographic/QoHoloVisuHelpers.h"

QoUnknownPtr<QoVPTrackedScreenSensor> QoVPTrackedScreenSensor::Create(const QoUnknownPtr<QoDeviceSensors>& iSensors,
                                                                      QoAtomicID iSensorID,
                                                                      const KryMathTransformation& iOffset,
                                                                      const QoVPScreenProperties& iProperties) {
    // The sensor's own factory refuses missing sensors and an invalid ID. Its null is passed on,
    // because GetPose uses m_center without a test.
    QoUnknownPtr<QoVPTrackedSensor> center = QoVPTrackedSensor::Create(iSensors, iSensorID, iOffset);
    if (!center)
        return {};
    return qoAdopt(new QoVPTrackedScreenSensor(std::move(center), iProperties));
}

QoVPTrackedScreenSensor::QoVPTrackedScreenSensor(QoUnknownPtr<QoVPTrackedSensor> iCenter,
                                                 const QoVPScreenProperties& iProperties)
    : QoVPRigidScreenSensor(iProperties), m_center(std::move(iCenter)) {}

QoOpt<KryMathTransformation> QoVPTrackedScreenSensor::GetPose(const KryMathTransformation& iContext) const {
    return m_center->GetPose(iContext);
}

QoUnknownPtr<QoVPStillScreenSensor> QoVPStillScreenSensor::Create(const KryMathTransformation& iPose,
                                                                  const QoVPScreenProperties& iProperties) {
    return qoAdopt(new QoVPStillScreenSensor(iPose, iProperties));
}

QoVPStillScreenSensor::QoVPStillScreenSensor(const KryMathTransformation& iPose,
                                             const QoVPScreenProperties& iProperties)
    : QoVPRigidScreenSensor(iProperties), m_pose(iPose) {}

QoOpt<KryMathTransformation> QoVPStillScreenSensor::GetPose(const KryMathTransformation& iContext) const {
    // m_pose is in the room, so the context is applied after it: with a context that scales by 2,
    // a screen 1000 along X lands at 2000.
    return iContext * m_pose;
}

QoUnknownPtr<QoVPHoloScreenSensor> QoVPHoloScreenSensor::Create(QoStereoSide iSide) {
    return qoAdopt(new QoVPHoloScreenSensor(iSide));
}

QoOpt<KryMathTransformation> QoVPHoloScreenSensor::GetPose(const KryMathTransformation& iContext) const {
    return QoHoloVisuHelpers::qoGetHoloScreenPose(m_side, iContext);
}

QoVPExtent QoVPHoloScreenSensor::GetExtent() const {
    return QoHoloVisuHelpers::qoGetHoloExtent(m_side);
}

QoVPResolution QoVPHoloScreenSensor::GetValue() const {
    return QoHoloVisuHelpers::qoGetHoloResolution(m_side);
}

QoVPClipping QoVPHoloScreenSensor::GetClipping() const {
    // Takes no side, so the screens of both eyes ask for the same clipping.
    return QoHoloVisuHelpers::qoGetHoloClipping();
}
