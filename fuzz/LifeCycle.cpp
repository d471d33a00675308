// The life of set-ups in a host, as the input orders it: set-ups of several kinds built as the host builds them,
// registered, unregistered, activated, deactivated and released in any order on one of two viewers, devices unplugged
// and plugged in again, worn and pressed as a user does (trigger, menu, grips and pads of both hands), viewers closed
// and opened, a colleague with a headset scenario of their own joining and leaving, frames run, and the host's own
// reactions inside the scenario-changed event.
//
// After each step the cameras, rooms and shapes are finite, a viewer that no set-up runs on is as it was, and the head
// of a headset, HoloLens or CAVE set-up is where the device it follows last put it, also once that device was replaced
// or when the set-up started after the device had stood still. While a registered set-up runs, whether it was
// registered before it started or while it ran, the scheduler runs, on the viewer of a set-up that the frames step. In
// each frame every such set-up is stepped: the eyes drawn on its viewer are those of the head that its device reports,
// and a CAVE whose stick is held keeps moving.
// A viewer shows a camera picture only while a magic window runs on it, and keeps a named environment pushed only while
// a window box does, whatever else started on it since; a tablet's screen stays locked in its orientation only while a
// window box, a pedestal or a magic window runs.

#include "Harness.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "core/QoSUIFactory.h"
#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHololensScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "platform/ifacekit/scenarios/QoScenarioEvents.h"
#include "platform/mathcore/KryMathConstants.h"
#include "platform/mathcore/KryMathUnits.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "platform/visbase/VisRenderer.h"
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"
#include "scenarios/QoSUIEntryPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr QoTicks kFrame = 16;
constexpr std::size_t kMaxSteps = 48;
constexpr int kMaxFramesPerStep = 4;
constexpr const char* kHololensAddress = "localhost";
constexpr int kWindowWidth = 160;
constexpr int kWindowHeight = 120;
/// How far apart, in millimetres of the scene, the middle of the eyes drawn may be from the head that the device
/// reports: float matrices, a room of some metres, scaled by navigation.
constexpr double kEyeTolerance = 1.0;

/// Reads the input one byte at a time; once it is used up, every byte is 0.
class Reader {
public:
    explicit Reader(FuzzInput iInput) : m_input(iInput) {}

    bool AtEnd() const { return m_next >= m_input.size(); }
    std::uint8_t Byte() { return AtEnd() ? 0 : m_input[m_next++]; }
    std::size_t Below(std::size_t iCount) { return Byte() % iCount; }
    /// Millimetres, within a room of some metres.
    double Length() { return (static_cast<double>(Byte()) - 128.0) * 20.0; }
    /// Radians, a whole turn over the byte's range.
    double Angle() { return static_cast<double>(Byte()) / 256.0 * 2.0 * KryPI; }

private:
    FuzzInput m_input;
    std::size_t m_next = 0;
};

/// New kinds go at the end, so that earlier inputs keep their meaning.
enum class Device : std::uint8_t { Headset, Hololens, Tracking, Wand, Gamepad, Camera, MotionSensor, Suit, Count };

QoUnknownPtr<QoSimulatedDevice> PlugIn(Device iDevice) {
    switch (iDevice) {
    case Device::Headset:
        return QoSimulatedDevice::PlugHeadset();
    case Device::Hololens:
        return QoSimulatedDevice::PlugHololens(kHololensAddress);
    case Device::Tracking:
        return QoSimulatedDevice::PlugVRPN({"Tracker0"});
    case Device::Wand:
        return QoSimulatedDevice::PlugVRPN({"Wand0"});
    case Device::Camera:
        return QoSimulatedDevice::PlugVRPN({"Camera0"});
    case Device::MotionSensor:
        return QoSimulatedDevice::PlugMotionSensor();
    case Device::Suit:
        return QoSimulatedDevice::PlugVRPN({"User0"});
    case Device::Gamepad:
    case Device::Count:
        break;
    }
    return QoSimulatedDevice::PlugGamepad();
}

/// A device that the host plugged in. Of those of one kind still plugged in, set-ups follow the first one plugged in.
struct PluggedDevice {
    QoUnknownPtr<QoSimulatedDevice> hardware;
    Device kind = Device::Count;
    std::size_t order = 0; ///< when it was plugged in
};

/// New kinds go at the end, so that earlier inputs keep their meaning.
enum class Kind : std::uint8_t {
    Headset,
    BasicHeadset,
    CaveFollowingTheCamera,
    Cave,
    Wall,
    DesktopWall,
    Hololens,
    MagicWindow,
    WindowBox,
    WindowPedestal,
    ZSpace,
    Master,
    MotionCapture,
    Count
};

/// The device whose head tracker moves the set-up's head, or Device::Count for a set-up that is not checked so.
Device HeadDeviceOf(Kind iKind) {
    switch (iKind) {
    case Kind::Headset:
    case Kind::BasicHeadset:
        return Device::Headset;
    case Kind::Hololens:
        return Device::Hololens;
    case Kind::CaveFollowingTheCamera:
    case Kind::Cave:
        return Device::Tracking;
    default:
        return Device::Count;
    }
}

/// Whether the views through the screens of examples/cave4.xml can be drawn from there: a head in the plane of a
/// screen, or behind it, has none, and the viewer keeps the last one that it had.
bool SeesEveryScreenOfTheCave(const KryMathPoint& iHeadInRoom) {
    constexpr double kHalfWidth = 1500;
    constexpr double kHeight = 2400;
    constexpr double kFromTheScreens = 100;
    const auto isWithin = [](double iValue, double iLow, double iHigh) {
        return iLow + kFromTheScreens < iValue && iValue < iHigh - kFromTheScreens;
    };
    return isWithin(iHeadInRoom.x, -kHalfWidth, kHalfWidth) && isWithin(iHeadInRoom.y, 0, kHeight) &&
           isWithin(iHeadInRoom.z, -kHalfWidth, kHalfWidth);
}

