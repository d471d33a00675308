/*
 * Unplugs devices before or during a run, or starts without them, and checks that what they drive
 * holds still and then moves again, and that the user is told once of each change. Simulated
 * devices feed poses, frames carry them to the scenario, and the errors it records are copied by
 * RecordedErrors and compared as a whole list, so a repeated or additional message fails a test.
 * Three of the tests share the table kDevicesOfSetUps. The device manager and the error manager
 * outlive a row of that table, so each row must unregister its scenario, unplug everything and
 * reset the errors before the next begins.
 */
#include "core/QoSUIFactory.h"
#include "core/QoSUIScenario.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/entities/QoISUIUser.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowBox.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioZSpace.h"
#include "platform/objkit/KryModeler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/SetUpFiles.h"

#include <functional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An error of the library's log, as a host reads it.
struct HostError {
    std::string key;
    // Tells a loss or a wait, recorded as a warning, from a return or an arrival, recorded as
    // information. Reason does not carry it.
    KryErrorType type;
    std::string diagnostic;
};

// Holds everything since the last reset, not just the news of the latest frame, so expected lists
// grow through a test: first the loss, then the loss and the return.
std::vector<HostError> RecordedErrors() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    std::vector<HostError> recorded;
    for (const KryError* error : errors)
        recorded.push_back(
            {error->GetMsgId().ConvertToChar(), error->GetInformationOnErrorType(), error->GetNLSDiagnostic().Utf8()});
    return recorded;
}

/// What the user reads of a device that went away and of one that came back.
auto Lost(const char* iAlias) {
    // The quotes are part of the text looked for, so that the alias must stand there whole:
    // "Tracker" would not match a message about "Tracker0".
    return testing::AllOf(testing::Field(&HostError::key, "DeviceLostERR_0001"),
                          testing::Field(&HostError::type, KryErrorType::Warning),
                          testing::Field(&HostError::diagnostic, HasSubstr('"' + std::string(iAlias) + '"')),
                          testing::Field(&HostError::diagnostic, HasSubstr("Plug it in again")));
}
auto Back(const char* iAlias) {
    return testing::AllOf(testing::Field(&HostError::key, "DeviceBackERR_0001"),
                          testing::Field(&HostError::type, KryErrorType::Information),
                          testing::Field(&HostError::diagnostic, HasSubstr('"' + std::string(iAlias) + '"')));
}

using HeadsetPluggedInAgain = MultipipeHost;

TEST_F(HeadsetPluggedInAgain, DrivesTheEyesAndTheControllersAgainAndTheUserIsToldBothTimes) {
    auto headset = PlugHeadset();
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
    ASSERT_TRUE(Start(factory->BuildScenario()));
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -100));
    Run();
    // The viewpoint starts at y = -4000 and looks along y. The head is 100 forward of the room's
    // origin, which gives -4000 + 100 = -3900, and the left eye stands 32 to the side. The height
    // of 1700 above the floor becomes z.
    ASSERT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3900, 1700}, kMillimetre));
    // Counts what the display shows with both controllers there. Without them one item is left,
    // which is why the count must exceed 1 for the later comparisons to mean anything.
    const std::size_t shownWithControllers = ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size();
    ASSERT_GT(shownWithControllers, 1U);

    headset->Unplug();
    // Several frames without the headset: the eyes must keep their last place in each, and the
    // loss must still be recorded once, not once a frame.
    Run(3);
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3900, 1700}, kMillimetre));
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), 1U);
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Vive")));

    // A new simulated device, not the old one revived. PlugHeadset poses the head and both
    // controllers, so the controllers have a pose to come back with.
    headset = PlugHeadset();
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -300));
    Run();
    EXPECT_TRUE(scenario->IsActive());
    // The head is now 300 forward: -4000 + 300 = -3700. One frame is enough for the new device to
    // drive the eyes.
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3700, 1700}, kMillimetre));
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Right), {32, -3700, 1700}, kMillimetre));
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), shownWithControllers);
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Vive"), Back("Vive")));

    // Once the scenario has ended, the headset's comings and goings are nobody's business.
    Stop();
    headset->Unplug();
    EXPECT_EQ(RecordedErrors().size(), 2U);
}

