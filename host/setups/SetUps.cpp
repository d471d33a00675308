/*
 * Builds the scenes that a Stage can run. A table pairs each name with a builder, and the caller
 * hands the chosen entry to a Stage. Stage's constructor calls the builder, which puts models in
 * the viewer, plugs in simulated devices and returns a scenario; registering and activating it is
 * left to the Stage. What must outlive the scenario goes to Stage::Keep, and work for each frame
 * to BeforeEachFrame, which holds a single task, so a second call would replace the first.
 */
#include "setups/SetUps.h"

#include "core/QoSUIFactory.h"
#include "core/QoSUIScenario.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/QoStandardLayouts.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"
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
#include "platform/mathcore/KryMathUnits.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "setups/Model.h"
#include "setups/Peer.h"
#include "setups/Stage.h"

#include <algorithm>
#include <cstdlib>

namespace {

void AddRoverInHall(Stage& ioStage) {
    AddHall(ioStage.Viewer());
    AddRover(ioStage.Viewer());
}

/// The manager makes the kinds that have no factory.
template <class Interface>
KryVar<Interface> AskManagerFor() {
    return QoISUIManager::GetManager()->RegisterScenario(Interface::kIID, /*iFileName=*/"");
}

// Rooms and walls

QoISUIScenario_var Cave(Stage& ioStage) {
    AddRoverInHall(ioStage);
    // The stage has worked out this path before it calls the builder. If the devices cannot be
    // added, the null answer keeps the Stage from registering or activating anything, and
    // HasStarted stays false.
    if (!ioStage.Devices().AddFromFile(ioStage.Configuration()))
        return {};
    // In the other mode the room follows the desktop camera, and the wand does nothing.
    const auto mode = QoISUIScenarioMultipipe::Mode::Hmd;
    const auto factory =
        qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(&ioStage.Viewer(), mode, ioStage.Configuration()));
    return factory ? factory->BuildScenario() : NULL_var;
}

QoISUIScenario_var Wall(Stage& ioStage) {
    AddRoverInHall(ioStage);
    if (!ioStage.Devices().AddFromFile(ioStage.Configuration()))
        return {};
    const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(&ioStage.Viewer(), ioStage.Configuration()));
    return factory ? factory->BuildScenario() : NULL_var;
}

QoISUIScenario_var DesktopWall(Stage& ioStage) {
    AddRoverInHall(ioStage);
    ioStage.Devices().Add("Pad", QoSimulatedDevice::PlugGamepad(), QoStandardLayouts::Gamepad());
    const auto factory = qoAdopt(QoSUIDesktopWallScenarioFactory_Create(&ioStage.Viewer()));
    factory->ActiveStereoscopy(true);
    factory->DefaultNavigation(QoISUIDesktopWallScenarioFactory::DesktopWallNavMode::Fly);
    return factory->BuildScenario();
}

// Headsets

void PlugHeadset(Stage& ioStage) {
    ioStage.Devices().Add("Headset", QoSimulatedDevice::PlugHeadset(), QoStandardLayouts::Headset());
}

QoISUIScenario_var Hmd(Stage& ioStage) {
    AddRoverInHall(ioStage);
    PlugHeadset(ioStage);
    // The stage holds this pointer until its destructor has released the scenario. A local pointer
    // would let go when this function returns, before the first frame.
    ioStage.Keep<QoUnknownPtr<QoMemoryCameraServices>>(QoMemoryCameraServices::Install());
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(&ioStage.Viewer()));
    factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
    factory->CommandsMenu(true);
    factory->CameraNavigation(true, {});
    factory->ProductExplore(true);
    factory->AnimatedComponents(true);
    return factory->BuildScenario();
}

QoISUIScenario_var BasicHmd(Stage& ioStage) {
    AddRoverInHall(ioStage);
    PlugHeadset(ioStage);
    const auto factory = qoAdopt(QoSUIBasicHmdScenarioFactory_Create(&ioStage.Viewer()));
    factory->Avatar(true);
    factory->Walk(true);
    factory->Selection(true);
    return factory->BuildScenario();
}

// Places the eyes 32 mm to either side of the head, the left one first. The offset is multiplied
// on the right, so it follows the head's own axes: with an unrotated head at x = 100 the eyes are
// at x = 68 and x = 132, and a turned head carries both along.
QoHoloRemoteEngine::State HololensEyes(const KryMathTransformation& iRoomFromHead) {
    constexpr QoHMDFieldOfView kFieldOfView{.up = 0.28F, .down = 0.28F, .left = 0.5F, .right = 0.5F};
    constexpr KryMathVector kToRightEye{32, 0, 0};
    QoHoloRemoteEngine::State state;
    state.eyes = {QoHoloEyeData::For(iRoomFromHead * KryMathTransformation::Translation(-kToRightEye), kFieldOfView),
                  QoHoloEyeData::For(iRoomFromHead * KryMathTransformation::Translation(kToRightEye), kFieldOfView)};
    return state;
}

