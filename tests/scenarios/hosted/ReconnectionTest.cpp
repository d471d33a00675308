#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/objkit/KryModeler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An error of the library's log, as a host reads it.
struct HostError {
    std::string key;
    KryErrorType type;
    std::string diagnostic;
};

std::vector<HostError> RecordedErrors() {
    void* manager = nullptr;
    KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory")
        ->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager);
    std::vector<KryError*> errors;
    static_cast<QoISUIErrorManager*>(manager)->GetErrorsList(errors);
    std::vector<HostError> recorded;
    for (const KryError* error : errors)
        recorded.push_back(
            {error->GetMsgId().ConvertToChar(), error->GetInformationOnErrorType(), error->GetNLSDiagnostic().Utf8()});
    return recorded;
}

/// What the user reads of a device that went away and of one that came back.
auto Lost(const char* iAlias) {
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
    ASSERT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3900, 1700}, kMillimetre));
    const std::size_t shownWithControllers = ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size();
    ASSERT_GT(shownWithControllers, 1U);

    headset->Unplug();
    Run(3);
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3900, 1700}, kMillimetre));
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), 1U);
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Vive")));

    headset = PlugHeadset();
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -300));
    Run();
    EXPECT_TRUE(scenario->IsActive());
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3700, 1700}, kMillimetre));
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Right), {32, -3700, 1700}, kMillimetre));
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), shownWithControllers);
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Vive"), Back("Vive")));

    // Once the scenario has ended, the headset's comings and goings are nobody's business.
    Stop();
    headset->Unplug();
    EXPECT_EQ(RecordedErrors().size(), 2U);
}

// The channels of examples/cave4.xml.
constexpr QoAtomicID kHeadTracker = 0;
constexpr int kScreenCount = 4;

class CaveTrackerPluggedInAgain : public MultipipeHost {
protected:
    CaveTrackerPluggedInAgain() { cave.tracking->SetTracker(kHeadTracker, PoseAt(0, 1700, 0)); }

    KryMathPoint BetweenTheEyes(int iDisplay) const {
        return KryMidpoint(Eye(iDisplay, QoVPRole::Left), Eye(iDisplay, QoVPRole::Right));
    }

    CaveHardware cave;
};

TEST_F(CaveTrackerPluggedInAgain, MovesEveryScreensViewWithTheHeadAgain) {
    ASSERT_TRUE(Start(qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
                                  viewer.Get(), QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("cave4.xml")))
                          ->BuildScenario()));
    const KryMathTransformation room = Room();
    cave.tracking->SetTracker(kHeadTracker, PoseAt(100, 1700, 0));
    Run();
    ASSERT_TRUE(IsNear(BetweenTheEyes(0), room * KryMathPoint(100, 1700, 0), kMillimetre));

    cave.tracking->Unplug();
    Run(2);
    for (int display = 0; display < kScreenCount; ++display)
        EXPECT_TRUE(IsNear(BetweenTheEyes(display), room * KryMathPoint(100, 1700, 0), kMillimetre)) << display;
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Tracking")));

    cave.tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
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
    const auto elsewhere = QoSimulatedDevice::PlugVRPN({"Tracker0", "elsewhere"});
    elsewhere->SetTracker(kHeadTracker, PoseAt(-300, 1500, 200));
    Run();
    EXPECT_TRUE(IsNear(BetweenTheEyes(0), room * KryMathPoint(0, 1700, 0), kMillimetre));
    EXPECT_THAT(RecordedErrors(), ElementsAre(Lost("Tracking")));
}

} // namespace