TEST_F(HeadsetPluggedInAgain, TakesUpAHeadsetThatStoodThereAlreadyWithTheUsersHeadAsWellAsTheEyes) {
    auto headset = PlugHeadset();
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // Plugged in without the fixture's helper, so it gets a head pose alone and no controller
    // poses. Its height of 1600 tells its pose from the first headset's 1700.
    const auto spare = QoSimulatedDevice::PlugHeadset();
    spare->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1600, -300));

    headset->Unplug();
    Run();
    // The change-over happens within a single frame: height 1600 and -4000 + 300 = -3700 both come
    // from the spare.
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3700, 1600}, kMillimetre));
    const QoISUIHead_var head = scenario->GetInteractionContext()->GetUser(0)->GetHead();
    // The user's head is compared in the room's own axes, where y is the height, so it equals the
    // tracker pose with no conversion. A switch that reached only the eyes would fail here.
    EXPECT_TRUE(IsNear(head->GetPhysicalLocalMatrix(), PoseAt(0, 1600, -300)));
    // The return is told although nothing was plugged in after the loss, since the spare takes
    // over the alias.
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Vive"), Back("Vive")));
}

// The channels of examples/cave4.xml.
constexpr QoAtomicID kHeadTracker = 0;
constexpr int kScreenCount = 4;

class CaveTrackerPluggedInAgain : public MultipipeHost {
protected:
    // The head has a pose before any scenario is built, so the first frames already place the
    // eyes. IsNotTakenUpFromAnotherAddress relies on this very pose as the last one known.
    CaveTrackerPluggedInAgain() { cave.tracking->SetTracker(kHeadTracker, PoseAt(0, 1700, 0)); }

    // The middle of both eyes is where the head is, whatever the eye distance, so expectations can
    // be written as tracker positions.
    KryMathPoint BetweenTheEyes(int iDisplay) const {
        return KryMidpoint(Eye(iDisplay, QoVPRole::Left), Eye(iDisplay, QoVPRole::Right));
    }

    // Not const, because a test puts a newly plugged device in the place of the tracking.
    CaveHardware cave;
};

TEST_F(CaveTrackerPluggedInAgain, MovesEveryScreensViewWithTheHeadAgain) {
    ASSERT_TRUE(Start(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
                                  viewer.Get(), QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("cave4.xml")))
                          ->BuildScenario()));
    // Taken once, while the tracking works. Were the room to move during the loss, the views would
    // no longer match this copy and the test would fail.
    const KryMathTransformation room = Room();
    // Moves away from the pose of the constructor, so that holding the last pose can be told from
    // falling back to the first.
    cave.tracking->SetTracker(kHeadTracker, PoseAt(100, 1700, 0));
    Run();
    ASSERT_TRUE(IsNear(BetweenTheEyes(0), room * KryMathPoint(100, 1700, 0), kMillimetre));

    cave.tracking->Unplug();
    Run(2);
    for (int display = 0; display < kScreenCount; ++display)
        EXPECT_TRUE(IsNear(BetweenTheEyes(display), room * KryMathPoint(100, 1700, 0), kMillimetre)) << display;
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Tracking")));

    // The same service name and no other host given, so it answers at the address that the set-up
    // looks at.
    cave.tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    // Differs from the held pose in all three coordinates, so a view that takes over just some of
    // them is caught.
    cave.tracking->SetTracker(kHeadTracker, PoseAt(-300, 1500, 200));
    Run();
    for (int display = 0; display < kScreenCount; ++display)
        EXPECT_TRUE(IsNear(BetweenTheEyes(display), room * KryMathPoint(-300, 1500, 200), kMillimetre)) << display;
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Tracking"), Back("Tracking")));
}

TEST_F(CaveTrackerPluggedInAgain, IsNotTakenUpFromAnotherAddress) {
    ASSERT_TRUE(Start(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
                                  viewer.Get(), QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("cave4.xml")))
                          ->BuildScenario()));
    const KryMathTransformation room = Room();
    cave.tracking->Unplug();
    // Same service name, but on another host. The name alone must not be enough to take a device
    // up.
    const auto elsewhere = QoSimulatedDevice::PlugVRPN({"Tracker0", "elsewhere"});
    elsewhere->SetTracker(kHeadTracker, PoseAt(-300, 1500, 200));
    Run();
    // One frame later the view still stands at the pose that the constructor gave, not at that of
    // the other device.
    EXPECT_TRUE(IsNear(BetweenTheEyes(0), room * KryMathPoint(0, 1700, 0), kMillimetre));
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Tracking")));
}