QoISUIScenario_var Hololens(Stage& ioStage) {
    // The simulated headset and the factory must be given the same address, hence one constant for
    // both.
    constexpr const char* kAddress = "localhost";
    // The user starts at the scene's origin, with a quarter-scale rover floating at the height of a table.
    AddRover(ioStage.Viewer(),
             KryMathTransformation::Translation({0, 1500, 1000}) * KryMathTransformation::Scaling(0.25));

    const QoSimulatedDevice& headset =
        ioStage.Devices().Add("Headset", QoSimulatedDevice::PlugHololens(kAddress), QoStandardLayouts::HeadAndHands());
    // The link is connected here, while the closure is made, with a default head pose, so this
    // happens before the factory is given the address. The closure owns the link, which therefore
    // lasts until the stage drops its frame task. A frame without a head pose sends nothing.
    ioStage.BeforeEachFrame([&headset, link = QoHoloRemoteEngine::Connect(HololensEyes({}))] {
        if (const auto head = headset.Read(QoAtomicType::TRACKER, QoHeadsetIDs::kHead).pose)
            link->SetState(HololensEyes(*head));
    });

    const auto factory = qoAdopt(QoSUIHololensScenarioFactory_Create());
    factory->Viewer(&ioStage.Viewer());
    factory->RemoteAddress(kAddress);
    factory->AirGrab(true);
    return factory->BuildScenario();
}

// Desks and tablets

QoISUIScenario_var ZSpace(Stage& ioStage) {
    AddRover(ioStage.Viewer());
    VisDisplayInfo::SetMonitors({{"IFZ", {0, 0, 1920, 1080}}});
    // Ids are counted per kind of component: tracker 0 is the glasses, while button 0 is bMiddle.
    ioStage.Devices().Add("Desk", QoSimulatedDevice::PlugVRPN({"Tracker0"}),
                          QoDeviceDefinition()
                              .AddNamedTracker(0, "glasses")
                              .AddNamedTracker(1, "stylus")
                              .AddNamedButton(0, "bMiddle")
                              .AddNamedButton(1, "bRight")
                              .AddNamedButton(2, "bLeft"));
    return AskManagerFor<QoISUIScenarioZSpace>();
}

/// Which of the sensor's axes points up in the picture.
enum ScreenOrientation : std::uint32_t { kYUp = 1, kXUp = 3 };

// The stage keeps the simulated orientation, so it outlasts this call and the scenario. The device
// definition only gives names to the sensor's orientation and its three gravity values.
void PlugTablet(Stage& ioStage, ScreenOrientation iOrientation) {
    ioStage.Keep<QoSimulatedOrientation>(iOrientation);
    ioStage.Devices().Add("Tablet", QoSimulatedDevice::PlugMotionSensor(),
                          QoDeviceDefinition()
                              .AddNamedTracker(QoMotionDeviceHandle::kOrientation, "orientation")
                              .AddNamedAnalog(QoMotionDeviceHandle::kGravityX, "aGravityX")
                              .AddNamedAnalog(QoMotionDeviceHandle::kGravityY, "aGravityY")
                              .AddNamedAnalog(QoMotionDeviceHandle::kGravityZ, "aGravityZ"));
}

QoISUIScenario_var WindowBox(Stage& ioStage) {
    AddRover(ioStage.Viewer());
    // The box's back wall goes through the middle of the model, which shows least from the side.
    AimCamera(ioStage.Viewer(), {-3150, -4500, 850}, {0, 0, 850});
    // The box is longest along the sensor's Y, so this is how it fills a wide window.
    PlugTablet(ioStage, kXUp);
    const auto box = AskManagerFor<QoISUIScenarioWindowBox>();
    // The mode is set before the box is returned, and so before the Stage activates it.
    box->SetMode(QoISUIScenarioWindowBox::Mode::DeviceOrientation);
    return box;
}

QoISUIScenario_var WindowPedestal(Stage& ioStage) {
    AddRoverInHall(ioStage);
    PlugTablet(ioStage, kYUp);
    return AskManagerFor<QoISUIScenarioWindowPedestal>();
}

