#include "setups/Stage.h"

#include "platform/ifacekit/QoISUIManager.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "setups/Installation.h"
#include "setups/Model.h"
#include "setups/SetUps.h"

namespace {

/// Long after tick 0, which the library takes for "never".
constexpr QoTicks kEarliestStart = 1000 * kTicksPerSecond;

} // namespace

Stage::Stage(const SetUp& iSetUp, const std::filesystem::path& iConfiguration, Start iStart)
    : m_viewer(CreateViewer()) {
    // Once it is set, the clock moves only with the frames.
    QoClock::Set(std::max(QoClock::Now(), kEarliestStart));
    if (!iSetUp.configuration.empty())
        m_configuration = (iConfiguration.empty() ? ExamplePath(iSetUp.configuration) : iConfiguration).string();

    m_scenario = iSetUp.build(*this);
    if (m_scenario && SUCCEEDED(QoISUIManager::GetManager()->RegisterScenario(m_scenario)) && iStart == Start::AtOnce)
        Activate();
}

bool Stage::Activate() {
    m_hasStarted = m_scenario && SUCCEEDED(m_scenario->Activate(m_viewer.get()));
    return m_hasStarted;
}

Stage::~Stage() {
    if (m_scenario) {
        if (m_scenario->IsActive())
            m_scenario->Deactivate();
        QoISUIManager::GetManager()->UnregisterScenario(m_scenario);
        m_scenario.Reset();
    }
    m_frameTask = nullptr;
    m_kept.clear();
    m_viewer.reset();
    // The next set-up finds the library as a new process would, without this one's errors.
    QoSingletonGarbageCollector::Reset();
}

HRESULT Stage::RunFrame(QoTicks iDuration) {
    if (m_frameTask)
        m_frameTask();
    m_time += iDuration;
    return m_viewer->RunFrame(iDuration);
}