/// A set-up, and the device of it that the user unplugs and plugs in again.
struct DeviceOfASetUp {
    const char* setUp;
    const char* alias; ///< as the set-up file or the set-up itself names the device
    // Called again for each plugging, so it must give a device at the same address each time; one
    // at another address is not taken up.
    std::function<QoUnknownPtr<QoSimulatedDevice>()> plug;
    /// With the device plugged in: plugs in the others, and builds the set-up.
    std::function<QoISUIScenario_var(TestViewer&, std::vector<QoUnknownPtr<QoSimulatedDevice>>&)> build;
};

// Poses the trackers from 0 to iTrackers - 1 at head height, so each has a pose before the first
// frame.
QoUnknownPtr<QoSimulatedDevice> TrackedVRPN(const char* iService, QoAtomicID iTrackers) {
    auto device = QoSimulatedDevice::PlugVRPN({iService});
    for (QoAtomicID tracker = 0; tracker < iTrackers; ++tracker)
        device->SetTracker(tracker, PoseAt(0, 1700, 0));
    return device;
}

// The manager makes and registers the scenario in one call, which is why these rows go without
// Registered.
QoISUIScenario_var ByManager(const GUID& iKind) {
    return QoISUIManager::GetManager()->RegisterScenario(iKind, "");
}

// Passes a null on without registering it, so that the test itself reports a set-up that could not
// be built.
QoISUIScenario_var Registered(const QoISUIScenario_var& iScenario) {
    if (iScenario)
        QoISUIManager::GetManager()->RegisterScenario(iScenario);
    return iScenario;
}

// The order of the rows matters: other tests pick the CAVE by index 0 and the set-ups that open
// their own device by indices 2 to 5. A row inserted earlier would shift them silently.
const DeviceOfASetUp kDevicesOfSetUps[] = {
    {"CAVE", "Wand", [] { return QoSimulatedDevice::PlugVRPN({"Wand0"}); },
     [](TestViewer& ioViewer, auto& oOthers) -> QoISUIScenario_var {
         VisDisplayInfo::SetMonitors({{"Projectors", {0, 0, 6000, 1500}}});
         // Trackers 0 and 1, for the head and the wand. The caller keeps the device in its list,
         // so it outlives this function.
         oOthers.push_back(TrackedVRPN("Tracker0", 2));
         return Registered(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
                                       ioViewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, ExampleFile("cave4.xml")))
                               ->BuildScenario());
     }},
    {"wall", "Pad", [] { return QoSimulatedDevice::PlugGamepad(); },
     [](TestViewer& ioViewer, auto& oOthers) -> QoISUIScenario_var {
         oOthers.push_back(TrackedVRPN("Tracker0", 1));
         return Registered(
             qoAdopt(QoSUIWallScenarioFactory_Create(ioViewer.Get(), ExampleFile("wall.xml")))->BuildScenario());
     }},
    {"zSpace", "Tracker0", [] { return TrackedVRPN("Tracker0", 2); },
     [](TestViewer&, auto&) {
         VisDisplayInfo::SetMonitors({{"IFZ", {0, 0, 1920, 1080}}});
         return ByManager(QoISUIScenarioZSpace::kIID);
     }},
    {"motion capture", "User0", [] { return TrackedVRPN("User0", 23); },
     [](TestViewer&, auto&) {
         // Made by the factory from its kind alone and then registered by hand, unlike the rows
         // that go through ByManager.
         QoUnknownPtr<QoSUIScenario> scenario;
         QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, scenario.Out());
         return Registered(scenario);
     }},
    {"window box", "MOTIONDEVICE", [] { return QoSimulatedDevice::PlugMotionSensor(); },
     [](TestViewer&, auto&) { return ByManager(QoISUIScenarioWindowBox::kIID); }},
    {"window pedestal", "MOTIONDEVICE", [] { return QoSimulatedDevice::PlugMotionSensor(); },
     [](TestViewer&, auto&) { return ByManager(QoISUIScenarioWindowPedestal::kIID); }},
};

/// Runs the frames in which a device's news reaches the application.
void RunFrames(TestViewer& ioViewer) {
    // More than the single frame that a return needs, so that a message repeated at each frame
    // would show up as an additional error.
    for (int frame = 0; frame < 3; ++frame)
        ioViewer->RunFrame(16);
}

