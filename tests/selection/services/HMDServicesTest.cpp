/*
 * Checks the headset services: finding headsets, locating controls on the controllers, passing
 * tracker poses to listeners and giving controllers their meshes. The fixture links a simulated
 * headset, a test room and a scenario, but leaves the scenario unregistered, so that each test
 * decides when the services can find it and when it becomes active. Locate and LocateOnController
 * return everything that a query fills in, on top of starting values that give away an untouched
 * result. Meshes are asked for through the services and read back from the room's user.
 */
#include "selection/services/QoEHMDServices.h"

#include "core/QoSUIDeviceMappings.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"

#include <gtest/gtest.h>

namespace {

using Part = QoDeviceComponentType;
using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

constexpr auto kButton = QoAtomicType::BUTTON;
constexpr auto kAnalog = QoAtomicType::ANALOG;
constexpr auto kSystem = QoDeviceSystemType::Oculus;

/// What a query for a component fills in, with values that tell when it does not.
struct Answer {
    KryMathTransformation world;
    KryMathTransformation local = PoseAt(-1, -1, -1);
    QoISUIPositionedElement_var element;
    float extent1 = -1;
    float extent2 = -1;
};

struct PoseListener {
    std::vector<KryMathPoint> positions;
    // The handler captures the listener's address, so a PoseListener must stay where it was built
    // and outlive the poses sent to it.
    QoUnknownPtr<KryBexEventHandler> handler = qoFunctionHandler<QoSUIEntityEvtArgs>(
        [this](const QoSUIEntityEvtArgs& iArgs) { positions.push_back(iArgs.GetMatrix().GetOrigin()); });
};

class HMDServices : public testing::Test {
protected:
    // The scenario gets the room, the headset and an empty set of mappings; without Register the
    // services do not know of it.
    HMDServices() {
        scenario->_pSUIInteractionContext = room.ic;
        scenario->m_devices = {headset.handle};
        scenario->m_deviceMappings = qoMake<QoSUIDeviceMappings>();
    }

    // Mappings pile up on the scenario, and a later one for the same tracker takes the place of an
    // earlier one.
    void Track(const char* iTracker, const char* iTarget) const {
        scenario->m_deviceMappings->AddTrackerMapping({iTracker, iTarget, kTrackMappingType});
    }

    // Asks for the pose in the scene. The element stays null when the answer does not come from an
    // element of the room.
    Answer Locate(QoAtomicType::Type iType, QoAtomicID iId) const {
        Answer answer;
        answer.world = services->GetComponentPosition(headset.handle.Get(), iType, iId, answer.local, answer.element,
                                                      answer.extent1, answer.extent2);
        return answer;
    }

    // Asks for the pose on the controller itself; world and element are not part of this query and
    // keep their starting values.
    Answer LocateOnController(QoAtomicType::Type iType, QoAtomicID iId) const {
        Answer answer;
        services->GetPhysicalLocalComponentPosition(headset.handle.Get(), iType, iId, answer.local, answer.extent1,
                                                    answer.extent2);
        return answer;
    }

    // Dereferences the controller, so it has to exist already; before the first activation there
    // may be none.
    std::string MeshOf(unsigned int iSide) const {
        return room.user->Controller(iSide)->GetComponentMesh(static_cast<int>(kSystem)).Utf8();
    }

