// The life of set-ups in a host, as the input orders it: set-ups of several kinds built, registered, activated,
// deactivated and released in any order on one of two viewers, devices unplugged and plugged in again, viewers
// closed and opened, peers joining and leaving, frames run, and the host's own reactions inside the scenario-changed
// event. After each step the cameras, rooms and shapes are finite, a viewer that no set-up runs on is as it was, and
// the head of a headset or CAVE set-up is where the device it follows last put it, also once that device was replaced.
// A viewer shows a camera picture only while a magic window runs on it, and keeps a named environment pushed only while
// a window box does, whatever else started on it since; a tablet's screen stays locked in its orientation only while a
// window box, a pedestal or a magic window runs.

#include "Harness.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "core/QoSUIFactory.h"
#include "core/QoSUIScenario.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/ifacekit/QoISUIManager.h"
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
#include "platform/mathcore/KryMathUnits.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoLauncher.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"
#include "scenarios/QoSUIEntryPoints.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <variant>

namespace {

constexpr QoTicks kFrame = 16;
constexpr std::size_t kMaxSteps = 48;
constexpr int kMaxFramesPerStep = 4;
constexpr const char* kHololensAddress = "localhost";
constexpr int kWindowWidth = 160;
constexpr int kWindowHeight = 120;

/// Reads the input one byte at a time; once it is used up, every byte is 0.
class Reader {
public:
    explicit Reader(FuzzInput iInput) : m_input(iInput) {}

    bool AtEnd() const { return m_next >= m_input.size(); }
    std::uint8_t Byte() { return AtEnd() ? 0 : m_input[m_next++]; }
    std::size_t Below(std::size_t iCount) { return Byte() % iCount; }
    /// Millimetres, within a room of some metres.
    double Length() { return (static_cast<double>(Byte()) - 128.0) * 20.0; }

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
    case Kind::CaveFollowingTheCamera:
    case Kind::Cave:
        return Device::Tracking;
    default:
        return Device::Count;
    }
}

/// The channel of the head tracker, for the headsets and for the CAVE's tracking of examples/cave4.xml.
constexpr QoAtomicID kHeadChannel = QoHeadsetIDs::kHead;
/// The channel of the camera's tracker that says where it sees the magic window's marker.
constexpr QoAtomicID kMarkerChannel = 0;

/// Which of the sensor's axes points up in the picture: the window box fills a wide window on its side.
std::uint32_t TabletOrientationOf(Kind iKind) {
    constexpr std::uint32_t kYUp = 1;
    constexpr std::uint32_t kXUp = 3;
    return iKind == Kind::WindowBox ? kXUp : kYUp;
}

KryUnicodeString Example(const char* iName) {
    return KryUnicodeString(PELORN_SOURCE_DIR) + "/examples/" + iName;
}

template <class Factory>
QoISUIScenario_var BuildWith(Factory* iFactory) {
    const QoUnknownPtr<Factory> factory = qoAdopt(iFactory);
    return factory ? QoISUIScenario_var(factory->BuildScenario()) : nullptr;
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
        return BuildWith(QoSUIHmdScenarioFactory_Create(iViewer));
    case Kind::BasicHeadset:
        return BuildWith(QoSUIBasicHmdScenarioFactory_Create(iViewer));
    case Kind::CaveFollowingTheCamera:
        return BuildWith(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, QoISUIScenarioMultipipe::Mode::Cave,
                                                                     Example("cave4.xml")));
    case Kind::Cave:
        return BuildWith(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, QoISUIScenarioMultipipe::Mode::Hmd,
                                                                     Example("cave4.xml")));
    case Kind::Wall:
        return BuildWith(QoSUIWallScenarioFactory_Create(iViewer, Example("wall.xml")));
    case Kind::DesktopWall:
        return BuildWith(QoSUIDesktopWallScenarioFactory_Create(iViewer));
    case Kind::Hololens:
    case Kind::Count:
        break;
    }
    const QoUnknownPtr<QoISUIHololensScenarioFactory> factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    factory->Viewer(iViewer);
    factory->RemoteAddress(kHololensAddress);
    return factory->BuildScenario();
}

/// A viewer of the host, and what it looked like before any set-up ran on it.
struct Window {
    KryViewerOwner viewer;
    KryMathTransformation desktopCamera;

    void Open() {
        // Small: nothing looks at the pixels, and each frame draws every display.
        viewer = KryVuz3DViewer::Create(kWindowWidth, kWindowHeight);
        viewer->GetMain3DViewpoint()->Set({0, -4000, 1700}, {0, 1, 0}, {0, 0, 1});
        desktopCamera = viewer->GetMain3DViewpoint()->GetPose();
    }
};

enum class Operation : std::uint8_t {
    Build,
    Register,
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
    Count
};

