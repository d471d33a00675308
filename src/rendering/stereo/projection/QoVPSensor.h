#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "rendering/stereo/QoStereoSide.h"

class QoDeviceSensors;

/// Tells where an eye is. Sensors never change once made, and may be asked on any thread.
class QoVPSensor : public QoRefCounted {
public:
    /// The pose in the scene, or nothing while it is unknown.
    /// @param iContext from the room to the scene
    virtual QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const = 0;
};

/// Rides on a tracker, whose newest sample it reads at every call.
class QoVPTrackedSensor final : public QoVPSensor {
public:
    /// @param iOffset the pose relative to the tracker
    static QoUnknownPtr<QoVPTrackedSensor> Create(const QoUnknownPtr<QoDeviceSensors>& iSensors, QoAtomicID iSensorID,
                                                  const KryMathTransformation& iOffset);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;

private:
    QoVPTrackedSensor(const QoUnknownPtr<QoDeviceSensors>& iSensors, QoAtomicID iSensorID,
                      const KryMathTransformation& iOffset);

    QoUnknownPtr<QoDeviceSensors> m_sensors;
    QoAtomicID m_sensorID;
    KryMathTransformation m_offset;
};

/// Stands still in the room.
class QoVPStillSensor final : public QoVPSensor {
public:
    static QoUnknownPtr<QoVPStillSensor> Create(const KryMathTransformation& iPose);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;

private:
    explicit QoVPStillSensor(const KryMathTransformation& iPose) : m_pose(iPose) {}

    KryMathTransformation m_pose;
};

/// An eye as the holographic remoting engine reports it.
class QoVPHoloSensor final : public QoVPSensor {
public:
    static QoUnknownPtr<QoVPHoloSensor> Create(QoStereoSide iSide);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;

private:
    explicit QoVPHoloSensor(QoStereoSide iSide) : m_side(iSide) {}

    QoStereoSide m_side;
};