    QoIHMDServices_var services = KryInstantiateComponent<QoIHMDServices>("QoEHMDServices");
    TestDevice headset = ReadyHeadset();
    TestRoom room;
    QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
};

TEST(HeadsetEnumeration, AppendsTheZSightsBeforeTheOpenVRHeadsets) {
    const auto plug = [](const char* iName, const KryUnicodeString& iFamily) {
        QoHeadsetSpec spec = QoHeadsetSpec::Opaque();
        spec.system->modelName = iName;
        return QoSimulatedDevice::PlugHeadset(spec, iFamily);
    };
    const QoIHMDServices& services = *QoIHMDServices::GetInstance();
    KryListValKryUnicodeString names;
    EXPECT_FALSE(services.AreHMDsPresent(names));
    names.Append("Earlier");
    // True because the list is not empty, although no headset is plugged in: the result covers the
    // names that were there before.
    EXPECT_TRUE(services.AreHMDsPresent(names));

    const auto first = plug("Room-scale", QoDeviceFamily::OPENVRDEVICE);
    const auto second = plug("Seated", QoDeviceFamily::SENSICSZSIGHT);
    EXPECT_TRUE(services.AreHMDsPresent(names));
    // The second headset plugged in comes first, as the order goes by family and not by time.
    // Names are appended, so the earlier entry stays in front.
    EXPECT_EQ(names, (KryListValKryUnicodeString{"Earlier", "Seated", "Room-scale"}));
}

TEST_F(HMDServices, KnowWhereEachControlLiesOnBothControllers) {
    // The surface normal of controls on the top, tilted 6 degrees from Y towards Z: cos 6 = 0.9945
    // and sin 6 = 0.1045.
    const KryMathVector top(0, 0.9945, 0.1045);
    // The same form at 50 degrees: cos 50 = 0.6428 and sin 50 = 0.7660.
    const KryMathVector underneath(0, 0.6428, 0.7660);
    // One row serves both hands, as a control has the same local place and facing on either. The
    // left ids follow the right ones by 8 for buttons and by 10 for analogs. The last two rows
    // stand for ids and types without a place: they repeat the starting values of Answer and so
    // show that nothing was written.
    const struct {
        QoAtomicType::Type type;
        QoAtomicID right;
        QoAtomicID left;
        KryMathPoint place;
        KryMathVector facing;
        float extent1;
        float extent2;
    } controls[] = {
        {kButton, 0, 8, {0, 4, 88}, top, 5, 5},
        {kButton, 1, 9, {0, 8, 20}, {0, 0.9986, 0.0523}, 5, 5},
        {kButton, 2, 10, {-20, -16, 88}, {-0.9400, -0.3407, 0.0194}, 15, 5},
        {kButton, 3, 11, {0, 6, 49}, top, 10, 10},
        {kButton, 4, 12, {0, -30, 44}, underneath, 10, 10},
        {kAnalog, 0, 10, {0, 6, 49}, top, 35, 10},
        {kAnalog, 1, 11, {0, 6, 49}, top, 10, 35},
        {kAnalog, 2, 12, {0, -30, 44}, underneath, 10, 10},
        {kButton, 5, 13, {-1, -1, -1}, kAxisZ, -1, -1},
        {QoAtomicType::TRACKER, 1, 2, {-1, -1, -1}, kAxisZ, -1, -1},
    };
    for (const auto& control : controls) {
        for (const QoAtomicID id : {control.right, control.left}) {
            SCOPED_TRACE(testing::Message() << "type " << control.type << ", id " << id);
            const Answer answer = LocateOnController(control.type, id);
            EXPECT_TRUE(IsNear(answer.local.GetOrigin(), control.place));
            // The wider tolerance allows for normals given to four decimals.
            EXPECT_TRUE(IsNear(answer.local * kAxisZ, control.facing, 2e-4));
            EXPECT_EQ(std::pair(answer.extent1, answer.extent2), std::pair(control.extent1, control.extent2));
        }
    }
}

TEST_F(HMDServices, PlaceAControlOnTheElementThatItsTrackerIsLastMappedTo) {
    Track("Vive.controllerTracker_2", "Head");
    // The tracker was mapped to the head just before; the later mapping has to win.
    Track("Vive.controllerTracker_2", "LeftHand");
    Track("Vive.controllerTracker_1", "RightHand");
    scenario->Register();
    room.ic->SetMatrix(PoseAt(1000, 0, 0));

    const Answer left = Locate(kButton, kLeft.menuButton);
    EXPECT_TRUE(room.leftHand->IsEqual(left.element.Get()));
    // The room has been moved by 1000 in x, so a left hand at x = -200 in the room is at 800 in
    // the scene. The control's local pose is applied on top.
    EXPECT_TRUE(IsNear(left.world, PoseAt(800, 1200, -300) * left.local));
    // The right hand is at (1200, 1200, -300), and the pad lies at (0, 6, 49) on the controller:
    // 1200 + 6 = 1206 and -300 + 49 = -251.
    EXPECT_TRUE(IsNear(Locate(kAnalog, kRight.padX).world.GetOrigin(), KryMathPoint(1200, 1206, -251)));
}

TEST_F(HMDServices, PreferTheAnswerOfAnActiveScenario) {
    Track("Vive.controllerTracker_2", "LeftHand");
    scenario->Register();
    // Fills in both poses for any id but claims to know the menu button alone, so its return value
    // has to decide whether the poses count.
    scenario->componentPosition = [](unsigned int, unsigned int iId, KryMathTransformation& oLocal,
                                     KryMathTransformation& oWorld, float&, float&) {
        oLocal = PoseAt(1, 0, 0);
        oWorld = PoseAt(2, 0, 0);
        return iId == kLeft.menuButton;
    };
    // Registered but not active, the scenario is not asked, and the answer comes from the element
    // that the tracker is mapped to.
    EXPECT_TRUE(Locate(kButton, kLeft.menuButton).element);

    scenario->Activate(nullptr);
    const Answer drawn = Locate(kButton, kLeft.menuButton);
    EXPECT_TRUE(IsNear(drawn.local, PoseAt(1, 0, 0)));
    EXPECT_TRUE(IsNear(drawn.world, PoseAt(2, 0, 0)));
    // The scenario's callback supplies poses but no element, so none is reported.
    EXPECT_FALSE(drawn.element);
    EXPECT_TRUE(IsNear(LocateOnController(kButton, kLeft.menuButton).local, PoseAt(1, 0, 0)));
    // The callback returns false for the grip, so the services fall back to the tracker's element.
    EXPECT_TRUE(Locate(kButton, kLeft.gripButton).element);
}

TEST_F(HMDServices, AskTheSetUpThatReadsTheDeviceAndTheFirstOneForADeviceThatNoneReads) {
    // Each answer carries its own x, so the pose tells which scenario was asked.
    const auto answering = [](double iX) {
        return [iX](unsigned int, unsigned int, KryMathTransformation& oLocal, KryMathTransformation& oWorld, float&,
                    float&) {
            oLocal = PoseAt(iX, 0, 0);
            oWorld = PoseAt(iX, 0, 0);
            return true;
        };
    };
    const TestDevice wand = ReadyVRPNTracker();
    const auto first = qoMake<TestMultipipeScenario>();
    first->m_devices = {wand.handle};
    first->componentPosition = answering(1);
    first->Register();
    first->Activate(nullptr);
    scenario->componentPosition = answering(2);
    scenario->Register();
    scenario->Activate(nullptr);

    // The scenario that reads the headset answers with x = 2, although the one for the wand was
    // registered before it.
    EXPECT_TRUE(IsNear(Locate(kButton, kLeft.menuButton).world, PoseAt(2, 0, 0)));
    EXPECT_TRUE(IsNear(LocateOnController(kButton, kLeft.menuButton).local, PoseAt(2, 0, 0)));
    const TestDevice stray = ReadyGamepad();
    Answer answer;
    answer.world = services->GetComponentPosition(stray.handle.Get(), kButton, kLeft.menuButton, answer.local,
                                                  answer.element, answer.extent1, answer.extent2);
    // No scenario reads the gamepad, so the one registered first answers, with x = 1.
    EXPECT_TRUE(IsNear(answer.world, PoseAt(1, 0, 0)));
}

TEST_F(HMDServices, ReportAControllerThatCannotBeFoundAndStillGiveTheLocalPose) {
    const auto expectNoController = [&](const char* iCheck) {
        // Lives inside the lambda, so each call has to raise its own check and no other.
        const ExpectedChecks checks{iCheck};
        const Answer answer = Locate(kButton, kLeft.menuButton);
        EXPECT_TRUE(IsNear(answer.world, KryMathTransformation()));
        // The place on the controller is known without any scenario, so it is given even when the
        // world pose falls back to identity.
        EXPECT_TRUE(IsNear(answer.local.GetOrigin(), KryMathPoint(0, 8, 20)));
        EXPECT_FALSE(answer.element);
    };
    expectNoController("iScenario");

    scenario->Register();
    // No mapping names a target for the tracker yet. An element whose own name is empty must not
    // pass for that empty target.
    room.cyclops->SetName("");
    expectNoController("!target.IsEmpty()");

    // From here on the mapping stays, so the failure moves from the empty name to a name that no
    // element bears.
    Track("Vive.controllerTracker_2", "Nobody");
    expectNoController("element");

    // Comes last because the lookup stops here before it gets to the mappings, which would hide
    // the cases above.
    scenario->m_devices.clear();
    expectNoController("device");
}

TEST_F(HMDServices, ReportAMissingDeviceOrManager) {
    const ExpectedChecks checks{"ipDeviceHandle", "ipDeviceHandle", "pManager", "pManager"};
    // The handle stays null for the rest of the test. The second round still reports the manager,
    // which shows that the manager is checked before the device.
    headset.handle.Reset();
    const auto expectNoAnswer = [&] {
        // The extent still has its starting value, so the query left its outputs alone.
        EXPECT_EQ(Locate(kButton, kLeft.menuButton).extent1, -1);
        EXPECT_EQ(LocateOnController(kButton, kLeft.menuButton).extent1, -1);
    };
    expectNoAnswer();
    // Collecting the singletons takes the manager away.
    QoSingletonGarbageCollector::Collect();
    expectNoAnswer();
}

TEST_F(HMDServices, TellEachListenerOfAPartItsPoseInTheSceneUntilThatListenerIsRemoved) {
    PoseListener tooEarly;
    PoseListener leaving;
    PoseListener staying;
    PoseListener otherHand;
    // No scenario is registered yet, so this listener gets nothing, not even once there is one.
    services->AddTrackerListener(Part::DominantController, tooEarly.handler.Get());
    // A set-up that has been given no room and no device; registered before the real one, it must
    // not be the one listened to.
    qoMake<TestScenario>()->Register();
    scenario->Register();
    // Moves the room, so that a pose in the scene differs from the tracker's own: (0, 5, 0)
    // arrives as (100, 5, 0).
    room.ic->SetMatrix(PoseAt(100, 0, 0));
    services->AddTrackerListener(Part::DominantController, leaving.handler.Get());
    services->AddTrackerListener(Part::DominantController, staying.handler.Get());
    services->AddTrackerListener(Part::SecondaryController, otherHand.handler.Get());

    headset->SetTracker(kRight.tracker, PoseAt(0, 5, 0));
    // Taken out between two tracker moves: one pose for the listener that leaves, two for the one
    // that stays.
    services->RemoveTrackerListener(Part::DominantController, leaving.handler.Get());
    headset->SetTracker(kRight.tracker, PoseAt(0, 6, 0));

    ASSERT_EQ(leaving.positions.size(), 1U);
    ASSERT_EQ(staying.positions.size(), 2U);
    EXPECT_TRUE(IsNear(leaving.positions[0], KryMathPoint(100, 5, 0)));
    EXPECT_TRUE(IsNear(staying.positions[0], KryMathPoint(100, 5, 0)));
    // Listens to the other controller, whose tracker does not move here.
    EXPECT_TRUE(otherHand.positions.empty());
    EXPECT_TRUE(tooEarly.positions.empty());
}

TEST_F(HMDServices, KeepTellingListenersOfTheSetUpTheyCameForWhenAnotherIsRegisteredBesideIt) {
    scenario->Register();
    room.ic->SetMatrix(PoseAt(100, 0, 0));
    PoseListener first;
    // This subscription is tied to the first set-up, and registering another one later must not
    // move it.
    services->AddTrackerListener(Part::DominantController, first.handler.Get());

    TestRoom otherRoom;
    otherRoom.ic->SetMatrix(PoseAt(0, 0, 900));
    const TestDevice otherWand = ReadyVRPNTracker("Other");
    const auto other = qoMake<TestScenario>();
    other->_pSUIInteractionContext = otherRoom.ic;
    other->m_devices = {otherWand.handle};
    other->Register();
    headset->SetTracker(kRight.tracker, PoseAt(0, 5, 0));

    // Once the last listener is gone, the next one hears the set-up registered last, and only that one.
    services->RemoveTrackerListener(Part::DominantController, first.handler.Get());
    PoseListener second;
    services->AddTrackerListener(Part::DominantController, second.handler.Get());
    headset->SetTracker(kRight.tracker, PoseAt(0, 6, 0));
    otherWand->SetTracker(kRight.tracker, PoseAt(0, 7, 0));

    ASSERT_EQ(first.positions.size(), 1U);
    EXPECT_TRUE(IsNear(first.positions[0], KryMathPoint(100, 5, 0)));
    ASSERT_EQ(second.positions.size(), 1U);
    // The pose is that of the other room at z = 900 with its own wand. The headset's move to y = 6
    // must not turn up.
    EXPECT_TRUE(IsNear(second.positions[0], KryMathPoint(0, 7, 900)));
}

TEST_F(HMDServices, LeaveTheDeviceWhenTheLastListenerRemovesItself) {
    scenario->Register();
    // Declared apart from its assignment because the lambda captures it by reference and needs it
    // to hold the handler when it runs.
    QoUnknownPtr<KryBexEventHandler> once;
    once = qoFunctionHandler([&] { services->RemoveTrackerListener(Part::Headset, once.Get()); });
    services->AddTrackerListener(Part::Headset, once.Get());
    // The handler removes itself while it is being called, so the list of listeners changes during
    // its own notification.
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1, 0));

    const TestDevice successor = ReadyVRPNTracker();
    // Swaps the device after the last listener has gone, so that the next subscription has to look
    // it up again.
    scenario->m_devices = {successor.handle};
    PoseListener listener;
    services->AddTrackerListener(Part::Headset, listener.handler.Get());
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 2, 0));
    successor->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 3, 0));

    // A single pose, from the successor. If the services still listened to the headset, (0, 2, 0)
    // would have arrived as well.
    ASSERT_EQ(listener.positions.size(), 1U);
    EXPECT_TRUE(IsNear(listener.positions[0], KryMathPoint(0, 3, 0)));
}

