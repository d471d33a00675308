// A set-up file, from the file to a scenario that runs on simulated devices, as a CAVE in either mode and as a wall: it
// runs with a finite room and camera, or is refused and gives the viewer back as it was. Either way, what the error
// manager tells the application shows the input's control bytes escaped, names the file where a reason is about its
// content, and holds each fault of the file as a whole once.

#include "Harness.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "scenarios/QoSUIEntryPoints.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr QoAtomicID kChannelCount = 8;
constexpr QoTicks kFrame = 16;
constexpr int kFrames = 3;

/// The reasons that name a device or a screen of the set-up rather than the place in the file.
constexpr std::string_view kReasonsOfTheSetUp[] = {
    "DeviceERR_0001",     "DeviceMissingERR_0001", "BuiltInDeviceMissingERR_0001", "DeviceLostERR_0001",
    "DeviceBackERR_0001", "TrackerLostERR_0001",   "TrackerBackERR_0001",          "ScreenERR_0001",
    "XMLERR_0001",        "ViewerTakenERR_0001",   "EyeBehindScreenERR_0001",      "EyeInFrontERR_0001",
};

/// The reasons about the file as a whole, which one build of a set-up gives once at most.
constexpr std::string_view kReasonsOfTheWholeFile[] = {
    "XMLUnreadableERR_0001", "XMLMalformedERR_0001",  "XMLInvalidERR_0001",
    "UnvalidatedERR_0001",   "EarlierFormatERR_0001", "ScenarioTypeERR_0001",
    "XMLERR_0001",           "DeviceERR_0001",        "ConfigurationFileERR_0001",
};

enum class Build { CaveInModeOne, CaveInModeZero, Wall };

/// The display and the devices that the shipped files describe.
struct Hardware {
    Hardware() { VisDisplayInfo::SetMonitors({{"Projectors", {0, 0, 6000, 1500}}}); }

    QoUnknownPtr<QoSimulatedDevice> tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    QoUnknownPtr<QoSimulatedDevice> wand = QoSimulatedDevice::PlugVRPN({"Wand0"});
    QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

QoISUIScenario_var BuildScenario(KryVuzViewer& ioViewer, const KryUnicodeString& iFile, Build iBuild) {
    if (iBuild == Build::Wall) {
        const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(&ioViewer, iFile));
        return factory ? factory->BuildScenario() : nullptr;
    }
    const auto mode =
        iBuild == Build::CaveInModeOne ? QoISUIScenarioMultipipe::Mode::Hmd : QoISUIScenarioMultipipe::Mode::Cave;
    const auto factory = qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(&ioViewer, mode, iFile));
    return factory ? factory->BuildScenario() : nullptr;
}

/// As an application reaches it.
QoISUIErrorManager& ErrorManager() {
    void* manager = nullptr;
    KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory")
        ->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager);
    FUZZ_REQUIRE(manager);
    return *static_cast<QoISUIErrorManager*>(manager);
}

bool IsOneOf(const KryString& iKey, std::span<const std::string_view> iKeys) {
    return std::ranges::find(iKeys, std::string_view(iKey.Utf8())) != iKeys.end();
}

/// Checks what one build of a set-up has told the application, and forgets it.
void CheckReasons(const KryUnicodeString& iFile) {
    std::vector<KryError*> reasons;
    ErrorManager().GetErrorsList(reasons);
    for (const KryError* const reason : reasons) {
        const std::string words = (reason->GetNLSRequest() + "\n" + reason->GetNLSDiagnostic()).Utf8();
        FUZZ_REQUIRE(IsSafeToPrint(words));
        FUZZ_REQUIRE(IsOneOf(reason->GetMsgId(), kReasonsOfTheSetUp) || words.find(iFile.Utf8()) != std::string::npos);
        const auto isTheSameKey = [&](const KryError* iOther) { return iOther->GetMsgId() == reason->GetMsgId(); };
        FUZZ_REQUIRE(!IsOneOf(reason->GetMsgId(), kReasonsOfTheWholeFile) ||
                     std::ranges::count_if(reasons, isTheSameKey) == 1);
    }
    ErrorManager().Reset();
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

void RunOrRefuse(const Hardware& iHardware, const KryUnicodeString& iFile, Build iBuild) {
    const KryViewerOwner viewer = KryVuz3DViewer::Create(800, 600);
    const KryMathTransformation desktopCamera = viewer->GetMain3DViewpoint()->GetPose();
    QoISUIScenario_var scenario = BuildScenario(*viewer, iFile, iBuild);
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
    for (const Build build : {Build::CaveInModeOne, Build::CaveInModeZero, Build::Wall}) {
        RunOrRefuse(hardware, file, build);
        CheckReasons(file);
        QoSingletonGarbageCollector::Reset();
        QoLauncher::GetInstance()->StopScheduler();
    }
}
