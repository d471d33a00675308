#pragma once

#include "rendering/stereo/projection/QoVPClipping.h"
#include "rendering/stereo/projection/QoVPScreenGeometry.h"
#include "rendering/stereo/projection/QoVPSensor.h"

/// Tells where a screen is and what it is like. Sensors never change once made, and may be asked on any thread.
class QoVPScreenSensor : public QoRefCounted {
public:
    /// The pose of the screen's centre in the scene, or nothing while it is unknown.
    /// @param iContext from the room to the scene
    virtual QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const = 0;
    virtual QoVPExtent GetExtent() const = 0;
    /// The resolution.
    virtual QoVPResolution GetValue() const = 0;
    virtual QoVPClipping GetClipping() const = 0;
};

/// What a rigid screen is like.
struct QoVPScreenProperties {
    QoVPExtent extent;
    QoVPResolution resolution;
    QoVPClipping clipping;
};

/// A screen whose properties are fixed.
class QoVPRigidScreenSensor : public QoVPScreenSensor {
public:
    QoVPExtent GetExtent() const final { return m_properties.extent; }
    QoVPResolution GetValue() const final { return m_properties.resolution; }
    QoVPClipping GetClipping() const final { return m_properties.clipping; }

protected:
    explicit QoVPRigidScreenSensor(const QoVPScreenProperties& iProperties) : m_properties(iProperties) {}

private:
    QoVPScreenProperties m_properties;
};

/// A screen that rides on a tracker, as a headset's does.
class QoVPTrackedScreenSensor final : public QoVPRigidScreenSensor {
public:
    /// @param iOffset the screen's pose relative to the tracker
    static QoUnknownPtr<QoVPTrackedScreenSensor> Create(const QoUnknownPtr<QoDeviceSensors>& iSensors,
                                                        QoAtomicID iSensorID, const KryMathTransformation& iOffset,
                                                        const QoVPScreenProperties& iProperties);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;

private:
    QoVPTrackedScreenSensor(QoUnknownPtr<QoVPTrackedSensor> iCenter, const QoVPScreenProperties& iProperties);

    QoUnknownPtr<QoVPTrackedSensor> m_center;
};

/// A screen that stands still in the room, as a wall does.
class QoVPStillScreenSensor final : public QoVPRigidScreenSensor {
public:
    static QoUnknownPtr<QoVPStillScreenSensor> Create(const KryMathTransformation& iPose,
                                                      const QoVPScreenProperties& iProperties);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;

private:
    QoVPStillScreenSensor(const KryMathTransformation& iPose, const QoVPScreenProperties& iProperties);

    KryMathTransformation m_pose;
};

/// The screen that stands for an eye's frustum, as the holographic remoting engine reports it.
class QoVPHoloScreenSensor final : public QoVPScreenSensor {
public:
    static QoUnknownPtr<QoVPHoloScreenSensor> Create(QoStereoSide iSide);

    QoOpt<KryMathTransformation> GetPose(const KryMathTransformation& iContext) const override;
    QoVPExtent GetExtent() const override;
    QoVPResolution GetValue() const override;
    QoVPClipping GetClipping() const override;

private:
    explicit QoVPHoloScreenSensor(QoStereoSide iSide) : m_side(iSide) {}

    QoStereoSide m_side;
};
