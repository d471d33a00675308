#include "platform/ifacekit/entities/QoISUIHand.h"
#include "platform/ifacekit/entities/QoISUIHead.h"
#include "platform/ifacekit/entities/QoISUIUser.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/visbase/VisStylusDevice.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"
#include "support/TestMain.h"

namespace {

using QoHeadsetIDs::kRight;

// The channels of examples/cave4.xml.
constexpr QoAtomicID kHeadTracker = 0;
constexpr QoAtomicID kWandTracker = 1;
constexpr QoAtomicID kWandTrigger = 0;
constexpr int kScreenCount = 4;

/// Devices that are plugged in and posed before the set-up starts, and then left still: a real tracker reports its
/// pose all the time, a simulated one only when it is given another.
class StillDevices : public MultipipeHost {
protected:
    /// Where the set-ups of these tests put the room: on the floor below the camera, facing the same way.
    static constexpr KryMathTransformation kRoom = PoseAt(0, -4000, 0) * UprightRoom();
    /// In the room: a hand before the middle of the box's near face, pointing at it along its -Z.
    static constexpr KryMathTransformation kHandBeforeModel = PoseAt(1000, 500, -2000);

    const QoISUIUser_var User() const { return scenario->GetInteractionContext()->GetUser(0); }

    /// The point that the stylus picks, as the window was told it at the first press of the trigger.
    testing::AssertionResult PressPicksTheModelFrom(QoSimulatedDevice& ioDevice, QoAtomicID iTrigger) {
        if (!IsNear(Room(), kRoom))
            return testing::AssertionFailure() << "the room is elsewhere: " << Room();
        ioDevice.SetButton(iTrigger, true);
        Run();
        const VisStylusDevice& stylus = *viewer->GetStylusDevice();
        if (!IsNear(stylus.GetStylusPose().GetOrigin(), kRoom * kHandBeforeModel.GetOrigin(), kMillimetre))
            return testing::AssertionFailure() << "the press picked from " << stylus.GetStylusPose();
        if (!stylus.GetViewerEvent()->GetPickPathUnder()->Contains(model))
            return testing::AssertionFailure() << "the press picked nothing";
        return testing::AssertionSuccess();
    }
};

TEST_F(StillDevices, ACaveFollowsWhereItsHeadAndItsWandStoodBeforeItStarted) {
    const CaveHardware cave;
    cave.tracking->Feed({QoDeviceSample::Tracker(kHeadTracker, PoseAt(300, 1500, 200)),
                         QoDeviceSample::Tracker(kWandTracker, kHandBeforeModel)});
    ASSERT_TRUE(Start(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
                                  viewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, ExampleFile("cave4.xml")))
                          ->BuildScenario()));
    EXPECT_TRUE(IsNear(User()->GetHead()->GetPhysicalLocalMatrix(), PoseAt(300, 1500, 200)));
    EXPECT_TRUE(IsNear(User()->GetRightHand()->GetPhysicalLocalMatrix(), kHandBeforeModel));
    for (int display = 0; display < kScreenCount; ++display) {
        EXPECT_TRUE(IsNear(KryMidpoint(Eye(display, QoVPRole::Left), Eye(display, QoVPRole::Right)),
                           Room() * KryMathPoint(300, 1500, 200), kMillimetre))
            << display;
    }
    EXPECT_TRUE(PressPicksTheModelFrom(*cave.wand, kWandTrigger));
}

TEST_F(StillDevices, TheFirstPressOfAHeadsetsControllerPicksWhereItPoints) {
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    const auto headset = QoSimulatedDevice::PlugHeadset();
    headset->Feed({QoDeviceSample::Tracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0)),
                   QoDeviceSample::Tracker(kRight.tracker, kHandBeforeModel)});
    ASSERT_TRUE(Start(qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()))->BuildScenario()));
    EXPECT_TRUE(IsNear(User()->GetHead()->GetPhysicalLocalMatrix(), PoseAt(0, 1700, 0)));
    EXPECT_TRUE(PressPicksTheModelFrom(*headset, kRight.triggerButton));
}

} // namespace