/// One host and all that it holds, for one input.
class Host {
public:
    Host() {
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
        for (std::size_t slot = 0; slot < m_scenarios.size(); ++slot)
            Release(slot);
        for (Window& window : m_windows)
            window.viewer.reset();
        m_peer.Reset();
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
        case Operation::Register:
            if (const auto& scenario = m_scenarios[ioInput.Below(kSlots)])
                Manager().RegisterScenario(scenario);
            break;
        case Operation::Activate:
            Activate(ioInput.Below(kSlots), ioInput.Below(kWindows));
            break;
        case Operation::Deactivate:
            if (const auto& scenario = m_scenarios[ioInput.Below(kSlots)])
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
        case Operation::Count:
            break;
        }
    }

    /// What must hold after every step.
    void Check() {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const auto& scenario = m_scenarios[slot];
            if (!scenario || !scenario->IsActive()) {
                m_expectedHeads[slot].reset();
                continue;
            }
            FUZZ_REQUIRE(scenario->GetVuzViewer());
            // The desktop that hosts a collaboration has no room of its own.
            if (m_kinds[slot] != Kind::Master)
                FUZZ_REQUIRE(scenario->GetInteractionContext()->GetMatrix().IsFinite());
            if (const auto& head = m_expectedHeads[slot])
                FUZZ_REQUIRE(HeadOf(scenario) == *head);
        }
        bool anyActive = false;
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
            if (RunsOn(window.viewer.get())) {
                anyActive = true;
                continue;
            }
            FUZZ_REQUIRE(!window.viewer->IsMultipipeMode());
            FUZZ_REQUIRE(!window.viewer->IsFullScreen());
            FUZZ_REQUIRE(window.viewer->GetSupport()->GetOverloadCount() == 0);
        }
        if (!anyActive)
            FUZZ_REQUIRE(!QoScheduler::GetInstance()->IsRunning());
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

    static KryMathTransformation HeadOf(const QoISUIScenario_var& iScenario) {
        const QoISUIUser_var user = iScenario->GetInteractionContext()->GetUser(0);
        const QoISUIHead_var head = user ? user->GetHead() : nullptr;
        return head ? head->GetPhysicalLocalMatrix() : KryMathTransformation();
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

    /// How many set-ups of the kind run on the viewer, or anywhere for null.
    std::size_t Running(Kind iKind, const KryVuzViewer* iViewer) const {
        std::size_t count = 0;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const auto& scenario = m_scenarios[slot];
            if (scenario && m_kinds[slot] == iKind && scenario->IsActive() &&
                (!iViewer || scenario->GetVuzViewer() == iViewer))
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

    bool RunsOn(const KryVuzViewer* iViewer) const {
        for (const auto& scenario : m_scenarios) {
            if (scenario && scenario->IsActive() && scenario->GetVuzViewer() == iViewer)
                return true;
        }
        return false;
    }

    void Build(std::size_t iSlot, Kind iKind, std::size_t iWindow) {
        Release(iSlot);
        KryVuzViewer* const viewer = m_windows[iWindow].viewer.get();
        if (!viewer)
            return;
        if (iKind == Kind::WindowBox || iKind == Kind::WindowPedestal)
            HoldTablet(TabletOrientationOf(iKind));
        m_scenarios[iSlot] = ::Build(iKind, viewer);
        m_kinds[iSlot] = iKind;
        // A set-up built without its device has no tracking to follow.
        const Device headDevice = HeadDeviceOf(iKind);
        m_headDevices[iSlot] = headDevice != Device::Count && Followed(headDevice) ? headDevice : Device::Count;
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
        const auto& scenario = m_scenarios[iSlot];
        KryVuzViewer* const viewer = m_windows[iWindow].viewer.get();
        if (!scenario || !viewer)
            return;
        const KryMathTransformation camera = viewer->GetMain3DViewpoint()->GetPose();
        const bool wasRunning = RunsOn(viewer);
        if (FAILED(scenario->Activate(viewer)) && !wasRunning && !scenario->IsActive() && !RunsOn(viewer))
            FUZZ_REQUIRE(viewer->GetMain3DViewpoint()->GetPose() == camera);
    }

    void Release(std::size_t iSlot) {
        QoISUIScenario_var scenario = std::exchange(m_scenarios[iSlot], {});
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
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (m_scenarios[slot] && m_scenarios[slot]->IsActive() && m_headDevices[slot] == iDevice.kind)
                m_expectedHeads[slot] = iPose;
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
            break;
        default:
            device->LoseTracker(channel);
            break;
        }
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

    void RunFrames(std::size_t iWindow, int iFrames) {
        for (int frame = 0; frame < iFrames; ++frame) {
            if (m_peer)
                m_peer->Step();
            LookForTheMarker();
            if (KryVuzViewer* const viewer = m_windows[iWindow].viewer.get())
                viewer->RunFrame(kFrame);
        }
    }

    void PeerJoinsOrLeaves() {
        if (m_peer) {
            m_peer.Reset();
            return;
        }
        m_peer = QoSessionServer::CreateSite("fuzz-peer", "Peer");
        m_peer->SessionSpecs(qoAvatarTurntableSessionSpecs());
        m_peer->Step();
    }

    /// The host's next reaction to a scenario that starts or ends, inside the event.
    void ReactToTheNextChange(std::size_t iReaction, std::size_t iSlot) {
        switch (iReaction) {
        case 0:
            m_reaction = [this, iSlot] { Release(iSlot); };
            break;
        case 1:
            m_reaction = [this, iSlot] {
                if (const auto& scenario = m_scenarios[iSlot])
                    scenario->Deactivate();
            };
            break;
        default:
            m_reaction = [this] { Unplug(m_devices[0]); };
            break;
        }
    }

    std::array<Window, kWindows> m_windows;
    std::array<QoISUIScenario_var, kSlots> m_scenarios;
    std::array<Kind, kSlots> m_kinds{Kind::Count, Kind::Count, Kind::Count};
    std::array<PluggedDevice, 6> m_devices;
    std::size_t m_plugCount = 0;
    /// For each slot, the device whose head tracker its set-up follows, and where that last put the head while the
    /// set-up ran.
    std::array<Device, kSlots> m_headDevices{Device::Count, Device::Count, Device::Count};
    std::array<QoOpt<KryMathTransformation>, kSlots> m_expectedHeads;
    QoUnknownPtr<QoSessionServer> m_peer;
    QoUnknownPtr<KryBexEventHandler> m_listener;
    std::function<void()> m_reaction;
    QoSimulatedMarkerTracker m_markerTracker;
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
