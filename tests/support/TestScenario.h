#pragma once

#include "core/QoSUIScenario.h"
#include "platform/runcore/QoClock.h"
#include "support/RecordingBehaviour.h"

#include <functional>

class KryMathTransformation;

/// The smallest kind of scenario: a test fills its parts, and it activates, steps and deactivates its behaviours. It
/// also runs without a viewer.
class TestScenario : public QoSUIScenario {
    QO_DECLARE_CLASS(TestScenario, QoSUIScenario)

public:
    /// @param ioLog may be null; must outlive the calls
    explicit TestScenario(std::string iName = {}, CallLog* ioLog = nullptr) : m_name(std::move(iName)), m_log(ioLog) {}

    /// Hands the scenario to the manager, which lets go of it after the test.
    void Register();

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;

    using QoSUIScenario::_pSUIInteractionContext;
    using QoSUIScenario::m_behaviours;
    using QoSUIScenario::m_deviceMappings;
    using QoSUIScenario::m_devices;
    using QoSUIScenario::m_externalBehaviours;
    using QoSUIScenario::m_interactions;
    using QoSUIScenario::m_navigationModes;
    using QoSUIScenario::m_pEventSubscriber;

    using QoSUIScenario::RestartSchedulerOnTimer;
    using QoSUIScenario::RestartSchedulerOnViewer;
    using QoSUIScenario::SetVuzViewer;

    HRESULT directorResult = S_OK;
    std::function<void()> onDirector; ///< runs at the start of each CallDirector

private:
    HRESULT GraphicWindowSwap() override { return Note("GraphicWindowSwap"); }
    HRESULT ViewpointModified() override { return Note("ViewpointModified"); }

    HRESULT Note(const char* iCall);

    std::string m_name;
    CallLog* m_log;
    QoTicks m_lastTicks = 0;
};

/// A test scenario that answers QoISUIScenarioMultipipe, for the code that looks the running headset or CAVE up.
class TestMultipipeScenario : public TestScenario {
    QO_DECLARE_CLASS(TestMultipipeScenario, TestScenario)

public:
    using TestScenario::TestScenario;

    /// Answers GetComponentPosition, with (type, id, local, world, extent, extent). Unset, the answer is false.
    std::function<bool(unsigned int, unsigned int, KryMathTransformation&, KryMathTransformation&, float&, float&)>
        componentPosition;
};