/// The channel of the head tracker, for the headsets and for the CAVE's tracking of examples/cave4.xml.
constexpr QoAtomicID kHeadChannel = QoHeadsetIDs::kHead;
/// The channel of the camera's tracker that says where it sees the magic window's marker.
constexpr QoAtomicID kMarkerChannel = 0;

/// What a hand presses: a button, an analog or both, as one control. Pressing one with an amount sets the analog and
/// holds the button while the amount is high.
struct Control {
    std::optional<QoAtomicID> button;
    std::optional<QoAtomicID> analog;
    bool isCentred = false; ///< an analog from -1 to 1, at rest in the middle; otherwise from 0 to 1
};

/// The components of the wand of examples/cave4.xml.
namespace WandIDs {
constexpr QoAtomicID kStickX = 0;
constexpr QoAtomicID kStickY = 1;
constexpr QoAtomicID kTrigger = 2;
constexpr QoAtomicID kWheel = 3;
constexpr QoAtomicID kTriggerButton = 0;
constexpr QoAtomicID kModeButton = 1;
constexpr QoAtomicID kUpButton = 2;
constexpr QoAtomicID kLevelButton = 4;
} // namespace WandIDs

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

/// Those of a headset's two controllers, then those of the CAVE's wand. New ones go at the end.
constexpr std::array kControls{
    Control{kRight.triggerButton, kRight.triggerValue, false},
    Control{kRight.menuButton, {}, false},
    Control{kRight.gripButton, {}, false},
    Control{kRight.padButton, kRight.padY, true},
    Control{{}, kRight.padX, true},
    Control{kLeft.menuButton, {}, false},
    Control{kLeft.gripButton, {}, false},
    Control{kLeft.padButton, kLeft.padY, true},
    Control{{}, kLeft.padX, true},
    Control{kLeft.triggerButton, kLeft.triggerValue, false},
    Control{WandIDs::kTriggerButton, WandIDs::kTrigger, false},
    Control{WandIDs::kModeButton, {}, false},
    Control{WandIDs::kUpButton, {}, false},
    Control{WandIDs::kLevelButton, {}, false},
    Control{{}, WandIDs::kStickY, true},
    Control{{}, WandIDs::kStickX, true},
    Control{{}, WandIDs::kWheel, true},
};

/// A button is held from this amount up.
constexpr std::uint8_t kPressedAmount = 0xC0;

/// Where a user holds the controllers, from the head, as examples/hmd.input has them.
constexpr KryMathVector kHeadToRightHand{200, -500, -300};
constexpr KryMathVector kHeadToLeftHand{-200, -500, -300};
constexpr double kEyeHeight = 1700;
/// The right hand aims from level to this far down, and never straight down, where a wand's stick moves nothing.
constexpr double kLowestAim = 60 * KryDegreeToRadian;

/// Which of the sensor's axes points up in the picture: the window box fills a wide window on its side.
std::uint32_t TabletOrientationOf(Kind iKind) {
    constexpr std::uint32_t kYUp = 1;
    constexpr std::uint32_t kXUp = 3;
    return iKind == Kind::WindowBox ? kXUp : kYUp;
}

KryUnicodeString Example(const char* iName) {
    return KryUnicodeString(PELORN_SOURCE_DIR) + "/examples/" + iName;
}

/// The manager makes the kinds that have no factory.
template <class Interface>
KryVar<Interface> AskManagerFor() {
    return QoISUIManager::GetManager()->RegisterScenario(Interface::kIID, /*iFileName=*/"");
}

QoISUIScenario_var BuildMagicWindow() {
    const auto window = AskManagerFor<QoISUIScenarioMagicWindow>();
    if (!window)
        return nullptr;
    const QoISUIMarker_var marker = window->CreateMarker("DefaultMarker");
    window->AddMarker(marker);
    window->SetVirtualWorldOrigin(marker);
    return window;
}

QoISUIScenario_var BuildWindowBox() {
    const auto box = AskManagerFor<QoISUIScenarioWindowBox>();
    if (box)
        box->SetMode(QoISUIScenarioWindowBox::Mode::DeviceOrientation);
    return box;
}

QoISUIScenario_var BuildMotionCapture() {
    // Without this the scenario moves the skeleton but does not draw it.
    setenv("QO_MOCAP_DEBUG", "1", /*replace=*/0);
    QoUnknownPtr<QoSUIScenario> scenario;
    QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, scenario.Out());
    return scenario;
}

QoISUIScenario_var BuildHeadset(KryVuzViewer* iViewer) {
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer));
    if (!factory)
        return nullptr;
    factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
    factory->CommandsMenu(true);
    factory->CameraNavigation(true, {});
    factory->ProductExplore(true);
    factory->AnimatedComponents(true);
    return factory->BuildScenario();
}

QoISUIScenario_var BuildBasicHeadset(KryVuzViewer* iViewer) {
    const auto factory = qoAdopt(QoSUIBasicHmdScenarioFactory_Create(iViewer));
    if (!factory)
        return nullptr;
    factory->Avatar(true);
    factory->Walk(true);
    factory->Selection(true);
    return factory->BuildScenario();
}

QoISUIScenario_var BuildCave(KryVuzViewer* iViewer, QoISUIScenarioMultipipe::Mode iMode) {
    const auto factory = qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, iMode, Example("cave4.xml")));
    return factory ? QoISUIScenario_var(factory->BuildScenario()) : nullptr;
}

QoISUIScenario_var BuildWall(KryVuzViewer* iViewer) {
    const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(iViewer, Example("wall.xml")));
    return factory ? QoISUIScenario_var(factory->BuildScenario()) : nullptr;
}

QoISUIScenario_var BuildDesktopWall(KryVuzViewer* iViewer) {
    const auto factory = qoAdopt(QoSUIDesktopWallScenarioFactory_Create(iViewer));
    if (!factory)
        return nullptr;
    factory->ActiveStereoscopy(true);
    factory->DefaultNavigation(QoISUIDesktopWallScenarioFactory::DesktopWallNavMode::Fly);
    return factory->BuildScenario();
}