QoISUIScenario_var MagicWindow(Stage& ioStage) {
    constexpr QoAtomicID kMarker = 0;
    // The window has the size of the camera's picture.
    ioStage.Viewer().SetTopLevelFrame({0, 0, 640, 480});
    // The rover is a toy that fits on the marker.
    AddRover(ioStage.Viewer(), KryMathTransformation::Scaling(1.0 / 20));

    const QoSimulatedDevice& camera = ioStage.Devices().Add("Camera", QoSimulatedDevice::PlugVRPN({"Camera0"}),
                                                            QoDeviceDefinition().AddNamedTracker(kMarker, "marker"));
    // The stage owns the tracker and drops this task before it, so the captured reference stays
    // valid. Only the position is converted to metres, since a rotation has no unit: 500 mm
    // becomes 0.5. A frame in which the marker is not seen is reported too, not skipped as in the
    // Hololens task.
    ioStage.BeforeEachFrame([&camera, &tracker = ioStage.Keep<QoSimulatedMarkerTracker>()] {
        if (const auto seen = camera.Read(QoAtomicType::TRACKER, kMarker).pose)
            tracker.SeeMarker(KryMathTransformation(seen->GetMatrix(), seen->GetVector() * kMetresPerMillimetre));
        else
            tracker.SeeNothing();
    });

    const auto window = AskManagerFor<QoISUIScenarioMagicWindow>();
    const QoISUIMarker_var marker = window->CreateMarker("DefaultMarker");
    window->AddMarker(marker);
    window->SetVirtualWorldOrigin(marker);
    return window;
}

// Other people

QoISUIScenario_var Master(Stage& ioStage) {
    AddRoverInHall(ioStage);
    PlugHeadset(ioStage);
    // Peer's constructor activates the peer's scenario at once, so the headset is plugged in
    // before it. The stage runs this task ahead of its own viewer's frame, so the peer is updated
    // first.
    ioStage.BeforeEachFrame([&peer = ioStage.Keep<Peer>("Robin", KryMathPoint(-1400, -1500, 0))] { peer.RunFrame(); });
    return AskManagerFor<QoISUIScenarioMaster>();
}

QoISUIScenario_var MotionCapture(Stage& ioStage) {
    // In the order of the suit's sensors.
    constexpr const char* kJoints[] = {"Pelvis",     "UpperLeg_L", "LowerLeg_L", "Foot_L",     "Toe_L",  "UpperLeg_R",
                                       "LowerLeg_R", "Foot_R",     "Toe_R",      "Spine1",     "Spine2", "Spine3",
                                       "Spine4",     "Shoulder_L", "UpperArm_L", "LowerArm_L", "Hand_L", "Shoulder_R",
                                       "UpperArm_R", "LowerArm_R", "Hand_R",     "Neck",       "Head"};
    AddHall(ioStage.Viewer());
    QoDeviceDefinition suit;
    // The position in the list is the sensor's id: 0 is Pelvis, 9 is Spine1 and 22, the last of
    // 23, is Head. A name put in the middle would shift each later joint to the next sensor.
    for (QoAtomicID sensor = 0; sensor < std::size(kJoints); ++sensor)
        suit.AddNamedTracker(sensor, kJoints[sensor]);
    ioStage.Devices().Add("Suit", QoSimulatedDevice::PlugVRPN({"User0"}), suit);

    // Without this the scenario moves the skeleton but does not draw it.
    setenv("QO_MOCAP_DEBUG", "1", /*replace=*/0);
    // With replace = 0 a value already in the environment wins over the one above. The scenario is
    // made by the core factory and not through the manager, which is given it when the Stage
    // registers it.
    QoUnknownPtr<QoSUIScenario> scenario;
    QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, scenario.Out());
    return scenario;
}

// Only cave and wall name a configuration file; for the others the field stays empty, and the
// Stage then ignores even a path that its caller gives. The table lives as long as the program, so
// spans and pointers into it stay valid.
constexpr SetUp kSetUps[] = {
    {"cave", Cave, "cave4.xml"},
    {"wall", Wall, "wall.xml"},
    {"desktop-wall", DesktopWall},
    {"hmd", Hmd},
    {"basic-hmd", BasicHmd},
    {"hololens", Hololens},
    {"zspace", ZSpace},
    {"window-box", WindowBox},
    {"window-pedestal", WindowPedestal},
    {"magic-window", MagicWindow},
    {"master", Master},
    {"mocap", MotionCapture},
};

} // namespace

std::span<const SetUp> SetUps() {
    return kSetUps;
}

// Compares whole names, with case, through the projection to SetUp::name: "hmd" gives the fourth
// entry, while "HMD" reaches the end of the table and gives null. Were a name listed twice, the
// first entry would be found.
const SetUp* FindSetUp(std::string_view iName) {
    const SetUp* const found = std::ranges::find(kSetUps, iName, &SetUp::name);
    return found != std::end(kSetUps) ? found : nullptr;
}
