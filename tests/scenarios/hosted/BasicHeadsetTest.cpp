/*
 * Runs the basic headset scenario inside a host's viewer, with a simulated headset plugged before
 * the factory is made. The tests set options and external behaviours on the factory, build, start
 * the result and look at where the room stands, which commands exist and how often the host's
 * behaviours were stepped. A build can also change what the factory remembers for the next one.
 */
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoSUIExternalBehaviourFactory.h"
#include "scenarios/hosted/MultipipeHost.h"

using testing::ElementsAre;

namespace {

/// Hands out the same object at every build.
class FixedFactory final : public QoSUIExternalBehaviourFactory {
public:
    explicit FixedFactory(KryBaseUnknown_var iProduct) : m_product(std::move(iProduct)) {}
    KryBaseUnknown* CreateBehaviour() override { return KryBaseUnknown_var(m_product).Detach(); }

private:
    KryBaseUnknown_var m_product;
};

class HostedBasicHeadset : public MultipipeHost {
protected:
    void AddExternal(const KryBaseUnknown_var& iProduct) {
        factory->AddExternalBehaviour(qoMake<FixedFactory>(iProduct).Get());
    }

    QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    QoUnknownPtr<QoISUIBasicHmdScenarioFactory> factory = qoAdopt(QoSUIBasicHmdScenarioFactory_Create(viewer.Get()));
    QoUnknownPtr<HostBehaviour> external = qoMake<HostBehaviour>();
};

TEST_F(HostedBasicHeadset, WalksAlongTheControllerAndStepsTheHostsBehaviour) {
    factory->Avatar(true);
    factory->Walk(true);
    AddExternal(external);
    const QoISUIScenarioMultipipe_var built = factory->BuildScenario();
    // The clock jumps between build and start, yet each recorded step is 16.0: the wait does not
    // reach the behaviours.
    QoClock::Advance(500);
    ASSERT_TRUE(Start(built));
    EXPECT_TRUE(external->IsActivated());
    Track(*headset);

    headset->SetAnalog(QoHeadsetIDs::kRight.padY, 1.0);
    Run();
    EXPECT_TRUE(IsNear(Room().GetVector(), {0, -3984, 0}));

    // Tilting the controller by 60 degrees leaves half of its direction horizontal: 16 * cos 60 =
    // 8, which takes the room from -3984 to -3976. The height stays 0 because this is walking.
    headset->SetTracker(QoHeadsetIDs::kRight.tracker,
                        PoseAt(200, 1200, -300) * KryMathTransformation::Rotation(KryPI / 3, kAxisX));
    Run();
    EXPECT_TRUE(IsNear(Room().GetVector(), {0, -3976, 0}));
    EXPECT_THAT(external->steps, ElementsAre(16.0, 16.0, 16.0, 16.0));

    scenario->Deactivate();
    EXPECT_FALSE(external->IsActivated());
}

TEST_F(HostedBasicHeadset, ABuildWithoutTheAvatarClearsNavigationAndSelectionForGood) {
    factory->Fly(true);
    factory->Walk(true);
    factory->Teleport(true);
    factory->Selection(true);
    ASSERT_TRUE(Start(factory->BuildScenario()));
    EXPECT_FALSE(Command("QoSUINavigationBehaviour"));
    EXPECT_GT(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), 1U) << "the controllers are drawn all the same";

    // The avatar alone does not bring back what the first build cleared: navigation and selection
    // have to be asked for again, as is done further down.
    factory->Avatar(true);
    scenario = factory->BuildScenario();
    EXPECT_FALSE(Command("QoSUINavigationBehaviour"));
    EXPECT_FALSE(Command("QoSUISelectionBehaviour"));

    factory->Teleport(true);
    factory->Selection(true);
    scenario = factory->BuildScenario();
    EXPECT_TRUE(Command("QoSUINavigationBehaviour"));
    EXPECT_TRUE(Command("QoSUISelectionBehaviour"));
}

TEST_F(HostedBasicHeadset, FactoriesThatMakeNoBehaviourAndBehavioursThatFailHarmNoOther) {
    const auto failing = qoMake<HostBehaviour>();
    failing->activation = E_FAIL;
    AddExternal(NULL_var);
    AddExternal(qoMake<KryBaseUnknown>());
    AddExternal(failing);
    AddExternal(external);

    // Only the null factory and the failed activation raise a check. The null product and the
    // plain object are passed over without one.
    const ExpectedChecks checks{"iBehaviourFactory", "SUCCEEDED(it->Activate())"};
    factory->AddExternalBehaviour(nullptr);
    ASSERT_TRUE(Start(factory->BuildScenario()));
    EXPECT_TRUE(external->IsActivated());
    EXPECT_EQ(external->steps.size(), 2U);
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

TEST_F(HostedBasicHeadset, ABehaviourMayEndTheScenarioFromItsStep) {
    const auto later = qoMake<HostBehaviour>();
    AddExternal(external);
    AddExternal(later);
    ASSERT_TRUE(Start(factory->BuildScenario()));

    external->onStep = [&] { scenario->Deactivate(); };
    EXPECT_EQ(viewer->RunFrame(kFrame), S_OK);
    EXPECT_FALSE(scenario->IsActive());
    // Both steps date from Start. The external behaviour was added first, and its step ends the
    // scenario before this one's turn in the frame.
    EXPECT_EQ(later->steps.size(), 2U);
}

} // namespace
