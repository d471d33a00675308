/*
 * Checks the motion-capture scenario with a simulated VRPN suit of 23 trackers, one per joint of
 * the skeleton. Start plugs the suit in and activates the scenario; Perform moves all trackers and
 * runs one frame; the joints' global poses are then compared with the poses fed in. The tests also
 * follow the messages recorded when a device or tracker is awaited, lost or back, which must
 * appear once per change rather than once per frame.
 */
#include "scenarios/mocap/QoSUIScenarioMoCap.h"

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIFactory.h"
#include "core/entities/QoSUISkeleton.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/OwnProcess.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/UpdateCounter.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr QoAtomicID kJointCount = 23;
/// Of the joints, depth first: pelvis, spine, neck and head, left and right arm, left and right leg.
constexpr QoAtomicID kSensors[kJointCount] = {0,  9,  10, 11, 12, 21, 22, 13, 14, 15, 16, 17,
                                              18, 19, 20, 1,  2,  3,  4,  5,  6,  7,  8};

// Gives a different place and rotation to each sensor, so that two joints swapped by mistake would
// not match. Sensor 3 at height 100 stands at (30, 100, 0), turned by 0.3. A changed height tells
// whether a joint has moved since the last frame.
KryMathTransformation PoseOf(QoAtomicID iSensor, double iHeight) {
    return PoseAt(iSensor * 10, iHeight, 0) * KryMathTransformation::Rotation(iSensor * 0.1, {1, 2, 3});
}

/// Through the factory, which the manager then steps until the test ends.
QoUnknownPtr<QoSUIScenarioMoCap> CreatedAsTheHostDoes() {
    QoUnknownPtr<QoSUIScenario> created;
    QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, created.Out());
    QoISUIManager::GetManager()->RegisterScenario(QoISUIScenario_var(created));
    return qoCast<QoSUIScenarioMoCap>(created);
}

class MoCap : public testing::Test {
protected:
    void Start(int iPort = 3883) {
        // The suit is plugged in before the activation, so the scenario finds it at once. A failed
        // ASSERT below leaves only this helper, and the calling test goes on.
        suit = QoSimulatedDevice::PlugVRPN({.service = "User0", .port = iPort});
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    }

    // All sensors are set before the one frame runs, so the whole body moves in a single update.
    void Perform(double iHeight) {
        for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor)
            suit->SetTracker(sensor, PoseOf(sensor, iHeight));
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    }

    /// The joints below an element, depth first.
    static void CollectJoints(const QoSUIElement& iElement, std::vector<KryMathTransformation>& oPoses) {
        // A parent is added before its children, which gives the order of kSensors. The element
        // passed in is not added itself. The poses are global, so they compare directly with the
        // trackers' poses, whatever the parents do.
        for (unsigned int index = 0; index < iElement.GetChildCount(); ++index) {
            const auto child = qoCast<QoSUIPositionedElement>(iElement.GetChild(index));
            oPoses.push_back(child->GetPhysicalGlobalMatrix());
            CollectJoints(*child, oPoses);
        }
    }

    KryMathTransformation JointPose(QoAtomicID iSensor) const {
        std::vector<KryMathTransformation> poses;
        CollectJoints(*ContextOf(*scenario)->User(), poses);
        // Turns a sensor number into a place in the depth-first list: sensor 2 is found at index
        // 16, so the pose is poses[16]. An unknown sensor gives index 23, which at() refuses with
        // an exception when there are 23 joints.
        return poses.at(static_cast<std::size_t>(std::ranges::find(kSensors, iSensor) - std::begin(kSensors)));
    }

    void ExpectJointsAt(double iHeight) const {
        std::vector<KryMathTransformation> poses;
        CollectJoints(*ContextOf(*scenario)->User(), poses);
        // Has to come first, because the loop indexes poses up to kJointCount.
        ASSERT_EQ(poses.size(), kJointCount);
        for (std::size_t joint = 0; joint < kJointCount; ++joint)
            EXPECT_TRUE(IsNear(poses[joint], PoseOf(kSensors[joint], iHeight))) << kSensors[joint];
    }

    TestViewer viewer;
    QoUnknownPtr<QoSimulatedDevice> suit;
    QoUnknownPtr<QoSUIScenarioMoCap> scenario = CreatedAsTheHostDoes();
};

