#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"

#include <memory>

namespace {

using Build = std::function<QoISUIScenario_var(KryVuzViewer*)>;

struct Kind {
    const char* name;
    Build build;
};

const std::string kMultipipeBuiltElsewhere =
    "QoSUIScenarioMultipipe was built for another viewer: activate it on the viewer that its factory was given, or "
    "build one with a factory of this viewer.";
const std::string kMultipipeBuiltForClosed =
    "QoSUIScenarioMultipipe was built for a viewer that has closed: build a new one with a factory of this viewer.";

std::string ActiveElsewhere(const std::string& iClass) {
    return iClass + " is active in another viewer: deactivate it before activating it on this one.";
}

/// A host with a second viewer, the fixture's own, and the devices of every kind of set-up plugged in.
class ViewerChoice : public MultipipeHost {
protected:
    void Unregister(const QoISUIScenario_var& iScenario) {
        QoISUIScenario_var registered = iScenario;
        Manager().UnregisterScenario(registered);
    }

    const CaveHardware cave;
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

TEST_F(ViewerChoice, AComposedScenarioStartsOnlyOnItsFactorysViewerAndOutlivesIt) {
    const Kind kinds[] = {
        {"headset",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer))->BuildScenario());
         }},
        {"basic headset",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIBasicHmdScenarioFactory_Create(iViewer))->BuildScenario());
         }},
        {"CAVE",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(
                 qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, QoISUIScenarioMultipipe::Mode::Cave,
                                                                     ExampleFile("cave4.xml")))
                     ->BuildScenario());
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto own = std::make_unique<TestViewer>();
        const QoISUIScenario_var built = kind.build(own->Get());
        ASSERT_TRUE(built);
        Manager().RegisterScenario(built);
        {
            const ExpectedChecks checks{kMultipipeBuiltElsewhere};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_FALSE(built->IsActive());
        EXPECT_FALSE(built->GetVuzViewer());
        EXPECT_FALSE(viewer->IsMultipipeMode() || (*own)->IsMultipipeMode());
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

        EXPECT_EQ(built->Activate(own->Get()), S_OK);
        (*own)->RunFrame(kFrame);
        {
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioMultipipe")};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_TRUE(built->IsActive());
        EXPECT_EQ(built->GetVuzViewer(), own->Get());

        // The user closes the scenario's window; the host's other viewer goes on.
        own.reset();
        EXPECT_FALSE(built->IsActive());
        Run(2);

        own = std::make_unique<TestViewer>();
        const QoISUIScenario_var late = kind.build(own->Get());
        own.reset();
        {
            const ExpectedChecks checks{kMultipipeBuiltForClosed};
            EXPECT_EQ(late->Activate(viewer.Get()), E_INVALIDARG);
        }
        Run();
        Unregister(built);
    }
}

TEST_F(ViewerChoice, AWallRunsInTheViewerThatItIsGivenButInOneAtATime) {
    const Kind kinds[] = {
        {"wall",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(
                 qoAdopt(QoSUIWallScenarioFactory_Create(iViewer, ExampleFile("wall.xml")))->BuildScenario());
         }},
        {"desktop wall",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIDesktopWallScenarioFactory_Create(iViewer))->BuildScenario());
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TestViewer factorys;
        const QoISUIScenario_var wall = kind.build(factorys.Get());
        Manager().RegisterScenario(wall);
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        Run();
        {
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioWall")};
            EXPECT_EQ(wall->Activate(factorys.Get()), E_INVALIDARG);
        }
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        EXPECT_TRUE(viewer->IsFullScreen());
        EXPECT_FALSE(factorys->IsFullScreen());

        EXPECT_EQ(wall->Deactivate(), S_OK);
        EXPECT_FALSE(viewer->IsFullScreen());
        Unregister(wall);
    }
}

} // namespace
