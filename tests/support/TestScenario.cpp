/*
 * Implements a scenario that logs the calls it receives and passes activation, steps and
 * deactivation on to its behaviours. Activate sets the time from which the first CallDirector
 * measures, and each later call measures from the one before.
 */
#include "support/TestScenario.h"

#include "core/QoISUIScenarioTie.h"
#include "core/QoSUIManager.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

namespace {

template <class Impl>
class QoISUIScenarioMultipipeTie : public QoISUIScenarioTie<Impl, QoISUIScenarioMultipipe> {
    bool GetComponentPosition(QoAtomicType::Type iType, const unsigned int& iComponentId, KryMathTransformation& oLocal,
                              KryMathTransformation& oWorld, float& oExtent1, float& oExtent2) const override {
        const auto& answer = this->Target().componentPosition;
        // Without a callable in the scenario the answer is false and the outputs stay untouched.
        return answer && answer(iType, iComponentId, oLocal, oWorld, oExtent1, oExtent2);
    }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioMultipipe, TestMultipipeScenario);

void TestScenario::Register() {
    QO_CHECK(QoSUIManager::GetInstance()->StoreScenario(this) == S_OK);
}

HRESULT TestScenario::Activate(KryVuzViewer* iViewer) {
    Note("Activate");
    SetVuzViewer(iViewer);
    StartScheduler();
    for (const auto& behaviour : m_behaviours)
        behaviour->Activate();
    m_lastTicks = QoClock::Now();
    // Set before the event is dispatched, so that listeners find the scenario already active.
    m_isActive = 1;
    DispatchScenarioChanged(QoScenarioEvtArgs::Activated);
    return S_OK;
}

HRESULT TestScenario::Deactivate() {
    // A scenario that is not active neither logs nor dispatches anything.
    if (!m_isActive)
        return S_OK;
    Note("Deactivate");
    for (const auto& behaviour : m_behaviours)
        behaviour->Deactivate();
    // The scheduler and the viewer are left to the base class, whose handling of a dying viewer then shows.
    m_isActive = 0;
    DispatchScenarioChanged(QoScenarioEvtArgs::Deactivated);
    return S_OK;
}

HRESULT TestScenario::CallDirector() {
    Note("CallDirector");
    if (onDirector)
        onDirector();
    // Read after onDirector, so a clock advanced there counts towards this step: from 1000 to 1016
    // ticks, the behaviours are stepped by 16.
    const QoTicks now = QoClock::Now();
    const auto elapsed = static_cast<double>(now - std::exchange(m_lastTicks, now));
    for (const auto& behaviour : m_behaviours)
        behaviour->Step(elapsed);
    return directorResult;
}

HRESULT TestScenario::UpdateSUIModel() {
    return Note("UpdateSUIModel");
}

// Entries join name and call, as in "A.Activate" for a scenario named "A". Without a log nothing
// is recorded, and the result is S_OK either way.
HRESULT TestScenario::Note(const char* iCall) {
    if (m_log)
        m_log->push_back(m_name + "." + iCall);
    return S_OK;
}
