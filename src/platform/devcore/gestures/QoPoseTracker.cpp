/*
 * Eases a pose towards its target by a share that depends on the time elapsed since the last step.
 */
#include "platform/devcore/gestures/QoPoseTracker.h"

#include "platform/mathcore/QoMathHelpers.h"

#include <cmath>

const KryMathTransformation& QoPoseTracker::Step(QoTicks iNow) {
    // An earlier iNow gives 0, so m_time never runs backwards.
    const QoTicks elapsed = iNow > m_time ? iNow - m_time : 0;
    m_time += elapsed;
    if (m_timeConstant == 0) {
        m_pose = m_target;
    } else if (elapsed > 0) {
        // After one time constant 0.37 of the way is left; two half steps leave 0.61 * 0.61, the
        // same.
        const double wayLeft = std::exp(-static_cast<double>(elapsed) / static_cast<double>(m_timeConstant));
        m_pose = QoMathHelpers::qoInterpolate(m_pose, m_target, 1.0 - wayLeft);
    }
    return m_pose;
}
