#pragma once

#include "platform/objkit/Result.h"
#include "platform/runcore/QoClock.h"

class KryVuzViewer;

/// Gives the scenario manager its frames, on the host's thread. QoLauncher starts and stops it; the host drives it by
/// calling RunFrame() from its own loop.
class QoScheduler {
public:
    /// Never null.
    static QoScheduler* GetInstance();

    QoTicks GetTicks() const { return QoClock::Now(); }

    bool IsRunning() const { return m_isRunning; }
    /// The viewer whose drawing paces the frames; null while stopped, or paced by a timer.
    KryVuzViewer* GetViewer() const { return m_viewer; }

    /// Runs the manager's task if the scheduler is running, then the delayed destructions.
    /// Answers the task's result, or S_FALSE when it did not run. Inside a frame it does nothing.
    HRESULT RunFrame();
    /// Advances the clock, then runs a frame.
    HRESULT Step(QoTicks iElapsed);

private:
    friend class QoLauncher;

    QoScheduler() = default;

    bool m_isRunning = false;
    bool m_isInFrame = false;
    KryVuzViewer* m_viewer = nullptr;
};
