#include "platform/runcore/QoScheduler.h"

#include "platform/cmdkit/KryCommand.h"
#include "platform/ifacekit/QoISUIManager.h"

namespace {

HRESULT RunManagerTask() {
    QoISUIManager* const manager = QoISUIManager::GetManager();
    return manager ? manager->RunTask() : S_FALSE;
}

} // namespace

QoScheduler* QoScheduler::GetInstance() {
    static QoScheduler scheduler;
    return &scheduler;
}

HRESULT QoScheduler::RunFrame() {
    if (m_isInFrame)
        return S_FALSE;
    m_isInFrame = true;
    const HRESULT result = m_isRunning ? RunManagerTask() : S_FALSE;
    KryCommand::RunDelayedDestructions();
    m_isInFrame = false;
    return result;
}

HRESULT QoScheduler::Step(QoTicks iElapsed) {
    QoClock::Advance(iElapsed);
    return RunFrame();
}
