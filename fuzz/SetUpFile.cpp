// A set-up file, from the file to a scenario that runs on simulated devices: it runs with a finite room and camera, or
// is refused and gives the viewer back as it was.

#include "Harness.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "scenarios/QoSUIEntryPoints.h"

#include <cmath>

namespace {

constexpr QoAtomicID kChannelCount = 8;
constexpr QoTicks kFrame = 16;
constexpr int kFrames = 3;

/// The display and the devices that the shipped files describe.
struct Hardware {
    Hardware() { VisDisplayInfo::SetMonitors({{"Projectors", {0, 0, 6000, 1500}}}); }

    QoUnknownPtr<QoSimulatedDevice> tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    QoUnknownPtr<QoSimulatedDevice> wand = QoSimulatedDevice::PlugVRPN({"Wand0"});
    QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

QoISUIScenario_var Build(KryVuzViewer& ioViewer, const KryUnicodeString& iFile, bool iIsWall) {
    if (iIsWall) {
        const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(&ioViewer, iFile));
        return factory ? factory->BuildScenario() : nullptr;
    }
    const auto factory =
        qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(&ioViewer, QoISUIScenarioMultipipe::Mode::Hmd, iFile));
    return factory ? factory->BuildScenario() : nullptr;
}

/// Moves every tracker and pushes every control, then runs a frame.
void UseEveryInput(const Hardware& iHardware, KryVuzViewer& ioViewer, bool iIsHeld) {
    for (QoAtomicID channel = 0; channel < kChannelCount; ++channel) {
        iHardware.tracking->SetTracker(channel, KryMathTransformation::Translation({double(channel), 1700, 0}));
        for (const auto& device : {iHardware.wand, iHardware.gamepad})
            device->Feed({QoDeviceSample::Analog(channel, iIsHeld), QoDeviceSample::Button(channel, iIsHeld)});
    }
    ioViewer.RunFrame(kFrame);
}

bool HasAFiniteCamera(KryVuzViewer& iViewer) {
    const Kry3DViewpoint& viewpoint = *iViewer.GetMain3DViewpoint();
    return viewpoint.GetPose().IsFinite() && std::isfinite(viewpoint.GetAngle());
}

void RunOrRefuse(const Hardware& iHardware, const KryUnicodeString& iFile, bool iIsWall) {
    const KryViewerOwner viewer = KryVuz3DViewer::Create(800, 600);
    const KryMathTransformation desktopCamera = viewer->GetMain3DViewpoint()->GetPose();
    QoISUIScenario_var scenario = Build(*viewer, iFile, iIsWall);
    if (scenario)
        QoISUIManager::GetManager()->RegisterScenario(scenario);
    if (scenario && SUCCEEDED(scenario->Activate(viewer.get()))) {
        for (int frame = 0; frame < kFrames; ++frame) {
            UseEveryInput(iHardware, *viewer, frame % 2 == 1);
            FUZZ_REQUIRE(HasAFiniteCamera(*viewer));
            FUZZ_REQUIRE(scenario->GetInteractionContext()->GetMatrix().IsFinite());
        }
        FUZZ_REQUIRE(SUCCEEDED(scenario->Deactivate()));
    } else {
        // A wall keeps what a failed activation has made until it is deactivated.
        if (scenario)
            scenario->Deactivate();
        FUZZ_REQUIRE(viewer->GetMain3DViewpoint()->GetPose() == desktopCamera);
    }
    FUZZ_REQUIRE(!viewer->IsMultipipeMode() && !viewer->IsFullScreen());
    FUZZ_REQUIRE(!QoScheduler::GetInstance()->IsRunning());
    if (scenario)
        QoISUIManager::GetManager()->UnregisterScenario(scenario);
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    static const Hardware hardware;
    const KryUnicodeString file = WriteScratchFile("set-up.xml", TextOf(iInput)).string();
    for (const bool isWall : {false, true}) {
        RunOrRefuse(hardware, file, isWall);
        QoSingletonGarbageCollector::Reset();
        QoLauncher::GetInstance()->StopScheduler();
    }
}