QoISUIScenario_var BuildHololens(KryVuzViewer* iViewer) {
    const auto factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    if (!factory)
        return nullptr;
    factory->Viewer(iViewer);
    factory->RemoteAddress(kHololensAddress);
    factory->AirGrab(true);
    return factory->BuildScenario();
}

/// A set-up as the host builds it; the kinds that the manager makes are registered already, and take a viewer only
/// when they are activated.
QoISUIScenario_var Build(Kind iKind, KryVuzViewer* iViewer) {
    switch (iKind) {
    case Kind::MagicWindow:
        return BuildMagicWindow();
    case Kind::WindowBox:
        return BuildWindowBox();
    case Kind::WindowPedestal:
        return AskManagerFor<QoISUIScenarioWindowPedestal>();
    case Kind::ZSpace:
        return AskManagerFor<QoISUIScenarioZSpace>();
    case Kind::Master:
        return AskManagerFor<QoISUIScenarioMaster>();
    case Kind::MotionCapture:
        return BuildMotionCapture();
    case Kind::Headset:
        return BuildHeadset(iViewer);
    case Kind::BasicHeadset:
        return BuildBasicHeadset(iViewer);
    case Kind::CaveFollowingTheCamera:
        return BuildCave(iViewer, QoISUIScenarioMultipipe::Mode::Cave);
    case Kind::Cave:
        return BuildCave(iViewer, QoISUIScenarioMultipipe::Mode::Hmd);
    case Kind::Wall:
        return BuildWall(iViewer);
    case Kind::DesktopWall:
        return BuildDesktopWall(iViewer);
    case Kind::Hololens:
    case Kind::Count:
        break;
    }
    return BuildHololens(iViewer);
}

/// What the HoloLens reports of its eyes when its head is there, as the host has it.
QoHoloRemoteEngine::State HololensEyes(const KryMathTransformation& iRoomFromHead) {
    constexpr QoHMDFieldOfView kFieldOfView{.up = 0.28F, .down = 0.28F, .left = 0.5F, .right = 0.5F};
    constexpr KryMathVector kToRightEye{32, 0, 0};
    QoHoloRemoteEngine::State state;
    state.eyes = {QoHoloEyeData::For(iRoomFromHead * KryMathTransformation::Translation(-kToRightEye), kFieldOfView),
                  QoHoloEyeData::For(iRoomFromHead * KryMathTransformation::Translation(kToRightEye), kFieldOfView)};
    return state;
}

/// A floor to land on and a crate to pick, about the scene's origin, which is Z-up.
void AddScene(KryVuzViewer& ioViewer) {
    constexpr double kFloorRadius = 8000;
    KryMesh mesh;
    mesh.AddPolygon({{-kFloorRadius, -kFloorRadius, 0},
                     {kFloorRadius, -kFloorRadius, 0},
                     {kFloorRadius, kFloorRadius, 0},
                     {-kFloorRadius, kFloorRadius, 0}});
    mesh.AddBox({-500, 1500, 0}, {500, 2500, 1000});
    KrySurfacicRep* const scene = KrySurfacicRep::CreateRep();
    scene->AddGP(Kry3DFaceGP::Create(std::move(mesh)), {});
    ioViewer.AddRep(scene);
}

/// What a viewer's last draw gave each eye.
class Sight final : public VisRenderer {
public:
    struct Eye {
        QoVPRole role;
        KryMathPoint position;
    };

    int DrawCount() const { return m_drawCount; }
    const std::vector<Eye>& Eyes() const { return m_eyes; }

    void BeginFrame() override {
        ++m_drawCount;
        m_eyes.clear();
    }

    void Render(const VisView& iView) override {
        if (iView.display != VisView::kVirtualWindow)
            m_eyes.push_back({iView.eye, iView.eyePosition});
    }

private:
    int m_drawCount = 0;
    std::vector<Eye> m_eyes;
};

/// A viewer of the host, and what it looked like before any set-up ran on it.
struct Window {
    /// Outlives the viewer, which draws for it.
    std::unique_ptr<Sight> sight = std::make_unique<Sight>();
    KryViewerOwner viewer;
    KryMathTransformation desktopCamera;

    void Open() {
        // Small: nothing looks at the pixels, and each frame draws every display.
        viewer = KryVuz3DViewer::Create(kWindowWidth, kWindowHeight);
        viewer->GetMain3DViewpoint()->Set({0, -4000, 1700}, {0, 1, 0}, {0, 0, 1});
        AddScene(*viewer);
        viewer->SetRenderer(sight.get());
        desktopCamera = viewer->GetMain3DViewpoint()->GetPose();
    }
};

/// Somebody at another site of the collaboration, who wears the headset that is plugged in, as the host's colleague
/// does: that site has a viewer and a headset scenario of its own, which the manager does not know, and which the host
/// steps in each frame. Without a headset the site has no scenario, and publishes only its session.
class Colleague {
public:
    Colleague() : m_site(QoSessionServer::CreateSite("fuzz-peer", "Peer")) {
        if (!m_site)
            return;
        const QoSessionServer::Scope atSite(m_site);
        m_viewer = KryVuz3DViewer::Create(kWindowWidth, kWindowHeight);
        AddScene(*m_viewer);
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(m_viewer.get()));
        factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
        m_scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
        if (m_scenario) {
            m_scenario->Activate(m_viewer.get());
            return;
        }
        m_site->SessionSpecs(qoAvatarTurntableSessionSpecs());
        m_site->Step();
    }

    Colleague(const Colleague&) = delete;

    ~Colleague() {
        if (!m_site)
            return;
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario)
            m_scenario->Deactivate();
        m_scenario.Reset();
        m_viewer.reset();
    }

    void RunFrame() const {
        if (!m_site)
            return;
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario && m_scenario->IsActive()) {
            m_scenario->UpdateSUIModel();
            m_scenario->CallDirector();
        } else {
            m_site->Step();
        }
    }

    bool IsActive() const { return m_scenario && m_scenario->IsActive(); }
    const KryVuzViewer* Viewer() const { return m_viewer.get(); }

