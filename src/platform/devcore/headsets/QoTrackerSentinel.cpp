/*
 * Watches one tracker by polling: each Step compares the current pose with the last one seen and
 * works out afresh whether the period has run out, so Done can become false again after a
 * movement.
 */
#include "platform/devcore/headsets/QoTrackerSentinel.h"

#include "platform/devcore/QoDeviceHandle.h"

QoTrackerSentinel::QoTrackerSentinel(const QoUnknownPtr<QoDeviceHandle>& iDevice, QoAtomicID iTracker, QoTicks iPeriod)
    : m_device(iDevice), m_tracker(iTracker), m_period(iPeriod), m_lastPose(iDevice->Tracker(iTracker)),
      m_lastMoveTime(QoClock::Now()) {}

QoUnknownPtr<QoTrackerSentinel> QoTrackerSentinel::Create(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                          QoAtomicID iTracker, QoTicks iPeriod) {
    if (!QO_CHECK(iDevice.Get()))
        return {};
    return qoAdopt(new QoTrackerSentinel(iDevice, iTracker, iPeriod));
}

void QoTrackerSentinel::Step() {
    const QoTicks now = QoClock::Now();
    const QoOpt<KryMathTransformation> pose = m_device->Tracker(m_tracker);
    // A lost tracker does not restart the period, nor does one that returns to exactly its last
    // pose.
    if (pose && (!m_lastPose || *pose != *m_lastPose)) {
        m_lastPose = pose;
        m_lastMoveTime = now;
    }
    // With a period of 3000 and the last move at 1000, a step at 3999 is not done and one at 4000
    // is. The first test keeps a clock that has gone back from counting as elapsed time.
    m_done = now >= m_lastMoveTime && now - m_lastMoveTime >= m_period;
}
