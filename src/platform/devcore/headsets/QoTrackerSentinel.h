#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/runcore/QoClock.h"

class QoDeviceHandle;

/// Notices that a tracker has lain still or stayed lost for a while, as a headset does before it goes to sleep.
class QoTrackerSentinel final : public QoRefCounted {
public:
    /// Null without a device. The period starts now, and again whenever a step finds that the tracker has moved.
    static QoUnknownPtr<QoTrackerSentinel> Create(const QoUnknownPtr<QoDeviceHandle>& iDevice, QoAtomicID iTracker,
                                                  QoTicks iPeriod);

    void Step();

    /// Whether the whole period had passed at the last step.
    bool Done() const { return m_done; }

private:
    QoTrackerSentinel(const QoUnknownPtr<QoDeviceHandle>& iDevice, QoAtomicID iTracker, QoTicks iPeriod);

    QoUnknownPtr<QoDeviceHandle> m_device;
    QoAtomicID m_tracker;
    QoTicks m_period;
    QoOpt<KryMathTransformation> m_lastPose;
    QoTicks m_lastMoveTime;
    bool m_done = false;
};