private:
    /// The first site leads, so the host's own joins before the colleague's.
    QoUnknownPtr<QoSessionServer> m_leadingSite = QoSessionServer::Create();
    QoUnknownPtr<QoSessionServer> m_site;
    KryViewerOwner m_viewer;
    QoUnknownPtr<QoSUIScenario> m_scenario;
};

enum class Operation : std::uint8_t {
    Build,
    /// Unregisters one that is registered, running or not.
    RegisterOrUnregister,
    Activate,
    Deactivate,
    Release,
    Plug,
    Unplug,
    Move,
    CloseOrOpenViewer,
    RunFrames,
    PeerJoinsOrLeaves,
    ReactToTheNextChange,
    Press,
    Stand,
    Count
};

/// One set-up that the host holds, and what the harness expects of it.
struct Slot {
    QoISUIScenario_var scenario;
    Kind kind = Kind::Count;
    /// The kind of device whose head tracker its set-up follows, if it was plugged in when the set-up was built.
    Device headDevice = Device::Count;
    /// The one of that kind that the set-up follows now.
    QoUnknownPtr<QoSimulatedDevice> followed;
    /// Where the head is in the model while the set-up runs.
    QoOpt<KryMathTransformation> expectedHead;
    /// Where it is after the next frame: the pose of a device that the set-up has just taken up.
    QoOpt<KryMathTransformation> headAfterAFrame;
    /// Since it last started.
    int framesStepped = 0;
    /// Whether the manager did not know it when it last started: against the rule, since nothing steps it then, so it
    /// may have taken the pacing of the frames for a viewer that nothing draws.
    bool startedUnregistered = false;
    /// Whether another set-up has run on its viewer since it started: the two take each other's displays, and what the
    /// viewer shows afterwards is not this one's alone.
    bool hasSharedItsViewer = false;
    /// The wand whose stick was pushed while the CAVE ran, if nothing else on it has been pressed since.
    QoUnknownPtr<QoSimulatedDevice> stickHeldOn;

    bool IsActive() const { return scenario && scenario->IsActive(); }
};

/// One host and all that it holds, for one input.
class Host {
public:
    Host() {
        // The trigger selects, as in an application that offers selection.
        setenv("QO_SELECT_BEHAVIOR", "1", /*replace=*/0);
        // The desk display has a monitor of its own, beside the projectors.
        VisDisplayInfo::SetMonitors({{"Projectors", {0, 0, 6000, 1500}}, {"IFZ", {6000, 0, 1920, 1080}}});
        for (Window& window : m_windows)
            window.Open();
        m_listener = qoFunctionHandler<QoScenarioEvtArgs>([this](const QoScenarioEvtArgs&) {
            if (auto reaction = std::exchange(m_reaction, {}))
                reaction();
        });
        Manager().AddScenarioListener(QoISUIScenarioMultipipe::kIID, m_listener.Get());
    }

    Host(const Host&) = delete;

    ~Host() {
        Manager().RemoveScenarioListener(QoISUIScenarioMultipipe::kIID, m_listener.Get());
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
            Release(slot);
        for (Window& window : m_windows)
            window.viewer.reset();
        m_colleague.reset();
        QoSingletonGarbageCollector::Reset();
        QoLauncher::GetInstance()->StopScheduler();
        QoDeviceManager::GetInstance()->UnplugAll();
    }

    void Perform(Operation iOperation, Reader& ioInput) {
        switch (iOperation) {
        case Operation::Build:
            Build(ioInput.Below(kSlots), static_cast<Kind>(ioInput.Below(std::size_t(Kind::Count))),
                  ioInput.Below(kWindows));
            break;
        case Operation::RegisterOrUnregister:
            RegisterOrUnregister(m_slots[ioInput.Below(kSlots)].scenario);
            break;
        case Operation::Activate:
            Activate(ioInput.Below(kSlots), ioInput.Below(kWindows));
            break;
        case Operation::Deactivate:
            if (const auto& scenario = m_slots[ioInput.Below(kSlots)].scenario)
                scenario->Deactivate();
            break;
        case Operation::Release:
            Release(ioInput.Below(kSlots));
            break;
        case Operation::Plug:
            Plug(static_cast<Device>(ioInput.Below(std::size_t(Device::Count))));
            break;
        case Operation::Unplug:
            Unplug(m_devices[ioInput.Below(m_devices.size())]);
            break;
        case Operation::Move:
            Move(ioInput);
            break;
        case Operation::CloseOrOpenViewer:
            CloseOrOpen(m_windows[ioInput.Below(kWindows)]);
            break;
        case Operation::RunFrames:
            RunFrames(ioInput.Below(kWindows), 1 + int(ioInput.Below(kMaxFramesPerStep)));
            break;
        case Operation::PeerJoinsOrLeaves:
            PeerJoinsOrLeaves();
            break;
        case Operation::ReactToTheNextChange:
            ReactToTheNextChange(ioInput.Below(3), ioInput.Below(kSlots));
            break;
        case Operation::Press:
            Press(ioInput);
            break;
        case Operation::Stand:
            Stand(ioInput);
            break;
        case Operation::Count:
            break;
        }
        FollowReplacedDevices();
        NoteSharedViewers();
    }

