#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/runcore/QoClock.h"

/// A pose that eases towards a target, at the same pace however often it is stepped. It keeps the scale that both have.
class QoPoseTracker {
public:
    /// @{
    /// At rest: the target is the pose.
    /// @param iTimeConstant the time in which the way left shrinks to 1/e; with 0, each step reaches the target
    QoPoseTracker(const KryMathTransformation& iPose, QoTicks iTime, QoTicks iTimeConstant)
        : m_pose(iPose), m_target(iPose), m_time(iTime), m_timeConstant(iTimeConstant) {}
    QoPoseTracker(const KryMath3x3Matrix& iOrientation, QoTicks iTime, QoTicks iTimeConstant)
        : QoPoseTracker(KryMathTransformation(iOrientation), iTime, iTimeConstant) {}
    /// @}

    const KryMathTransformation& Pose() const { return m_pose; }
    const KryMath3x3Matrix& Orientation() const { return m_pose.GetMatrix(); }

    const KryMathTransformation& TargetPose() const { return m_target; }
    void TargetPose(const KryMathTransformation& iTarget) { m_target = iTarget; }
    void TargetOrientation(const KryMath3x3Matrix& iTarget) { m_target.SetMatrix(iTarget); }

    /// Moves on to that time and answers the pose. A time in the past counts as no time.
    const KryMathTransformation& Step(QoTicks iNow);

private:
    KryMathTransformation m_pose;
    KryMathTransformation m_target;
    QoTicks m_time;
    QoTicks m_timeConstant;
};
