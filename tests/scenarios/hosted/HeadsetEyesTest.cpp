/*
 * Checks that the two eye positions of a running headset scenario stay close to the head and apart
 * from each other, whatever the headset reports and in whatever order. Each test feeds a pose
 * through MoveHead, which remembers it and runs the host, and then AreEyesOnHead compares the eyes
 * with that remembered pose. A check is therefore only meaningful after the move it belongs to.
 * The last test adds other scenarios in viewers of their own and a headset that is unplugged and
 * replaced.
 */
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/SetUpFiles.h"

#include <memory>

namespace {

/// The headset's eye-tracker channels, which report where each eye is in the room.
constexpr QoAtomicID kLeftEyeTracker = 3;
constexpr QoAtomicID kRightEyeTracker = 4;

/// A host's headset, in the fixture's viewer, as the host builds it.
class HeadsetEyes : public MultipipeHost {
protected:
    static QoISUIScenario_var Headset(KryVuzViewer* iViewer) {
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer));
        factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
        return factory->BuildScenario();
    }

    /// Each eye lies no farther from the head than half a wide pupillary distance, and the two lie apart.
    testing::AssertionResult AreEyesOnHead() const {
        constexpr double kHalfWidestPupillaryDistance = 45.0;
        // The head is fed in tracker coordinates, so it goes through Room() before it is compared
        // with the eye positions.
        const KryMathPoint head = Room() * KryMathPoint(m_head.GetOrigin());
        for (const QoVPRole eye : {QoVPRole::Left, QoVPRole::Right}) {
            const double distance = Eye(0, eye).DistanceTo(head);
            if (distance > kHalfWidestPupillaryDistance)
                return testing::AssertionFailure()
                       << "eye " << static_cast<int>(eye) << " at " << testing::PrintToString(Eye(0, eye)) << ", "
                       << distance << " from the head at " << testing::PrintToString(head);
        }
        const double apart = Eye(0, QoVPRole::Left).DistanceTo(Eye(0, QoVPRole::Right));
        // Two eyes that both sat exactly on the head would pass the distance test above, so their
        // separation is tested too. The reported eyes lie 32 to each side: 32 is within 45, and 64
        // apart is more than 50.
        if (apart < 50.0)
            return testing::AssertionFailure() << "the eyes are " << apart << " apart";
        return testing::AssertionSuccess();
    }

    /// Moves the head, and the eyes with it when the headset reports them, in one update and in that order.
    void MoveHead(QoSimulatedDevice& ioHeadset, const KryMathTransformation& iPose, bool iReportsEyes,
                  bool iEyesFirst = false) {
        m_head = iPose;
        std::vector<QoDeviceSample> samples{QoDeviceSample::Tracker(QoHeadsetIDs::kHead, iPose)};
        if (iReportsEyes) {
            // The offsets are applied in the head's own frame, so the eyes turn with it. For an
            // unturned head at x = 300 they land at 268 and 332.
            const auto eyes = {QoDeviceSample::Tracker(kLeftEyeTracker, iPose * PoseAt(-32, 0, 0)),
                               QoDeviceSample::Tracker(kRightEyeTracker, iPose * PoseAt(32, 0, 0))};
            // All samples go out in a single Feed, so their place in this vector decides whether
            // the eyes or the head are reported first.
            samples.insert(iEyesFirst ? samples.begin() : samples.end(), eyes.begin(), eyes.end());
        }
        ioHeadset.Feed(samples);
        Run();
    }

    KryMathTransformation m_head = PoseAt(0, 1700, 0);
};