    /// What must hold after every step.
    void Check() {
        for (Slot& slot : m_slots) {
            if (!slot.IsActive()) {
                slot.expectedHead.reset();
                slot.headAfterAFrame.reset();
                slot.stickHeldOn.Reset();
                continue;
            }
            FUZZ_REQUIRE(slot.scenario->GetVuzViewer());
            // The desktop that hosts a collaboration has no room of its own.
            if (slot.kind != Kind::Master)
                FUZZ_REQUIRE(slot.scenario->GetInteractionContext()->GetMatrix().IsFinite());
            if (slot.expectedHead)
                FUZZ_REQUIRE(HeadOf(slot.scenario) == *slot.expectedHead);
        }
        CheckTheScheduler();
        for (const Window& window : m_windows) {
            if (!window.viewer)
                continue;
            const Kry3DViewpoint& camera = *window.viewer->GetMain3DViewpoint();
            FUZZ_REQUIRE(camera.GetPose().IsFinite() && std::isfinite(camera.GetAngle()));
            FUZZ_REQUIRE(ShowsOnlyFiniteShapes(*camera.GetBag()));
            // What a magic window or a window box put on the viewer goes with it, also from under what came after.
            FUZZ_REQUIRE(CameraPicturesOn(*window.viewer) <= Running(Kind::MagicWindow, window.viewer.get()));
            FUZZ_REQUIRE(window.viewer->GetPushedInfiniteEnvironment().IsEmpty() ||
                         Running(Kind::WindowBox, window.viewer.get()) > 0);
            // Registered or not, one set-up at a time holds a viewer's displays.
            FUZZ_REQUIRE(CountTakingTheDisplaysOf(window.viewer.get()) <= 1);
            if (RunsOn(window.viewer.get()))
                continue;
            FUZZ_REQUIRE(!window.viewer->IsMultipipeMode());
            FUZZ_REQUIRE(!window.viewer->IsFullScreen());
            FUZZ_REQUIRE(window.viewer->GetSupport()->GetOverloadCount() == 0);
        }
        if (m_tablet && m_tablet->IsLocked()) {
            FUZZ_REQUIRE(Running(Kind::WindowBox, nullptr) + Running(Kind::WindowPedestal, nullptr) +
                             Running(Kind::MagicWindow, nullptr) >
                         0);
        }
    }

private:
    static constexpr std::size_t kSlots = 3;
    static constexpr std::size_t kWindows = 2;

    static QoISUIManager& Manager() { return *QoISUIManager::GetManager(); }

    static bool IsRegistered(const QoISUIScenario_var& iScenario) {
        const QoSUIManager* const manager = QoSUIManager::GetInstance();
        return manager && manager->IsStored(qoCast<QoSUIScenario>(iScenario.Get()));
    }

    static KryMathTransformation HeadOf(const QoISUIScenario_var& iScenario) {
        const QoISUIUser_var user = iScenario->GetInteractionContext()->GetUser(0);
        const QoISUIHead_var head = user ? user->GetHead() : nullptr;
        return head ? head->GetPhysicalLocalMatrix() : KryMathTransformation();
    }

    /// The one scheduler goes on while any registered set-up runs, on the viewer of one that the frames step, and stops
    /// when none runs. A colleague's set-up, which the host steps, may keep it going on its viewer.
    void CheckTheScheduler() const {
        const QoScheduler& scheduler = *QoScheduler::GetInstance();
        bool anyRegisteredActive = false;
        bool anyActive = m_colleague && m_colleague->IsActive();
        for (const Slot& slot : m_slots) {
            anyActive = anyActive || slot.IsActive();
            anyRegisteredActive = anyRegisteredActive || (slot.IsActive() && IsRegistered(slot.scenario));
        }
        if (!anyActive)
            FUZZ_REQUIRE(!scheduler.IsRunning());
        if (anyRegisteredActive)
            FUZZ_REQUIRE(scheduler.IsRunning());
        if (scheduler.IsRunning() && scheduler.GetViewer())
            FUZZ_REQUIRE(IsDrawnBySomethingStepped(scheduler.GetViewer()));
    }

    /// Whether a set-up that is stepped runs on the viewer, and so draws it: one that the manager knows, or the
    /// colleague's. One that was unregistered while it ran is stepped no more.
    bool IsDrawnBySomethingStepped(const KryVuzViewer* iViewer) const {
        if (m_colleague && m_colleague->IsActive() && iViewer == m_colleague->Viewer())
            return true;
        return std::ranges::any_of(m_slots, [&](const Slot& iSlot) {
            return iSlot.IsActive() && iSlot.scenario->GetVuzViewer() == iViewer &&
                   (IsRegistered(iSlot.scenario) || iSlot.startedUnregistered);
        });
    }

    /// The device that set-ups which follow that kind follow now; null when none of that kind is plugged in.
    const PluggedDevice* Followed(Device iKind) const {
        const PluggedDevice* first = nullptr;
        for (const PluggedDevice& device : m_devices) {
            if (device.hardware && device.kind == iKind && (!first || device.order < first->order))
                first = &device;
        }
        return first;
    }

    QoUnknownPtr<QoSimulatedDevice> FollowedHardware(Device iKind) const {
        const PluggedDevice* const device = iKind != Device::Count ? Followed(iKind) : nullptr;
        return device ? device->hardware : nullptr;
    }

    static QoOpt<KryMathTransformation> HeadPoseOf(const QoSimulatedDevice* iDevice) {
        return iDevice ? iDevice->Read(QoAtomicType::TRACKER, kHeadChannel).pose : QoOpt<KryMathTransformation>();
    }

    /// A set-up takes up the pose of a device that it starts to follow, within a frame: when it starts, and when the
    /// device that it followed gives way to another one that stood there already.
    static void TakeUp(Slot& ioSlot, const QoUnknownPtr<QoSimulatedDevice>& iDevice) {
        ioSlot.followed = iDevice;
        if (const auto pose = HeadPoseOf(iDevice.Get())) {
            ioSlot.expectedHead.reset();
            ioSlot.headAfterAFrame = *pose;
        }
    }

    void FollowReplacedDevices() {
        for (Slot& slot : m_slots) {
            const QoUnknownPtr<QoSimulatedDevice> device = FollowedHardware(slot.headDevice);
            if (slot.headDevice == Device::Count || device == slot.followed)
                continue;
            if (slot.IsActive())
                TakeUp(slot, device);
            else
                slot.followed = device;
        }
    }

