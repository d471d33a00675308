#include <platform/devcore/simulation/QoSimulatedDevice.h>
#include <platform/ifacekit/QoISUIManager.h>
#include <platform/ifacekit/factories/QoISUIHmdScenarioFactory.h>
#include <platform/visbase/KryVuz3DViewer.h>
#include <scenarios/QoSUIEntryPoints.h>

#include <cstdlib>

int main() {
    setenv("KryInstallPath", PELORN_INSTALL_PATH, /*replace=*/0);
    const auto headset = QoSimulatedDevice::PlugHeadset();
    const auto viewer = KryVuz3DViewer::Create(1280, 720);
    const auto scenario = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.get()))->BuildScenario();
    if (FAILED(QoISUIManager::GetManager()->RegisterScenario(scenario)) || FAILED(scenario->Activate(viewer.get())))
        return EXIT_FAILURE;
    return SUCCEEDED(viewer->RunFrame(/*milliseconds=*/16)) && scenario->IsActive() ? EXIT_SUCCESS : EXIT_FAILURE;
}