TEST_F(HeadsetEyes, StayOnTheHeadWhetherTheHeadsetReportsThemBeforeTheStartAfterItOrNever) {
    enum class Report { BeforeTheStart, AfterTheStart, Never };
    for (const Report report : {Report::BeforeTheStart, Report::AfterTheStart, Report::Never}) {
        SCOPED_TRACE(static_cast<int>(report));
        const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
        MoveHead(*headset, PoseAt(0, 1700, 0), report == Report::BeforeTheStart);
        ASSERT_TRUE(Start(Headset(viewer.Get())));
        EXPECT_TRUE(AreEyesOnHead());

        // In the AfterTheStart round the eyes are first reported here, with the scenario already
        // running on head poses alone.
        const bool reportsEyes = report != Report::Never;
        MoveHead(*headset, PoseAt(-26, 1664, 24) * KryMathTransformation::Rotation(0.5, kAxisY), reportsEyes);
        EXPECT_TRUE(AreEyesOnHead());
        MoveHead(*headset, PoseAt(300, 1500, -400), reportsEyes);
        EXPECT_TRUE(AreEyesOnHead());
        Stop();
        headset->Unplug();
    }
}

TEST_F(HeadsetEyes, StayOnTheHeadOfAHeadsetThatReportsItsEyesBeforeItsHead) {
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    // Activated by hand instead of through Start(), so that the first report follows Activate
    // directly. MoveHead runs the host only after feeding it.
    scenario = Headset(viewer.Get());
    Manager().RegisterScenario(scenario);
    ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    // Between the start and the first frame, which places the eyes for as long as the set-up runs.
    MoveHead(*headset, PoseAt(300, 1500, -400), /*iReportsEyes=*/true, /*iEyesFirst=*/true);
    Run(2);
    EXPECT_TRUE(AreEyesOnHead());
    MoveHead(*headset, PoseAt(-26, 1664, 24) * KryMathTransformation::Rotation(0.5, kAxisY), true, true);
    EXPECT_TRUE(AreEyesOnHead());
    Stop();
}

TEST_F(HeadsetEyes, StayOnTheHeadOfAHeadsetPluggedInAgainBesideACaveAWallAndAColleagueRefused) {
    const CaveHardware cave;
    cave.tracking->SetTracker(0, PoseAt(0, 1700, 0));
    const QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
    QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const auto caves = std::make_unique<TestViewer>();
    const auto walls = std::make_unique<TestViewer>();
    const QoISUIScenario_var caveScenario =
        qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(caves->Get(), QoISUIScenarioMultipipe::Mode::Cave,
                                                            ExampleFile("cave4.xml")))
            ->BuildScenario();
    const QoISUIScenario_var wall =
        qoAdopt(QoSUIWallScenarioFactory_Create(walls->Get(), ExampleFile("wall.xml")))->BuildScenario();
    Manager().RegisterScenario(caveScenario);
    ASSERT_EQ(caveScenario->Activate(caves->Get()), S_OK);
    Manager().RegisterScenario(wall);
    ASSERT_EQ(wall->Activate(walls->Get()), S_OK);
    ASSERT_TRUE(Start(Headset(viewer.Get())));
    // Built for the viewer in which the CAVE is already active, so its activation has to fail
    // without disturbing the headset.
    const QoISUIScenario_var colleague = Headset(caves->Get());
    Manager().RegisterScenario(colleague);
    EXPECT_TRUE(FAILED(colleague->Activate(caves->Get())));
    MoveHead(*headset, PoseAt(0, 1700, 0), true);
    EXPECT_TRUE(AreEyesOnHead());

    headset->Unplug();
    Run(2);
    headset = PlugHeadset();
    MoveHead(*headset, PoseAt(0, 1700, 0), false);
    Run(2);
    EXPECT_TRUE(AreEyesOnHead());
    // The new headset has reported no eyes, so positions kept from the old one would show here.
    // Its right eye, left at (32, 1700, 0), would be about 72 from the head at (-26, 1664, 24),
    // well over the limit of 45.
    MoveHead(*headset, PoseAt(-26, 1664, 24), false);
    EXPECT_TRUE(AreEyesOnHead());

    Stop();
    QoISUIScenario_var registered = colleague;
    Manager().UnregisterScenario(registered);
    // The colleague never became active and is only unregistered, whereas these two are still
    // running and must be deactivated first, while their viewers exist.
    for (const QoISUIScenario_var& other : {caveScenario, wall}) {
        EXPECT_EQ(other->Deactivate(), S_OK);
        QoISUIScenario_var registered = other;
        Manager().UnregisterScenario(registered);
    }
}

} // namespace
