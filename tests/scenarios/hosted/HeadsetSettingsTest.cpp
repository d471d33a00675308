#include "configuration/QoSUIHmdScenarioKey.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/hosted/MultipipeHost.h"

namespace {

namespace Key = QoSUIHmdScenarioKey;

/// A headset scenario made from a host's dictionary, and the mistakes that such a dictionary may hold.
class HeadsetSettings : public MultipipeHost {
protected:
    QoUnknownPtr<QoISUIHmdScenarioFactory> FactoryFrom(const QoDictionary& iSettings) {
        return qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(viewer.Get(), iSettings));
    }

    std::string NavigationMode() const {
        QoISUIBehaviour_var navigation;
        scenario->GetApplicativeCommandsBehaviour(navigation, "QoSUINavigationBehaviour");
        return QoISUINavigationBehaviour_var(navigation)->GetCurrentNavigationMode().Utf8();
    }
};

TEST_F(HeadsetSettings, AKeyThatIsNoneIsReportedWithTheOneItResemblesAndTheOthersStillApply) {
    PlugHeadset();
    QoDictionary settings;
    settings.Set("NAVMOD", 2);
    settings.Set(Key::NAVMODE, 4);
    {
        const ExpectedChecks checks{
            "The setting NAVMOD is no setting of a headset scenario, and is ignored: did you mean NAVMODE?"};
        ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
    }
    EXPECT_EQ(NavigationMode(), "Teleport");
}

TEST_F(HeadsetSettings, ANavigationModeNumberOfNoModeIsReportedAndStartsInExamine) {
    PlugHeadset();
    for (const int number : {0, 5, 9, -1}) {
        QoDictionary settings;
        settings.Set(Key::NAVMODE, number);
        {
            const ExpectedChecks checks{"The setting NAVMODE is " + std::to_string(number) +
                                        ", which numbers no navigation mode (1 Examine, 2 Fly, 3 Walk, 4 Teleport): "
                                        "Examine is used"};
            ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
        }
        EXPECT_EQ(NavigationMode(), "Examine");
        Stop();
    }
}

TEST_F(HeadsetSettings, AZSightFromTheDictionaryAloneShowsBothEyes) {
    QoSimulatedDevice::PlugGamepad();
    // Plugged in with the simulation's default headset description, as an application would.
    const auto headset = PlugHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::SENSICSZSIGHT);
    QoDictionary settings;
    settings.Set(Key::HMDTYPE, "SensicszSight");
    settings.Set(Key::NAVMODE, 2);
    ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));

    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1500, 0));
    Run();
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Left).Shows(model));
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Right).Shows(model));
    EXPECT_TRUE(IsNear(KryMidpoint(Eye(0, QoVPRole::Left), Eye(0, QoVPRole::Right)), Room() * KryMathPoint(0, 1500, 0),
                       kMillimetre));
}

} // namespace