/// Plugs the set-up's device in again, checks that it is told back after it was told lost, and ends the set-up as a
/// host does, forgetting what it told.
void PlugBackAndEnd(const DeviceOfASetUp& iSetUp, TestViewer& ioViewer, QoUnknownPtr<QoSimulatedDevice>& ioDevice,
                    const QoISUIScenario_var& iScenario) {
    // Replaces the caller's device as well. The loss must already be recorded and not reset, since
    // the list below is expected to start with it.
    ioDevice = iSetUp.plug();
    RunFrames(ioViewer);
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost(iSetUp.alias), Back(iSetUp.alias)));

    EXPECT_EQ(iScenario->Deactivate(), S_OK);
    QoISUIScenario_var registered = iScenario;
    QoISUIManager::GetManager()->UnregisterScenario(registered);
    // Clears this set-up's other devices too. The CAVE, the wall and the zSpace all use the
    // service "Tracker0", so a device left over here would answer for the next row.
    QoDeviceManager::GetInstance()->UnplugAll();
    ErrorManager().Reset();
}

TEST(DevicePluggedInAgain, IsToldOfByItsAliasOnceWhenItGoesAndOnceWhenItIsBackInEverySetUp) {
    for (const DeviceOfASetUp& each : kDevicesOfSetUps) {
        SCOPED_TRACE(each.setUp);
        TestViewer viewer;
        QoUnknownPtr<QoSimulatedDevice> device = each.plug();
        std::vector<QoUnknownPtr<QoSimulatedDevice>> others;
        const QoISUIScenario_var scenario = each.build(viewer, others);
        ASSERT_TRUE(scenario);
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        // Lets the set-up run a frame with its device before the device goes.
        viewer->RunFrame(16);

        device->Unplug();
        RunFrames(viewer);
        EXPECT_THAT(RecordedErrors(), ElementsAre(Lost(each.alias)));
        PlugBackAndEnd(each, viewer, device, scenario);
    }
}

TEST(DeviceUnpluggedBeforeActivation, IsToldAsTheSetUpStartsAndThenWhenItIsBack) {
    // The set-ups that open their devices as they are built, not as they start.
    const DeviceOfASetUp setUps[] = {
        kDevicesOfSetUps[0],
        {"headset", "Vive", [] { return QoSimulatedDevice::PlugHeadset(); },
         [](TestViewer& ioViewer, auto&) -> QoISUIScenario_var {
             return Registered(qoAdopt(QoSUIHmdScenarioFactory_Create(ioViewer.Get()))->BuildScenario());
         }},
    };
    for (const DeviceOfASetUp& each : setUps) {
        SCOPED_TRACE(each.setUp);
        TestViewer viewer;
        QoUnknownPtr<QoSimulatedDevice> device = each.plug();
        std::vector<QoUnknownPtr<QoSimulatedDevice>> others;
        const QoISUIScenario_var scenario = each.build(viewer, others);
        ASSERT_TRUE(scenario);

        device->Unplug();
        // Activation still succeeds: a device that answered while the set-up was built and has
        // gone since is a loss to wait out, not a reason to refuse.
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        // Checked before any frame has run, so the loss must be recorded by the activation itself.
        // The frames that follow must not add a second one.
        EXPECT_THAT(RecordedErrors(), ElementsAre(Lost(each.alias)));
        RunFrames(viewer);
        EXPECT_THAT(RecordedErrors(), ElementsAre(Lost(each.alias)));
        PlugBackAndEnd(each, viewer, device, scenario);
    }
}

/// What the user reads of a device that a running set-up waits for, and of it once it answers.
auto Awaited(const char* iWhere) {
    // The text is matched without added quotes, since it describes an address or a kind of device
    // and not an alias.
    return testing::AllOf(testing::Field(&HostError::key, "DeviceAwaitedERR_0001"),
                          testing::Field(&HostError::type, KryErrorType::Warning),
                          testing::Field(&HostError::diagnostic, HasSubstr(iWhere)),
                          testing::Field(&HostError::diagnostic, HasSubstr("takes it up by itself")));
}
auto Came(const char* iWhere) {
    return testing::AllOf(testing::Field(&HostError::key, "DeviceCameERR_0001"),
                          testing::Field(&HostError::type, KryErrorType::Information),
                          testing::Field(&HostError::diagnostic, HasSubstr(iWhere)));
}

/// A set-up that opens its own device as it starts, and what that device drives, as the application reads it.
struct DeviceComingLate {
    // A reference, so it must name something that outlives the test's table, as the rows of
    // kDevicesOfSetUps do.
    const DeviceOfASetUp& setUp;
    const char* where; ///< what the user is told of where the device is looked for
    /// Poses the device, differently for each step.
    std::function<void(QoSimulatedDevice&, int)> pose;
    // Read three times: before the device comes, after its first pose and after its second.
    std::function<KryMathPoint(TestViewer&, const QoISUIScenario_var&)> driven;
};