    /// How many set-ups of the kind run on the viewer, or anywhere for null.
    std::size_t Running(Kind iKind, const KryVuzViewer* iViewer) const {
        std::size_t count = 0;
        for (const Slot& slot : m_slots) {
            if (slot.kind == iKind && slot.IsActive() && (!iViewer || slot.scenario->GetVuzViewer() == iViewer))
                ++count;
        }
        return count;
    }

    /// The magic window's camera pictures that the viewer draws behind its scene.
    static std::size_t CameraPicturesOn(const KryVuzViewer& iViewer) {
        const KryUnicodeString picture(QoInfiniteEnvShaderBgOverload::kImageName);
        std::size_t count = 0;
        for (const auto& background : iViewer.GetSupport()->ComputeResultEnvironment().backgrounds) {
            const auto* const shader = std::get_if<KryVisShaderBackgroundEnvData>(&background);
            if (!shader)
                continue;
            for (const auto& [name, value] : shader->shader.parameters) {
                const auto* const texture = std::get_if<KryUnicodeString>(&value);
                if (texture && *texture == picture)
                    ++count;
            }
        }
        return count;
    }

    std::size_t CountRunningOn(const KryVuzViewer* iViewer) const {
        std::size_t count = 0;
        for (const Slot& slot : m_slots) {
            if (slot.IsActive() && slot.scenario->GetVuzViewer() == iViewer)
                ++count;
        }
        return count;
    }

    bool RunsOn(const KryVuzViewer* iViewer) const { return CountRunningOn(iViewer) > 0; }

    /// The set-ups that run on the viewer and take its displays: all but the master and the motion-capture room.
    std::size_t CountTakingTheDisplaysOf(const KryVuzViewer* iViewer) const {
        return static_cast<std::size_t>(std::ranges::count_if(m_slots, [&](const Slot& iSlot) {
            return iSlot.IsActive() && iSlot.scenario->GetVuzViewer() == iViewer && iSlot.kind != Kind::Master &&
                   iSlot.kind != Kind::MotionCapture;
        }));
    }

    void NoteSharedViewers() {
        for (Slot& slot : m_slots) {
            if (slot.IsActive() && CountRunningOn(slot.scenario->GetVuzViewer()) > 1)
                slot.hasSharedItsViewer = true;
        }
    }

    void Build(std::size_t iSlot, Kind iKind, std::size_t iWindow) {
        Release(iSlot);
        KryVuzViewer* const viewer = m_windows[iWindow].viewer.get();
        if (!viewer)
            return;
        if (iKind == Kind::WindowBox || iKind == Kind::WindowPedestal)
            HoldTablet(TabletOrientationOf(iKind));
        if (iKind == Kind::Headset && !m_cameras)
            m_cameras = QoMemoryCameraServices::Install();
        Slot& slot = m_slots[iSlot];
        slot = {};
        slot.scenario = ::Build(iKind, viewer);
        slot.kind = iKind;
        // A set-up built without its device has no tracking to follow.
        const Device headDevice = HeadDeviceOf(iKind);
        slot.headDevice = FollowedHardware(headDevice) ? headDevice : Device::Count;
        slot.followed = FollowedHardware(slot.headDevice);
    }

    /// The tablet's screen turned as the set-up about to be built expects it.
    void HoldTablet(std::uint32_t iOrientation) {
        if (m_tablet && m_tabletOrientation == iOrientation)
            return;
        m_tablet.reset();
        m_tablet.emplace(iOrientation);
        m_tabletOrientation = iOrientation;
    }

    void Activate(std::size_t iSlot, std::size_t iWindow) {
        Slot& slot = m_slots[iSlot];
        KryVuzViewer* const viewer = m_windows[iWindow].viewer.get();
        if (!slot.scenario || !viewer)
            return;
        const KryMathTransformation camera = viewer->GetMain3DViewpoint()->GetPose();
        const bool wasRunning = RunsOn(viewer);
        const bool wasActive = slot.IsActive();
        if (FAILED(slot.scenario->Activate(viewer)) && !wasRunning && !slot.IsActive() && !RunsOn(viewer))
            FUZZ_REQUIRE(viewer->GetMain3DViewpoint()->GetPose() == camera);
        if (!wasActive && slot.IsActive()) {
            slot.framesStepped = 0;
            slot.startedUnregistered = !IsRegistered(slot.scenario);
            slot.hasSharedItsViewer = wasRunning;
            TakeUp(slot, FollowedHardware(slot.headDevice));
        }
    }

    static void RegisterOrUnregister(QoISUIScenario_var iScenario) {
        if (!iScenario)
            return;
        if (IsRegistered(iScenario))
            Manager().UnregisterScenario(iScenario);
        else
            Manager().RegisterScenario(iScenario);
    }

    void Release(std::size_t iSlot) {
        QoISUIScenario_var scenario = std::exchange(m_slots[iSlot].scenario, {});
        if (!scenario)
            return;
        scenario->Deactivate();
        Manager().UnregisterScenario(scenario);
    }

    void Plug(Device iDevice) {
        for (PluggedDevice& device : m_devices) {
            if (!device.hardware) {
                device = {PlugIn(iDevice), iDevice, ++m_plugCount};
                return;
            }
        }
    }

    void Unplug(PluggedDevice& ioDevice) {
        if (const auto hardware = std::exchange(ioDevice.hardware, {}))
            hardware->Unplug();
    }

    /// The head of each set-up that follows the device goes there.
    void ExpectHeadsAt(const PluggedDevice& iDevice, const KryMathTransformation& iPose) {
        if (Followed(iDevice.kind) != &iDevice)
            return;
        for (Slot& slot : m_slots) {
            if (slot.IsActive() && slot.headDevice == iDevice.kind) {
                slot.expectedHead = iPose;
                slot.headAfterAFrame.reset();
            }
        }
    }

