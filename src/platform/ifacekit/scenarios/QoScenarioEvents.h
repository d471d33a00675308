#pragma once

#include "platform/uitools/KryBexEventArgs.h"

/// The events of a scenario.
class QoScenarioEvents final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(QoScenarioEvents, KryBaseUnknown)

public:
    /// Raised with QoScenarioEvtArgs when a scenario has become active or inactive.
    static KryBexEvent* QoScenarioChanged();
};

class QoScenarioEvtArgs final : public KryBexEventArgs {
    KRY_DECLARE_CLASS(QoScenarioEvtArgs, KryBexEventArgs)

public:
    enum QoScenarioChange { Activated = 0, Deactivated = 1 };

    QoScenarioEvtArgs(KryBexEvent* iEvent, QoScenarioChange iChange) : KryBexEventArgs(iEvent), m_change(iChange) {}

    QoScenarioChange GetChange() const { return m_change; }

private:
    QoScenarioChange m_change;
};
