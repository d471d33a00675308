/*
 * Starts wall scenarios from real and hand-made configurations and checks their life from
 * activation to the end. The fixture builds a wall, hands it to the manager, listens for its
 * changes and activates it; tests then run frames or spoil a part of the configuration. Activation
 * composes the model, the devices, the behaviours and the navigation, and the scheduler must run
 * only while a wall is active. The clock, the record mode and the monitors are shared by the whole
 * process, so one wall can influence the next.
 */
#include "scenarios/wall/QoSUIScenarioWall.h"

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "core/QoSUIDeviceMappings.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/runcore/QoRecordServices.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "support/Checks.h"
#include "support/DestroyedViewer.h"
#include "support/RecordedErrors.h"
#include "support/RecordingBehaviour.h"
#include "support/RegisteredScenario.h"
#include "support/SetUpFiles.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The channel of the gamepad that the tests push to make the wall navigate.
constexpr QoAtomicID kLeftStickY = 1;

// The record mode is global. Setting it back after each test keeps Capture or Replay from reaching
// the next one, even when a test stops early.
const AfterEachTest kGoLive(AfterEachTest::Platform, [] { QoRecordServices::SetMode(QoRecordServices::Mode::Live); });

/// A small wall whose parts a test can spoil.
class HandMadeWall final : public QoSUIScenarioConfiguration {
public:
    // Without a screen the model is incomplete and activation fails, which is how a test gets a
    // wall that breaks while it is being composed.
    explicit HandMadeWall(bool iWithScreen = true) {
        m_interactionContext = QoSUIPresets::CreateModel(QoSUICyclops::kDefaultPupillaryDistance);
        m_deviceMappings = qoMake<QoSUIDeviceMappings>();
        if (iWithScreen) {
            const auto screen = qoMake<QoSUIScreen>();
            screen->SetPhysicalSize(640, 512);
            screen->SetPhysicalLocalMatrix(KryMathTransformation::Translation({0, 0, -500}));
            m_interactionContext->PhysicalEnvironment()->AddScreen(screen.Get());
        }
    }

    // Called while the wall is composed, so the scheduler's state at this moment tells whether
    // frames were started before or after composing. The result is whatever the test has chosen.
    HRESULT ConstructNavigation(QoSUIInteractionContext*, QoSUINavigationModes&) const override {
        hadFramesWhileComposing = QoScheduler::GetInstance()->IsRunning();
        return navigationResult;
    }

    HRESULT GetSUIScenarioConfigurationFile(KryUnicodeString& oFileName) const override {
        oFileName = "hand-made.xml";
        return S_OK;
    }

    using QoSUIScenarioConfiguration::m_deviceConfigurations;
    HRESULT navigationResult = S_OK;
    // Mutable because the const ConstructNavigation writes it.
    mutable bool hadFramesWhileComposing = false;
};

class Wall : public testing::Test {
protected:
    // The listener is added before Activate, or the first change would be missed. It writes to the
    // fixture's list, which is declared first and so outlives the fixture's pointer to the wall. A
    // second call replaces that pointer but keeps the changes already noted.
    HRESULT Start(QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration) {
        wall = qoMake<QoSUIScenarioWall>(std::move(iConfiguration));
        QoSUIManager::GetInstance()->StoreScenario(wall.Get());
        const auto note = [this](const QoScenarioEvtArgs& iArgs) { changes.push_back(iArgs.GetChange()); };
        wall->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                      qoFunctionHandler<QoScenarioEvtArgs>(note).Get());
        return wall->Activate(viewer.Get());
    }

    std::vector<QoScenarioEvtArgs::QoScenarioChange> changes;
    TestViewer viewer;
    QoUnknownPtr<QoSUIScenarioWall> wall;
};

TEST_F(Wall, ComposesTheBehavioursThatItsConfigurationCallsFor) {
    QoSimulatedDevice::PlugVRPN({"Tracker0"});
    QoSimulatedDevice::PlugGamepad();
    Start(QoSUICaveScenarioConfiguration::Create(QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("wall.xml")));
    // ElementsAre compares the order too, so a behaviour composed earlier or later than listed
    // fails the test.
    EXPECT_THAT(BehaviourClassesOf(*wall), ElementsAre("QoSUIViewpointsUpdateBehaviour", "QoSUITextOverlayBehaviour",
                                                       "QoSUINavigationBehaviour", "QoSUITrackingBehaviour"));
    wall->Deactivate();
    EXPECT_THAT(BehaviourClassesOf(*wall), IsEmpty());

    Start(QoSUIDesktopWallScenarioConfiguration::Create());
    EXPECT_THAT(BehaviourClassesOf(*wall), ElementsAre("QoSUIAuditoriumBehaviour", "QoSUITextOverlayBehaviour"));
}

TEST_F(Wall, AnnouncesAndLogsEachChangeOnceAndEndsWithItsViewer) {
    EXPECT_EQ(Start(qoMake<HandMadeWall>()), S_OK);
    // Activating an active wall succeeds but must do nothing: the list of changes below holds a
    // single Activated.
    EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
    viewer->RunFrame(16);
    // Destroying the viewer ends the wall by itself. The Deactivate that follows still succeeds
    // and announces nothing more.
    viewer.Destroy();
    EXPECT_FALSE(wall->IsActive());
    EXPECT_EQ(wall->Deactivate(), S_OK);
    {
        // A host that steps its scenarios by hand.
        const ExpectedChecks stepped{"_pVuzViewer"};
        EXPECT_EQ(wall->CallDirector(), E_FAIL);
    }
    EXPECT_EQ(wall->Activate(nullptr), E_INVALIDARG);
    const ExpectedChecks checks{"iViewer->HasWindow()"};
    EXPECT_EQ(wall->Activate(DestroyedViewer().Get()), E_INVALIDARG);

    EXPECT_THAT(changes, ElementsAre(QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated));
    const std::string log = ReadWholeFile(QoSUIErrorHandler::GetInstance()->GetLogFilePath().Utf8());
    for (const char* line :
         {"Wall Scenario Activation", "Selected configuration file : hand-made.xml", "Wall Scenario Deactivation"})
        EXPECT_THAT(log, HasSubstr(line));
}