// Gives step 1 the position (10, 1700, 50) and step 2 (20, 1700, 100). Both differ from the (0,
// 1700, 0) that TrackedVRPN starts with, so each step has to move what is driven.
void TrackAll(QoSimulatedDevice& ioDevice, QoAtomicID iTrackers, int iStep) {
    for (QoAtomicID tracker = 0; tracker < iTrackers; ++tracker)
        ioDevice.SetTracker(tracker, PoseAt(10.0 * iStep, 1700, 50.0 * iStep));
}

// Turns by 0.1 at step 1 and 0.2 at step 2, with no shift, as the window set-ups are driven by the
// motion sensor's turning.
void Turn(QoSimulatedDevice& ioSensor, int iStep) {
    ioSensor.SetMotion(KryMathTransformation::Rotation(0.1 * iStep, kAxisX), {});
}

KryMathPoint DesktopEye(TestViewer& ioViewer, const QoISUIScenario_var&) {
    return ioViewer.Viewpoint().GetEyePosition();
}

TEST(DeviceMissingAtTheStart, IsToldOnceAndTakenUpWithItsPoseWhenItComesInEverySetUpThatOpensItsOwn) {
    const DeviceComingLate setUps[] = {
        {kDevicesOfSetUps[2], R"(service "Tracker0" on localhost, port 3883)",
         [](QoSimulatedDevice& ioDesk, int iStep) { TrackAll(ioDesk, 2, iStep); },
         [](TestViewer& ioViewer, const QoISUIScenario_var&) {
             return ioViewer.renderer.View(0, QoVPRole::Left).eyePosition;
         }},
        {kDevicesOfSetUps[3], R"(service "User0" on localhost, port 3883)",
         [](QoSimulatedDevice& ioSuit, int iStep) { TrackAll(ioSuit, 23, iStep); },
         [](TestViewer&, const QoISUIScenario_var& iScenario) {
             return iScenario->GetInteractionContext()->GetUser(0)->GetPelvis()->GetPhysicalLocalMatrix().GetOrigin();
         }},
        {kDevicesOfSetUps[4], "motion sensor", Turn, DesktopEye},
        {kDevicesOfSetUps[5], "motion sensor", Turn, DesktopEye},
    };
    for (const DeviceComingLate& each : setUps) {
        SCOPED_TRACE(each.setUp.setUp);
        TestViewer viewer;
        std::vector<QoUnknownPtr<QoSimulatedDevice>> others;
        // Built with no device plugged in at all; the rows used here add nothing to the others.
        const QoISUIScenario_var scenario = each.setUp.build(viewer, others);
        ASSERT_TRUE(scenario);
        // Set-ups that open their own device start without it and wait, where those that open it
        // while being built are refused.
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
        // Told once, and never again while the set-up runs without it.
        for (int frame = 0; frame < 30; ++frame)
            viewer->RunFrame(16);
        EXPECT_THAT(RecordedErrors(), ElementsAre(Awaited(each.where)));

        const KryMathPoint before = each.driven(viewer, scenario);
        QoUnknownPtr<QoSimulatedDevice> device = each.setUp.plug();
        // Posed before the next frame, so that the very first frame with the device has to carry
        // its pose.
        each.pose(*device, 1);
        viewer->RunFrame(16);
        const KryMathPoint takenUp = each.driven(viewer, scenario);
        EXPECT_FALSE(IsNear(takenUp, before));
        each.pose(*device, 2);
        viewer->RunFrame(16);
        // A second pose shows that the device is followed, not merely read once on arrival.
        EXPECT_FALSE(IsNear(each.driven(viewer, scenario), takenUp));
        EXPECT_THAT(RecordedErrors(), ElementsAre(Awaited(each.where), Came(each.where)));

        // From now on, it is watched as any other.
        device->Unplug();
        RunFrames(viewer);
        // The wait and the arrival tell where the device was looked for, the later loss tells its
        // alias.
        EXPECT_THAT(RecordedErrors(), ElementsAre(Awaited(each.where), Came(each.where), Lost(each.setUp.alias)));
        EXPECT_EQ(scenario->Deactivate(), S_OK);
        QoISUIScenario_var registered = scenario;
        QoISUIManager::GetManager()->UnregisterScenario(registered);
        QoDeviceManager::GetInstance()->UnplugAll();
        ErrorManager().Reset();
    }
}

} // namespace
