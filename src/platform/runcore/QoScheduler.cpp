/*
 * Runs one frame at a time: the manager's task while the scheduler is running, and the delayed
 * destructions even when it is stopped.
 */
#include "platform/runcore/QoScheduler.h"

#include "platform/cmdkit/KryCommand.h"
#include "platform/ifacekit/QoISUIManager.h"

namespace {

HRESULT RunManagerTask() {
    QoISUIManager* const manager = QoISUIManager::GetManager();
    return manager ? manager->RunTask() : S_FALSE;
}

/// Raises a flag for its scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& ioFlag) : m_flag(ioFlag) { m_flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

QoScheduler* QoScheduler::GetInstance() {
    static QoScheduler scheduler;
    return &scheduler;
}

HRESULT QoScheduler::RunFrame() {
    // A task that calls RunFrame() itself ends here; otherwise the inner frame would run the
    // delayed destructions while the outer task is still at work.
    if (m_isInFrame)
        return S_FALSE;
    const RaisedFlag inFrame(m_isInFrame);
    const HRESULT result = m_isRunning ? RunManagerTask() : S_FALSE;
    KryCommand::RunDelayedDestructions();
    return result;
}

HRESULT QoScheduler::Step(QoTicks iElapsed) {
    // The clock moves even if the frame is then refused.
    QoClock::Advance(iElapsed);
    return RunFrame();
}
