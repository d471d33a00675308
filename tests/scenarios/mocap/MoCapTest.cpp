#include "scenarios/mocap/QoSUIScenarioMoCap.h"

#include "core/entities/QoSUISkeleton.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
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

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr QoAtomicID kJointCount = 23;
/// Of the joints, depth first: pelvis, spine, neck and head, left and right arm, left and right leg.
constexpr QoAtomicID kSensors[kJointCount] = {0,  9,  10, 11, 12, 21, 22, 13, 14, 15, 16, 17,
                                              18, 19, 20, 1,  2,  3,  4,  5,  6,  7,  8};

KryMathTransformation PoseOf(QoAtomicID iSensor, double iHeight) {
    return PoseAt(iSensor * 10, iHeight, 0) * KryMathTransformation::Rotation(iSensor * 0.1, {1, 2, 3});
}

class MoCap : public testing::Test {
protected:
    void Start(int iPort = 3883) {
        suit = QoSimulatedDevice::PlugVRPN({.service = "User0", .port = iPort});
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    }

    void Perform(double iHeight) {
        for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor)
            suit->SetTracker(sensor, PoseOf(sensor, iHeight));
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    }

    /// The joints below an element, depth first.
    static void CollectJoints(const QoSUIElement& iElement, std::vector<KryMathTransformation>& oPoses) {
        for (unsigned int index = 0; index < iElement.GetChildCount(); ++index) {
            const auto child = qoCast<QoSUIPositionedElement>(iElement.GetChild(index));
            oPoses.push_back(child->GetPhysicalGlobalMatrix());
            CollectJoints(*child, oPoses);
        }
    }

    KryMathTransformation JointPose(QoAtomicID iSensor) const {
        std::vector<KryMathTransformation> poses;
        CollectJoints(*ContextOf(*scenario)->User(), poses);
        return poses.at(static_cast<std::size_t>(std::ranges::find(kSensors, iSensor) - std::begin(kSensors)));
    }

    void ExpectJointsAt(double iHeight) const {
        std::vector<KryMathTransformation> poses;
        CollectJoints(*ContextOf(*scenario)->User(), poses);
        ASSERT_EQ(poses.size(), kJointCount);
        for (std::size_t joint = 0; joint < kJointCount; ++joint)
            EXPECT_TRUE(IsNear(poses[joint], PoseOf(kSensors[joint], iHeight))) << kSensors[joint];
    }

    TestViewer viewer;
    QoUnknownPtr<QoSimulatedDevice> suit;
    QoUnknownPtr<QoSUIScenarioMoCap> scenario = MakeRegistered<QoSUIScenarioMoCap>();
};

TEST_F(MoCap, EveryJointTakesItsTrackersPoseUnlessFrozen) {
    Start();
    const UpdateCounter updates(ContextOf(*scenario)->User());
    Perform(100);
    ExpectJointsAt(100);

    KryKeybdEvent pause(KryKeybdEvent::Type::Release, 80);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(100);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(200);
    EXPECT_EQ(updates.Count(), 2);
    EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());

    EXPECT_EQ(scenario->Deactivate(), S_OK);
    const ExpectedChecks expected{"_pVuzViewer"};
    EXPECT_EQ(scenario->Deactivate(), E_UNEXPECTED);
}

TEST_F(MoCap, ActivatesWithoutItsDeviceAndThenFailsEveryFrame) {
    const ExpectedChecks expected{"m_MoCapDevice", "iDevice",
                                  "SUCCEEDED(__UpdateSUISkeleton(m_SkeletonMap, m_MoCapDevice))"};
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
}

TEST_F(MoCap, TellsInWordsOnceThatAJointsTrackerIsLostAndOnceThatItIsBack) {
    Start();
    Perform(100);
    suit->LoseTracker(22);
    // The update stops at the head: the neck before it follows its tracker, the arms after it keep their poses.
    suit->Feed({QoDeviceSample::Tracker(21, PoseOf(21, 200)), QoDeviceSample::Tracker(20, PoseOf(20, 200))});
    EXPECT_EQ(scenario->UpdateSUIModel(), E_FAIL);
    EXPECT_TRUE(IsNear(JointPose(21), PoseOf(21, 200)));
    EXPECT_TRUE(IsNear(JointPose(20), PoseOf(20, 100)));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(viewer->RunFrame(16), S_OK);
    const std::vector<RecordedError> lost = RecordedErrors();
    ASSERT_EQ(lost.size(), 1U);
    EXPECT_EQ(lost[0].key, "TrackerLostERR_0001");
    EXPECT_EQ(lost[0].type, KryErrorType::Warning);
    EXPECT_THAT(lost[0].diagnostic, AllOf(HasSubstr(R"("User0")"), HasSubstr(R"(sensor 22, the joint "Head")")));

    Perform(300);
    ExpectJointsAt(300);
    const std::vector<RecordedError> back = RecordedErrors();
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[1].key, "TrackerBackERR_0001");
    EXPECT_THAT(back[1].diagnostic, HasSubstr(R"(the joint "Head")"));

    // An unplugged suit loses every tracker, and that the device is gone says it all.
    suit->Unplug();
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("TrackerLostERR_0001", "TrackerBackERR_0001", "DeviceLostERR_0001"));
}

TEST_F(MoCap, NeedsALiveViewer) {
    const ExpectedChecks expected{"iViewer", "iViewer->HasWindow()"};
    EXPECT_EQ(scenario->Activate(nullptr), E_INVALIDARG);
    EXPECT_EQ(scenario->Activate(DestroyedViewer().Get()), E_INVALIDARG);
}

TEST_F(MoCap, LooksForTheTrackerOnTheGivenPort) {
    InOwnProcess("QO_MOCAP_VRPN_PORT", "3884", [this] {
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
        ASSERT_EQ(axes.size(), kJointCount * 3);
        EXPECT_NEAR(axes.front().worldFromLocal.GetVector().y, 100, 1e-6);
        scenario->Deactivate();
        EXPECT_TRUE(ShownUnder(viewer.Scene()).empty());
    });
}

} // namespace