TEST_F(MoCap, EveryJointTakesItsTrackersPoseUnlessFrozen) {
    Start();
    const UpdateCounter updates(ContextOf(*scenario)->User());
    Perform(100);
    ExpectJointsAt(100);

    // Releasing this key toggles the freeze, so the same event is sent once to stop the skeleton
    // and again to let it go on.
    KryKeybdEvent pause(KryKeybdEvent::Type::Release, 80);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(100);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(200);
    // Three frames ran, but the frozen one sent no update.
    EXPECT_EQ(updates.Count(), 2);
    EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());

    EXPECT_EQ(scenario->Deactivate(), S_OK);
    const ExpectedChecks expected{"_pVuzViewer"};
    EXPECT_EQ(scenario->Deactivate(), E_UNEXPECTED);
}

TEST_F(MoCap, ActivatesWithoutItsDeviceAndWaitsForItWithoutAFailedCheck) {
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    // A missing device is no reason to refuse the activation: the user is told that it is awaited,
    // while an update without it fails.
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("DeviceAwaitedERR_0001"));
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
}

TEST_F(MoCap, EveryOtherJointFollowsItsTrackerWhileOneGivesNoPoseAndTheUserIsToldOfThatOneAlone) {
    constexpr QoAtomicID kLeftKnee = 2;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* how;
        QoDeviceSample sample;
    } losses[] = {
        {"lost", QoDeviceSample::TrackerLost(kLeftKnee)},
        {"not a number", QoDeviceSample::Tracker(kLeftKnee, PoseAt(nan, 500, 0))},
        {"beyond what devices report", QoDeviceSample::Tracker(kLeftKnee, PoseAt(1e12, 500, 0))},
    };
    Start();
    const UpdateCounter updates(ContextOf(*scenario)->User());
    for (const auto& [how, sample] : losses) {
        SCOPED_TRACE(how);
        // Forgets the messages of the previous round, so that each way of losing the tracker is
        // counted from none.
        QoSUIErrorHandler::GetInstance()->Reset();
        Perform(100);
        // The knee's parent, its child, the other leg, the spine, the head and the right arm all move on.
        suit->Feed({sample});
        // Two frames with the knee missing: it stays at 100 while the others go to 200 and then
        // 300. Its child follows its own tracker too, although its parent stands still.
        for (const double height : {200.0, 300.0}) {
            for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor) {
                // A new pose for the knee would end the loss, so its sensor is left out.
                if (sensor != kLeftKnee)
                    suit->SetTracker(sensor, PoseOf(sensor, height));
            }
            // One update for the whole frame, even though a joint is missing.
            const int updatesBefore = updates.Count();
            EXPECT_EQ(viewer->RunFrame(16), S_OK);
            EXPECT_EQ(updates.Count(), updatesBefore + 1);
            for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor)
                EXPECT_TRUE(IsNear(JointPose(sensor), PoseOf(sensor, sensor == kLeftKnee ? 100 : height))) << sensor;
        }
        const std::vector<RecordedError> lost = RecordedErrors();
        // The loss lasted two frames and is still told just once.
        ASSERT_EQ(lost.size(), 1U);
        EXPECT_EQ(lost[0].key, "TrackerLostERR_0001");
        EXPECT_EQ(lost[0].type, KryErrorType::Warning);
        EXPECT_THAT(lost[0].diagnostic, HasSubstr(R"(The device "User0" gives no pose for its sensor 2, the joint )"
                                                  R"("LowerLeg_L", so that joint stands still.)"));

        Perform(400);
        ExpectJointsAt(400);
        EXPECT_THAT(RecordedErrorKeys(), ElementsAre("TrackerLostERR_0001", "TrackerBackERR_0001"));
    }

    // An unplugged suit loses every tracker, and that the device is gone says it all.
    suit->Unplug();
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    // The second frame shows that the lost device is not reported again. The first two messages
    // are those of the last round above.
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("TrackerLostERR_0001", "TrackerBackERR_0001", "DeviceLostERR_0001"));
}