TEST_F(Wall, ChangesNothingWithoutAConfiguration) {
    const ExpectedChecks checks{"m_configuration.Get()"};
    // The wall fails before it takes hold of the viewer or starts frames, so there is nothing to
    // give back.
    EXPECT_EQ(Start(nullptr), E_FAIL);
    EXPECT_FALSE(wall->GetVuzViewer());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

// Two parts are spoiled at once: the model has no screen and the device has no type. What the
// attempt took must be released before Activate returns, without waiting for Deactivate.
TEST_F(Wall, GivesBackWhatAFailedActivationTookAtOnce) {
    const auto configuration = qoMake<HandMadeWall>(/*iWithScreen=*/false);
    configuration->m_deviceConfigurations = {QoDeviceHandleConfiguration::Create()};
    // An unusual angle, so that a camera changed by the attempt and not restored would be seen.
    viewer.Viewpoint().SetAngle(20.0F);
    EXPECT_EQ(Start(configuration), E_FAIL);
    EXPECT_FALSE(ContextOf(*wall));
    EXPECT_FALSE(wall->GetVuzViewer());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_EQ(wall->Activate(viewer.Get()), E_FAIL);
    // The device without a type is reported although the model has failed already.
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("DeviceERR_0001"));
    EXPECT_THAT(RecordedErrors().front().diagnostic, HasSubstr("None"));
    // Both attempts reported the same fault. It stays one record with a count of 2 and does not
    // become two records.
    EXPECT_EQ(RecordedErrors().front().times, 2U);

    EXPECT_EQ(wall->Deactivate(), S_OK);
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_EQ(viewer.Viewpoint().GetAngle(), 20.0F);
    EXPECT_THAT(changes, IsEmpty());
}

// Unlike a broken model, a failed navigation makes Activate return E_FAIL and yet leaves the wall
// running. A caller cannot take the failure to mean that nothing is active.
TEST_F(Wall, IsActiveThoughItsNavigationFailed) {
    const auto configuration = qoMake<HandMadeWall>();
    configuration->navigationResult = E_UNEXPECTED;
    EXPECT_EQ(Start(configuration), E_FAIL);
    EXPECT_TRUE(wall->IsActive());
}

TEST_F(Wall, StartsTheFramesLastWhileARecordIsMadeOrPlayed) {
    using Mode = QoRecordServices::Mode;
    for (const Mode mode : {Mode::Live, Mode::Capture, Mode::Replay}) {
        QoRecordServices::SetMode(mode);
        const auto configuration = qoMake<HandMadeWall>();
        Start(configuration);
        // Live, the scheduler already runs while the wall is composed. In Capture and Replay it
        // starts afterwards, so no frame falls into the composing.
        EXPECT_EQ(configuration->hadFramesWhileComposing, mode == Mode::Live);
        EXPECT_TRUE(QoScheduler::GetInstance()->IsRunning());
        wall->Deactivate();
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }
}

// The time of the last frame is kept across walls. The first frame of the second wall therefore
// sees the 500 spent between them plus its own 16, which is 516; the next sees just 20.
TEST_F(Wall, CountsTheTimeSinceTheLastFrameOfAnyWall) {
    Start(qoMake<HandMadeWall>());
    viewer->RunFrame(16);
    wall->Deactivate();
    QoClock::Advance(500);

    Start(qoMake<HandMadeWall>());
    const auto behaviour = qoMake<RecordingBehaviour>();
    wall->AddBehaviour(behaviour);
    viewer->RunFrame(16);
    viewer->RunFrame(20);
    EXPECT_THAT(behaviour->steps, ElementsAre(516.0, 20.0));
}

TEST_F(Wall, AssumesFullHdWithoutAMonitor) {
    VisDisplayInfo::SetMonitors({});
    Start(qoMake<HandMadeWall>());
    EXPECT_EQ(ContextOf(*wall)->PhysicalEnvironment()->Screen(0)->DisplayResolution(), QoSUIScreen::Pixels(1920, 1080));
}

TEST_F(Wall, MayBeEndedInTheMiddleOfAFrame) {
    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    const auto configuration = QoSUIDesktopWallScenarioConfiguration::Create();
    configuration->DefaultNavigation(QoSUIDesktopWallScenarioConfiguration::NavMode::Fly);
    Start(configuration);
    viewer->RunFrame(16);

    // The handler is added after one quiet frame, so it is the movement from the stick that
    // triggers it. It then deactivates the wall from inside the frame that is updating it, and
    // that frame must still finish with S_OK.
    ContextOf(*wall)->AddHandler(QoSUIEvents::SUIEntityUpdated(),
                                 qoFunctionHandler([this] { wall->Deactivate(); }).Get(), kDefaultHandlerOption);
    gamepad->SetAnalog(kLeftStickY, 1.0);
    EXPECT_EQ(viewer->RunFrame(16), S_OK);
    EXPECT_FALSE(wall->IsActive());
}

TEST_F(Wall, RestoresTheViewerWhenItDiesWithTheManager) {
    Start(qoMake<HandMadeWall>());
    // No Deactivate is called. Once the fixture lets go, collecting the singletons ends the wall,
    // and its end has to restore the window and stop the frames.
    wall.Reset();
    QoSingletonGarbageCollector::Collect();
    EXPECT_FALSE(viewer->IsFullScreen());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
}

} // namespace
