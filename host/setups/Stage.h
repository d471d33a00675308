#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "setups/Hardware.h"

#include <filesystem>

struct SetUp;

/// Where one set-up runs: a viewer, simulated hardware and a scenario, on the simulated clock. It draws nothing unless
/// the viewer is given a renderer. Only one may live at a time.
class Stage {
public:
    static constexpr QoTicks kFrameDuration = 20;

    enum class Start { AtOnce, Later };

    /// Builds the set-up's scenario, registers it and, unless told otherwise, activates it.
    /// @param iConfiguration empty for the set-up's own
    explicit Stage(const SetUp& iSetUp, const std::filesystem::path& iConfiguration = {}, Start iStart = Start::AtOnce);
    Stage(const Stage&) = delete;
    ~Stage();

    /// False when the scenario could not be built or activated; see ErrorMessages().
    bool HasStarted() const { return m_hasStarted; }

    /// For Start::Later, or to start again. Answers as HasStarted.
    bool Activate();

    HRESULT RunFrame(QoTicks iDuration = kFrameDuration);
    /// The time of the next frame, counted from the first.
    QoTicks Time() const { return m_time; }

    KryVuz3DViewer& Viewer() const { return *m_viewer; }
    Hardware& Devices() { return m_hardware; }
    const QoISUIScenario_var& Scenario() const { return m_scenario; }
    /// Leaves the scenario to the caller, registered and running.
    QoISUIScenario_var TakeScenario() { return std::exchange(m_scenario, {}); }
    /// The path of the file that describes the room; empty for a set-up that takes none.
    const KryUnicodeString& Configuration() const { return m_configuration; }

    /// Makes an object that lives until the scenario has ended.
    template <class T, class... Arguments>
    T& Keep(Arguments&&... iArguments) {
        const auto object = std::make_shared<T>(std::forward<Arguments>(iArguments)...);
        m_kept.push_back(object);
        return *object;
    }

    void BeforeEachFrame(std::function<void()> iTask) { m_frameTask = std::move(iTask); }

private:
    KryUnicodeString m_configuration;
    Hardware m_hardware;
    KryViewerOwner m_viewer;
    std::vector<std::shared_ptr<void>> m_kept;
    std::function<void()> m_frameTask;
    QoISUIScenario_var m_scenario;
    bool m_hasStarted = false;
    QoTicks m_time = 0;
};