TEST_F(MoCap, TellsOnceForTheWholeBodyThatASuitGivesNoPoseYet) {
    Start();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    const std::vector<RecordedError> lost = RecordedErrors();
    ASSERT_EQ(lost.size(), 1U);
    EXPECT_EQ(lost[0].key, "TrackerLostERR_0001");
    EXPECT_THAT(lost[0].diagnostic,
                HasSubstr(R"(The device "User0" gives no pose for its sensors, so the whole skeleton stands still.)"));

    // Every sensor but the left knee's starts at once: the body follows, and the knee alone is told of.
    constexpr QoAtomicID kLeftKnee = 2;
    for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor) {
        if (sensor != kLeftKnee)
            suit->SetTracker(sensor, PoseOf(sensor, 100));
    }
    // The body has started, so its loss is taken back, and the knee is then reported by itself:
    // one message becomes three, in that order.
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_TRUE(IsNear(JointPose(20), PoseOf(20, 100)));
    const std::vector<RecordedError> started = RecordedErrors();
    ASSERT_EQ(started.size(), 3U);
    EXPECT_EQ(started[1].key, "TrackerBackERR_0001");
    EXPECT_EQ(started[2].key, "TrackerLostERR_0001");
    EXPECT_THAT(started[2].diagnostic,
                HasSubstr(R"(its sensor 2, the joint "LowerLeg_L", so that joint stands still)"));

    Perform(200);
    ExpectJointsAt(200);
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("TrackerLostERR_0001", "TrackerBackERR_0001", "TrackerLostERR_0001",
                                                 "TrackerBackERR_0001"));
}

TEST(MoCapById, TheManagerSaysWhyItCannotMakeTheRoomAndTheWayThatItGivesWorks) {
    // Refused because this kind of scenario is not made from an id and a configuration. The
    // message names the two calls to use instead, which the rest of the test carries out.
    EXPECT_FALSE(QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMotionCapture::kIID, ""));
    const std::vector<RecordedError> refused = RecordedErrors();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].key, "ScenarioKindRefusedERR_0001");
    EXPECT_EQ(refused[0].type, KryErrorType::Critical);
    EXPECT_THAT(
        refused[0].diagnostic,
        AllOf(HasSubstr("The motion-capture room (QoISUIScenarioMotionCapture) is not made with a configuration"),
              HasSubstr("QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, scenario)"),
              HasSubstr("RegisterScenario(scenario)")));

    QoUnknownPtr<QoSUIScenario> created;
    ASSERT_EQ(QoSUIFactory::CreateScenario(QoISUIScenarioMotionCapture::kIID, created.Out()), S_OK);
    EXPECT_EQ(QoISUIManager::GetManager()->RegisterScenario(QoISUIScenario_var(created)), S_OK);
    // Still the one message from the refusal, so the second way added none.
    EXPECT_EQ(RecordedErrors().size(), 1U);
}

TEST_F(MoCap, NeedsALiveViewer) {
    const ExpectedChecks expected{"iViewer", "iViewer->HasWindow()"};
    EXPECT_EQ(scenario->Activate(nullptr), E_INVALIDARG);
    EXPECT_EQ(scenario->Activate(DestroyedViewer().Get()), E_INVALIDARG);
}

TEST_F(MoCap, LooksForTheTrackerOnTheGivenPort) {
    InOwnProcess("QO_MOCAP_VRPN_PORT", "3884", [this] {
        // A decoy with the same service name on the other port, held at height 50. Since only the
        // port tells the two apart, joints at 100 prove that the suit on 3884 was used.
        const auto onTheDefaultPort = QoSimulatedDevice::PlugVRPN({.service = "User0", .port = 3883});
        for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor)
            onTheDefaultPort->SetTracker(sensor, PoseOf(sensor, 50));
        Start(3884);
        Perform(100);
        ExpectJointsAt(100);
    });
}

TEST_F(MoCap, DrawsEachJointsAxesWhenDebugging) {
    InOwnProcess("QO_MOCAP_DEBUG", "", [this] {
        Start();
        Perform(100);
        const std::vector<Shown> axes = ShownUnder(viewer.Scene());
        // Three axes for each of the 23 joints make 69 shapes.
        ASSERT_EQ(axes.size(), kJointCount * 3);
        // The first shape belongs to the first joint, sensor 0, whose pose has y at the height
        // performed, 100.
        EXPECT_NEAR(axes.front().worldFromLocal.GetVector().y, 100, 1e-6);
        // The axes are put in the viewer's own scene, so ending the scenario has to remove them.
        scenario->Deactivate();
        EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());
    });
}

} // namespace