    /// Anything but the stick pressed on a wand, such as its mode button, may change what the stick drives.
    void ForgetHeldSticks(const QoSimulatedDevice* iDevice) {
        for (Slot& slot : m_slots) {
            if (slot.stickHeldOn == iDevice)
                slot.stickHeldOn.Reset();
        }
    }

    void Move(Reader& ioInput) {
        const PluggedDevice& plugged = m_devices[ioInput.Below(m_devices.size())];
        const auto channel = static_cast<QoAtomicID>(ioInput.Below(4));
        const KryMathTransformation pose =
            KryMathTransformation::Translation({ioInput.Length(), ioInput.Length() + 1700.0, ioInput.Length()});
        const double value = (ioInput.Byte() - 128.0) / 128.0;
        const auto& device = plugged.hardware;
        if (!device)
            return;
        switch (ioInput.Below(3)) {
        case 0:
            device->SetTracker(channel, pose);
            if (channel == kHeadChannel)
                ExpectHeadsAt(plugged, pose);
            break;
        case 1:
            device->Feed({QoDeviceSample::Analog(channel, value), QoDeviceSample::Button(channel, value > 0.0)});
            ForgetHeldSticks(device.Get());
            break;
        default:
            device->LoseTracker(channel);
            break;
        }
    }

    /// A control of a hand pressed or let go: the analog goes first on the way in and last on the way out, as a
    /// finger moves.
    void Press(Reader& ioInput) {
        const PluggedDevice& plugged = m_devices[ioInput.Below(m_devices.size())];
        const Control& control = kControls[ioInput.Below(kControls.size())];
        const std::uint8_t amount = ioInput.Byte();
        const auto& device = plugged.hardware;
        if (!device)
            return;
        const bool isPressed = amount >= kPressedAmount;
        const double value = control.isCentred ? std::max(-1.0, (amount - 128.0) / 127.0) : amount / 255.0;
        if (control.analog && isPressed)
            device->SetAnalog(*control.analog, value);
        if (control.button)
            device->SetButton(*control.button, isPressed);
        if (control.analog && !isPressed)
            device->SetAnalog(*control.analog, value);
        HoldStick(plugged, control);
    }

    void HoldStick(const PluggedDevice& iDevice, const Control& iControl) {
        const bool isStick =
            !iControl.button && (iControl.analog == WandIDs::kStickX || iControl.analog == WandIDs::kStickY);
        if (!isStick || iDevice.kind != Device::Wand) {
            ForgetHeldSticks(iDevice.hardware.Get());
            return;
        }
        if (Followed(Device::Wand) != &iDevice)
            return;
        for (Slot& slot : m_slots) {
            if (slot.kind == Kind::Cave && slot.IsActive())
                slot.stickHeldOn = iDevice.hardware;
        }
    }

    /// The user stands somewhere in the room, turned some way, with the controllers in hand and the right one aiming
    /// some way down.
    void Stand(Reader& ioInput) {
        const PluggedDevice& plugged = m_devices[ioInput.Below(m_devices.size())];
        const KryMathVector place{ioInput.Length() / 4, kEyeHeight, ioInput.Length() / 4};
        const double heading = ioInput.Angle();
        const double aim = -static_cast<double>(ioInput.Byte()) / 255.0 * kLowestAim;
        const auto& device = plugged.hardware;
        if (!device)
            return;
        const KryMathTransformation roomFromHead =
            KryMathTransformation::Translation(place) * KryMathTransformation::Rotation(heading, kAxisY);
        const KryMathTransformation roomFromRight = roomFromHead *
                                                    KryMathTransformation::Translation(kHeadToRightHand) *
                                                    KryMathTransformation::Rotation(aim, kAxisX);
        const KryMathTransformation roomFromLeft = roomFromHead * KryMathTransformation::Translation(kHeadToLeftHand);
        device->Feed({QoDeviceSample::Tracker(kHeadChannel, roomFromHead),
                      QoDeviceSample::Tracker(kRight.tracker, roomFromRight),
                      QoDeviceSample::Tracker(kLeft.tracker, roomFromLeft)});
        ExpectHeadsAt(plugged, roomFromHead);
    }

    void CloseOrOpen(Window& ioWindow) {
        if (ioWindow.viewer)
            ioWindow.viewer.reset();
        else
            ioWindow.Open();
    }

    /// What the analysis of the camera's images finds: the marker where the camera's tracker puts it, if anywhere.
    void LookForTheMarker() {
        const PluggedDevice* const camera = Followed(Device::Camera);
        QoOpt<KryMathTransformation> seen;
        if (camera)
            seen = camera->hardware->Read(QoAtomicType::TRACKER, kMarkerChannel).pose;
        if (seen)
            m_markerTracker.SeeMarker(
                KryMathTransformation(seen->GetMatrix(), seen->GetVector() * kMetresPerMillimetre));
        else
            m_markerTracker.SeeNothing();
    }

    /// What the HoloLens reports of its eyes, from where its head is.
    void ReportHololensEyes() {
        if (const auto head = HeadPoseOf(FollowedHardware(Device::Hololens).Get()))
            m_hololensLink->SetState(HololensEyes(*head));
    }

    /// What a set-up looked like before a frame, to tell afterwards whether the frame stepped it.
    struct BeforeAFrame {
        bool isStepped = false;
        int drawCount = 0;
        KryMathTransformation sceneFromRoom;
    };

    /// A set-up that runs must be stepped in each frame while the manager knows it, whether it was registered before
    /// it started or only while it ran, also after an unregistration: registering it hands it the frames.
    BeforeAFrame Before(const Slot& iSlot) const {
        const bool isStepped = iSlot.IsActive() && IsRegistered(iSlot.scenario);
        if (!isStepped)
            return {};
        const Window* const window = WindowOf(iSlot.scenario->GetVuzViewer());
        return {true, window ? window->sight->DrawCount() : 0,
                iSlot.kind != Kind::Master ? iSlot.scenario->GetInteractionContext()->GetMatrix()
                                           : KryMathTransformation()};
    }

