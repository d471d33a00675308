#pragma once

#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipeExtension.h"
#include "platform/ifacekit/scenarios/QoScenarioEvents.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/Scene.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

/// A behaviour of the host's own, which notes how it is run.
class HostBehaviour final : public QoISUIBehaviour {
    QO_DECLARE_CLASS(HostBehaviour, QoISUIBehaviour)

public:
    explicit HostBehaviour(KryUnicodeString iName = {}) : m_name(std::move(iName)) {}

    KryUnicodeString GetName() const override { return m_name; }
    HRESULT Activate() override {
        m_activated = SUCCEEDED(activation);
        return activation;
    }
    HRESULT Deactivate() override {
        m_activated = false;
        return S_OK;
    }
    bool IsActivated() const override { return m_activated; }
    void Step(double iDeltaTime) override {
        steps.push_back(iDeltaTime);
        if (onStep)
            onStep();
    }

    HRESULT activation = S_OK;
    std::vector<double> steps;
    std::function<void()> onStep;

private:
    KryUnicodeString m_name;
    bool m_activated = false;
};

/// An application with a box on the floor of its scene, which runs one multipipe scenario.
class MultipipeHost : public testing::Test {
protected:
    static constexpr QoTicks kFrame = 16;
    /// Viewpoints hold some of their values in single precision.
    static constexpr double kMillimetre = 1e-2;

    MultipipeHost() {
        viewer.Viewpoint().Set({0.0, -4000.0, 1700.0}, kAxisY, kAxisZ);
        const auto listener = qoFunctionHandler<QoScenarioEvtArgs>(
            [this](const QoScenarioEvtArgs& iArgs) { changes.push_back(iArgs.GetChange()); });
        Manager().AddScenarioListener(QoISUIScenarioMultipipe::kIID, listener.Get());
    }

    static QoISUIManager& Manager() { return *QoISUIManager::GetManager(); }

    /// With the head 1700 above the floor and both controllers level before it.
    static QoUnknownPtr<QoSimulatedDevice> PlugHeadset(QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque(),
                                                       const KryUnicodeString& iFamily = QoDeviceFamily::OPENVRDEVICE) {
        auto headset = QoSimulatedDevice::PlugHeadset(std::move(iSpec), iFamily);
        Track(*headset);
        return headset;
    }
    static void Track(QoSimulatedDevice& ioHeadset) {
        ioHeadset.Feed({QoDeviceSample::Tracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0)),
                        QoDeviceSample::Tracker(QoHeadsetIDs::kRight.tracker, PoseAt(200, 1200, -300)),
                        QoDeviceSample::Tracker(QoHeadsetIDs::kLeft.tracker, PoseAt(-200, 1200, -300))});
    }

    /// Registers and activates the scenario, and runs it until its displays show the scene.
    testing::AssertionResult Start(const QoISUIScenario_var& iScenario) {
        scenario = iScenario;
        if (!scenario)
            return testing::AssertionFailure() << "no scenario was built";
        Manager().RegisterScenario(scenario);
        if (FAILED(scenario->Activate(viewer.Get())))
            return testing::AssertionFailure() << "the scenario was not activated";
        Run(2);
        return testing::AssertionSuccess();
    }

    /// Deactivates and unregisters the scenario. Widgets would go on asking one that stayed registered.
    void Stop() {
        EXPECT_EQ(scenario->Deactivate(), S_OK);
        QoISUIScenario_var registered = scenario;
        Manager().UnregisterScenario(registered);
    }

    void Run(int iFrames = 1) {
        for (int frame = 0; frame < iFrames; ++frame)
            viewer->RunFrame(kFrame);
    }

    KryMathTransformation Room() const { return scenario->GetInteractionContext()->GetMatrix(); }

    KryMathPoint Eye(int iDisplay, QoVPRole iEye) const { return viewer.renderer.View(iDisplay, iEye).eyePosition; }

    /// Null when the scenario offers none of that class.
    QoISUIBehaviour_var Command(const char* iClass) const {
        QoISUIBehaviour_var behaviour;
        scenario->GetApplicativeCommandsBehaviour(behaviour, iClass);
        return behaviour;
    }

    std::vector<int> changes; ///< what the manager's listener has heard
    TestViewer viewer;
    Kry3DRep* model = AddBox(viewer.Scene(), {500.0, -500.0, 0.0}, {1500.0, 500.0, 1000.0});
    QoISUIScenarioMultipipeExtension_var scenario;
};