TEST_F(HMDServices, KeepTheLatestMeshForTheNextActivationOnly) {
    // With no scenario to wait for, the mesh is dropped: after the activation below the right
    // controller has none.
    services->SetControllerMesh("NoScenario.wvr", kSystem, Part::DominantController);
    scenario->Register();
    services->SetControllerMesh("First.wvr", kSystem, Part::SecondaryController);
    // Both calls come before the activation and for the same controller, so the later one replaces
    // the first.
    services->SetControllerMesh("Second.wvr", kSystem, Part::SecondaryController);
    // Asking for a mesh creates no controller; the activation does.
    EXPECT_FALSE(room.user->Controller(QoSUISide::Left));

    scenario->Activate(nullptr);
    ASSERT_TRUE(room.user->Controller(QoSUISide::Left));
    EXPECT_EQ(room.user->Controller(QoSUISide::Left)->GetName(), "LeftController");
    EXPECT_EQ(room.user->Controller(QoSUISide::Right)->GetName(), "RightController");
    EXPECT_EQ(MeshOf(QoSUISide::Left), "Second.wvr");
    EXPECT_EQ(MeshOf(QoSUISide::Right), "");

    // Asked for while the scenario runs, so it applies at once.
    services->SetControllerMesh("Live.wvr", kSystem, Part::SecondaryController);
    scenario->Deactivate();
    scenario->Activate(nullptr);
    // The waiting meshes were used up by the first activation, so the second one does not put back
    // the old mesh.
    EXPECT_EQ(MeshOf(QoSUISide::Left), "Live.wvr");

    // A new wait brings the earlier meshes back as well.
    scenario->Deactivate();
    services->SetControllerMesh("Third.wvr", kSystem, Part::DominantController);
    scenario->Activate(nullptr);
    // Only the right mesh was asked for anew, yet the left goes from the live mesh back to the one
    // that waited earlier.
    EXPECT_EQ(MeshOf(QoSUISide::Left), "Second.wvr");
    EXPECT_EQ(MeshOf(QoSUISide::Right), "Third.wvr");
}