    const Window* WindowOf(const KryVuzViewer* iViewer) const {
        for (const Window& window : m_windows) {
            if (window.viewer && window.viewer.get() == iViewer)
                return &window;
        }
        return nullptr;
    }

    /// A set-up that the manager steps draws its viewer in each frame, for the eyes of the head that its device
    /// reports, and a CAVE whose stick is held moves.
    void CheckStepped(Slot& ioSlot, const BeforeAFrame& iBefore) {
        if (!iBefore.isStepped || !ioSlot.IsActive())
            return;
        ++ioSlot.framesStepped;
        if (ioSlot.headAfterAFrame)
            ioSlot.expectedHead = *std::exchange(ioSlot.headAfterAFrame, {});
        if (ioSlot.headDevice == Device::Count && !ioSlot.stickHeldOn)
            return;
        const KryMathTransformation sceneFromRoom = ioSlot.scenario->GetInteractionContext()->GetMatrix();
        if (ioSlot.stickHeldOn && ioSlot.stickHeldOn == FollowedHardware(Device::Wand) && ioSlot.framesStepped > 1 &&
            IsStickHeld(*ioSlot.stickHeldOn))
            FUZZ_REQUIRE(sceneFromRoom != iBefore.sceneFromRoom);

        // The first frame of a set-up shows the desktop camera's view.
        const Window* const window = WindowOf(ioSlot.scenario->GetVuzViewer());
        const auto head = HeadPoseOf(ioSlot.followed.Get());
        if (!window || ioSlot.framesStepped < 2 || ioSlot.hasSharedItsViewer || !head || !ioSlot.expectedHead ||
            *head != *ioSlot.expectedHead)
            return;
        const KryMathPoint headInRoom(head->GetVector());
        if (ioSlot.headDevice == Device::Tracking && !SeesEveryScreenOfTheCave(headInRoom))
            return;
        FUZZ_REQUIRE(window->sight->DrawCount() > iBefore.drawCount);
        FUZZ_REQUIRE(AreEyesOf(window->sight->Eyes(), sceneFromRoom * headInRoom));
    }

    static bool IsStickHeld(const QoSimulatedDevice& iWand) {
        constexpr double kHeld = 0.05;
        return std::abs(iWand.Read(QoAtomicType::ANALOG, WandIDs::kStickX).value) > kHeld ||
               std::abs(iWand.Read(QoAtomicType::ANALOG, WandIDs::kStickY).value) > kHeld;
    }

    /// Whether each display was drawn for two eyes on either side of the head.
    static bool AreEyesOf(const std::vector<Sight::Eye>& iEyes, const KryMathPoint& iHeadInScene) {
        std::optional<KryMathPoint> left;
        bool allAbout = !iEyes.empty();
        for (const Sight::Eye& eye : iEyes) {
            if (eye.role == QoVPRole::Left) {
                left = eye.position;
            } else if (eye.role == QoVPRole::Right && left) {
                const KryMathPoint middle(left->AsVector() * 0.5 + eye.position.AsVector() * 0.5);
                allAbout = allAbout && middle.DistanceTo(iHeadInScene) < kEyeTolerance;
                left.reset();
            } else {
                allAbout = false;
            }
        }
        return allAbout && !left;
    }

    void RunFrames(std::size_t iWindow, int iFrames) {
        for (int frame = 0; frame < iFrames; ++frame) {
            if (m_colleague)
                m_colleague->RunFrame();
            LookForTheMarker();
            ReportHololensEyes();
            KryVuzViewer* const viewer = m_windows[iWindow].viewer.get();
            if (!viewer)
                continue;
            std::array<BeforeAFrame, kSlots> before;
            for (std::size_t slot = 0; slot < kSlots; ++slot)
                before[slot] = Before(m_slots[slot]);
            viewer->RunFrame(kFrame);
            FollowReplacedDevices();
            NoteSharedViewers();
            for (std::size_t slot = 0; slot < kSlots; ++slot)
                CheckStepped(m_slots[slot], before[slot]);
        }
    }

    void PeerJoinsOrLeaves() {
        if (m_colleague)
            m_colleague.reset();
        else
            m_colleague = std::make_unique<Colleague>();
    }

    /// The host's next reaction to a scenario that starts or ends, inside the event.
    void ReactToTheNextChange(std::size_t iReaction, std::size_t iSlot) {
        switch (iReaction) {
        case 0:
            m_reaction = [this, iSlot] { Release(iSlot); };
            break;
        case 1:
            m_reaction = [this, iSlot] {
                if (const auto& scenario = m_slots[iSlot].scenario)
                    scenario->Deactivate();
            };
            break;
        default:
            m_reaction = [this] { Unplug(m_devices[0]); };
            break;
        }
    }

    std::array<Window, kWindows> m_windows;
    std::array<Slot, kSlots> m_slots;
    std::array<PluggedDevice, 6> m_devices;
    std::size_t m_plugCount = 0;
    std::unique_ptr<Colleague> m_colleague;
    QoUnknownPtr<KryBexEventHandler> m_listener;
    std::function<void()> m_reaction;
    QoSimulatedMarkerTracker m_markerTracker;
    const QoUnknownPtr<QoHoloRemoteEngine> m_hololensLink = QoHoloRemoteEngine::Connect(HololensEyes({}));
    QoUnknownPtr<QoMemoryCameraServices> m_cameras;
    std::optional<QoSimulatedOrientation> m_tablet;
    std::uint32_t m_tabletOrientation = 0;
};

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    Reader input(iInput);
    Host host;
    for (std::size_t step = 0; step < kMaxSteps && !input.AtEnd(); ++step) {
        host.Perform(static_cast<Operation>(input.Below(std::size_t(Operation::Count))), input);
        host.Check();
    }
}
