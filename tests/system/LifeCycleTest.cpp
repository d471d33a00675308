/*
 * Ends scenarios of the host's set-ups at several moments of use and checks what stays behind. The
 * cases with an active scenario differ in the ending that they hand to EndInUse, which runs a
 * random user before and after it. For endings that must restore the viewer, it also compares the
 * viewer's belongings with those noted before activation. Weak pointers show whether a scenario
 * has really died, since they do not keep it alive.
 */
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "platform/visbase/VisStylusDevice.h"
#include "setups/Stage.h"
#include "support/Scene.h"
#include "system/Observation.h"
#include "system/RandomUser.h"
#include "system/Rig.h"

#include <map>

namespace {

/// The end comes before the first frame, while the displays open, and in the middle of whatever the user is doing.
constexpr unsigned int kLifetimesInFrames[] = {0, 1, 2, 30, 70, 110};
/// Input goes on after the end, and must find no listener that has been left behind.
constexpr unsigned int kFramesAfterTheEnd = 20;

/// What a scenario adds to a viewer or switches on, and has to take away again.
std::map<std::string, std::size_t> Belongings(const KryVuzViewer& iViewer) {
    // Flags are stored as 0 or 1 beside the counts, so a single comparison of two maps covers them
    // all and a failure names the entry that differs.
    return {{"primitives", ShownUnder(*iViewer.GetMain3DViewpoint()->GetBag()).size()},
            {"flat viewpoints", iViewer.Get2DViewpoints().size()},
            {"listeners", iViewer.GetEventListenerCount()},
            {"environment overloads", iViewer.GetSupport()->GetOverloadCount()},
            {"displays", iViewer.GetSupport()->GetSubWindowCount()},
            {"full screen", iViewer.IsFullScreen()},
            {"stereo", iViewer.GetStereoMode() != VisStereoMode::None},
            {"stylus", iViewer.GetStylusDevice()->GetQoStylusDevice() != nullptr}};
}

class LifeCycle : public RigTest {
protected:
    // Whatever leaves out the comparison, for endings that destroy the viewer or the manager.
    enum class Viewer { IsRestored, Whatever };

    /// For each of the lifetimes: activates a new stage, uses it, ends it in the given way and goes on using it.
    static void EndInUse(Viewer iViewer, const std::function<void(Stage&)>& iEnd) {
        for (const unsigned int lifetime : kLifetimesInFrames) {
            SCOPED_TRACE(testing::Message() << "after " << lifetime << " frames");
            Stage stage(GetParam().setUp, {}, Stage::Start::Later);
            // Taken while the scenario is not yet active, so that it holds only what the host
            // itself put there.
            const auto before = Belongings(stage.Viewer());
            // Made after the stage and so destroyed before it: its destructor still needs the
            // stage to take the renderer away.
            const MatrixInspector inspector(stage);
            ASSERT_TRUE(stage.Activate());

            RandomUser user(stage, lifetime);
            user.RunFrames(lifetime);
            // With a lifetime of 0 this follows the activation directly, before any frame has run.
            iEnd(stage);
            user.RunFrames(kFramesAfterTheEnd);
            EXPECT_TRUE(inspector.AllAreFinite());
            if (iViewer == Viewer::IsRestored) {
                EXPECT_EQ(Belongings(stage.Viewer()), before);
                EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
            }
        }
    }
};

TEST_P(LifeCycle, AScenarioThatIsNeverActivatedGoesBeforeOrAfterItsViewer) {
    for (const bool viewerGoesFirst : {false, true}) {
        QoWeakPtr<KryBaseUnknown> scenario;
        {
            Stage stage(GetParam().setUp, {}, Stage::Start::Later);
            ASSERT_TRUE(stage.Scenario());
            scenario = stage.Scenario()->GetImpl();
            RandomUser(stage).RunFrames(kFramesAfterTheEnd);
            EXPECT_FALSE(stage.Scenario()->IsActive());
            if (viewerGoesFirst)
                stage.Viewer().Destroy();
        }
        // Empty only if neither the manager nor anything else still holds the scenario once the
        // stage has gone.
        EXPECT_FALSE(scenario);
    }
}

TEST_P(LifeCycle, EachDeactivationRestoresTheViewer) {
    EndInUse(Viewer::IsRestored, [](Stage& ioStage) {
        EXPECT_EQ(ioStage.Scenario()->Deactivate(), S_OK);
        EXPECT_FALSE(ioStage.Scenario()->IsActive());
        // A set-up that serves once cannot be activated again, so its test stops after the first
        // deactivation.
        if (GetParam().servesOnce)
            return;
        RandomUser user(ioStage);
        // Uses without a frame or with just one alternate with longer ones. EndInUse compares
        // after the last round, so whatever each activation leaves behind adds up until then.
        for (const unsigned int lifetime : {0, 15, 1, 15}) {
            ASSERT_TRUE(ioStage.Activate());
            user.RunFrames(lifetime);
            EXPECT_TRUE(ioStage.Scenario()->IsActive());
            EXPECT_EQ(ioStage.Scenario()->Deactivate(), S_OK);
        }
    });
}

TEST_P(LifeCycle, AnActiveScenarioEndsWithItsViewer) {
    EndInUse(Viewer::Whatever, [](Stage& ioStage) {
        ioStage.Viewer().Destroy();
        EXPECT_FALSE(ioStage.Scenario()->IsActive());
        EXPECT_EQ(ioStage.Scenario()->GetVuzViewer(), nullptr);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    });
    // The repository is shared by all stages, so this is asked once the last of them has gone and
    // covers all the lifetimes together.
    EXPECT_EQ(QoVPAlgoRepository::Instance()->GetMatrixAlgoCount(), 0);
}

TEST_P(LifeCycle, AScenarioReleasedWhileActiveRestoresTheViewer) {
    EndInUse(Viewer::IsRestored, [](Stage& ioStage) {
        // Takes over the stage's reference. Once the manager's and this one are given up, the
        // still active scenario has to die, and must clean up the viewer on its way.
        QoISUIScenario_var scenario = ioStage.TakeScenario();
        const QoWeakPtr<KryBaseUnknown> released = scenario->GetImpl();
        QoISUIManager::GetManager()->UnregisterScenario(scenario);
        scenario.Reset();
        EXPECT_FALSE(released);
    });
}

TEST_P(LifeCycle, AnActiveScenarioDiesWithTheManager) {
    EndInUse(Viewer::Whatever, [](Stage& ioStage) {
        // The reference taken from the stage ends with this statement, so the test itself no
        // longer keeps the scenario alive when the singletons are collected.
        const QoWeakPtr<KryBaseUnknown> released = ioStage.TakeScenario()->GetImpl();
        QoSingletonGarbageCollector::Collect();
        EXPECT_FALSE(released);
    });
}

INSTANTIATE_TEST_SUITE_P(, LifeCycle, testing::ValuesIn(Rigs()), NameOfRig);

TEST(Rigs, CoverEverySetUpOfTheHost) {
    // A count of 0 means a set-up that no system test runs, and 2 means one that is run twice.
    for (const ::SetUp& setUp : SetUps())
        EXPECT_EQ(std::ranges::count(Rigs(), setUp.name, &Rig::name), 1) << setUp.name;
}

} // namespace
