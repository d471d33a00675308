#include "scenarios/mocap/QoSUIScenarioMoCap.h"

#include "core/entities/QoSUISkeleton.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "support/Checks.h"
#include "support/OwnProcess.h"
#include "support/RegisteredScenario.h"
#include "support/Scene.h"
#include "support/Viewer.h"

namespace {

constexpr QoAtomicID kJointCount = 23;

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

    void ExpectJointsAt(double iHeight) const {
        std::vector<KryMathTransformation> poses;
        CollectJoints(*ContextOf(*scenario)->User(), poses);
        ASSERT_EQ(poses.size(), kJointCount);
        std::ranges::sort(poses, {}, [](const KryMathTransformation& iPose) { return iPose.GetVector().x; });
        for (QoAtomicID sensor = 0; sensor < kJointCount; ++sensor)
            EXPECT_TRUE(IsNear(poses[sensor], PoseOf(sensor, iHeight))) << sensor;
    }

    TestViewer viewer;
    QoUnknownPtr<QoSimulatedDevice> suit;
    QoUnknownPtr<QoSUIScenarioMoCap> scenario = MakeRegistered<QoSUIScenarioMoCap>();
};

TEST_F(MoCap, EveryJointTakesItsTrackersPoseUnlessFrozen) {
    Start();
    Perform(100);
    ExpectJointsAt(100);

    KryKeybdEvent pause(KryKeybdEvent::Type::Release, 80);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(100);
    scenario->KeyboardAction(&pause);
    Perform(200);
    ExpectJointsAt(200);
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

TEST_F(MoCap, LooksForTheTrackerOnTheGivenPort) {
    InOwnProcess("QO_MOCAP_VRPN_PORT", "3884", [this] { Start(3884); });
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
