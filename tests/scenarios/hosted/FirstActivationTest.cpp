/*
 * Activates a multipipe scenario made with a null configuration twice, and checks that both
 * attempts fail alike: the same check is reported, E_FAIL comes back, and neither the viewer, the
 * scheduler nor the recorded reasons show a trace of the attempt.
 */
#include "core/QoSUIFactory.h"
#include "core/QoSUIScenario.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"

namespace {

using FirstActivation = MultipipeHost;

// Nothing composed it, so it was never deactivated either: it is not told that it served once already.
TEST_F(FirstActivation, OfAMultipipeCreatedByIdWithoutAConfigurationFailsForWantOfDisplaysEveryTime) {
    const auto headset = PlugHeadset();
    QoUnknownPtr<QoSUIScenario> created;
    ASSERT_EQ(QoSUIFactory::CreateScenario(QoISUIScenarioMultipipe::kIID, nullptr, created.Out()), S_OK);
    const QoISUIScenario_var unbuilt = created;
    ASSERT_EQ(Manager().RegisterScenario(unbuilt), S_OK);
    for (const char* activation : {"the first activation", "the second activation"}) {
        SCOPED_TRACE(activation);
        {
            // Expected anew in each round, so the second attempt must fail at the same check and
            // not at an earlier one.
            const ExpectedChecks checks{"m_renderBundle.Get()"};
            EXPECT_EQ(unbuilt->Activate(viewer.Get()), E_FAIL);
        }
        EXPECT_FALSE(unbuilt->IsActive());
        EXPECT_FALSE(viewer->IsMultipipeMode());
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
        EXPECT_THAT(Reasons(), testing::IsEmpty());
    }
    QoISUIScenario_var registered = unbuilt;
    Manager().UnregisterScenario(registered);
}

} // namespace