TEST_F(HMDServices, StopWaitingForAScenarioThatDiesWithoutEverRunning) {
    QoISUIScenario_var abandoned = qoMake<TestScenario>();
    QoISUIManager::GetManager()->RegisterScenario(abandoned);
    services->SetControllerMesh("First.wvr", kSystem, Part::DominantController);
    // Both the registration and the last reference held here have to go, so that the scenario dies
    // without ever being active.
    QoISUIManager::GetManager()->UnregisterScenario(abandoned);
    abandoned.Reset();

    scenario->Register();
    // Has to start a wait on the new scenario; still tied to the dead one, the mesh would not get
    // to the controller.
    services->SetControllerMesh("Second.wvr", kSystem, Part::DominantController);
    scenario->Activate(nullptr);
    ASSERT_TRUE(room.user->Controller(QoSUISide::Right));
    EXPECT_EQ(MeshOf(QoSUISide::Right), "Second.wvr");
}

TEST_F(HMDServices, GiveMeshesToTheControllersThatALeftHandedUserHas) {
    // The controllers exist before the activation, which has to keep them instead of making its
    // own.
    room.AddControllers();
    room.user->SetRightHanded(0);
    scenario->Register();
    scenario->Activate(nullptr);

    services->SetControllerMesh("Both.wvr", kSystem, Part::Any);
    // Follows the mesh for both, so it replaces it on the dominant side alone; for a left-handed
    // user that is the left.
    services->SetControllerMesh("Dominant.wvr", kSystem, Part::DominantController);

    EXPECT_EQ(room.user->Controller(QoSUISide::Left), room.leftController);
    EXPECT_EQ(MeshOf(QoSUISide::Left), "Dominant.wvr");
    EXPECT_EQ(MeshOf(QoSUISide::Right), "Both.wvr");
    // Meshes are kept per tracking system, so the one set for the first system does not show up
    // under another.
    EXPECT_EQ(room.leftController->GetComponentMesh(static_cast<int>(QoDeviceSystemType::Lighthouse)), "");
}

} // namespace
