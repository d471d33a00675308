/*
 * Runs example set-up files and damaged copies of them through the multipipe and wall factories,
 * and checks that the viewer is given back whether the set-up ran or was refused. The
 * parameterised test strips the comments from an example, requires the sound text to run, and then
 * hands each damaged copy to the same method. Each of those calls has its own viewer and scenario,
 * while the simulated hardware belongs to the fixture and serves all copies of one example.
 */
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Scene.h"
#include "support/SetUpFiles.h"
#include "support/Viewer.h"

namespace {

struct Sample {
    const char* name;
    const char* file;
    bool isWall;
    // When false, the attribute that points at the schema is renamed in the text, so the file is
    // read without a schema reference.
    bool isValidated;
};

/// Without its comments, so that every edit falls on something that is read.
std::string ContentOf(const char* iExample) {
    std::string text = ReadWholeFile(ExampleFile(iExample).Utf8());
    constexpr std::string_view kCommentEnd = "-->";
    // For a comment that opens at 1 and has its end marker at 6, 6 + 3 - 1 = 8 characters go,
    // marker included. Each comment in the example has to be closed for this sum to hold.
    for (std::size_t start = text.find("<!--"); start != std::string::npos; start = text.find("<!--"))
        text.erase(start, text.find(kCommentEnd, start) + kCommentEnd.size() - start);
    return text;
}

class DamagedSetUpFile : public testing::TestWithParam<Sample> {
protected:
    static constexpr QoAtomicID kChannelCount = 8;
    static constexpr QoTicks kFrame = 16;

    /// Answers whether the set-up ran.
    bool RunOrRefuse(const std::string& iContent) const {
        const CapturedChecks complaints;
        const TestViewer viewer;
        AddCube(viewer.Scene(), {}, 1000);
        // Taken before anything is built, as the pose that a refused set-up has to leave behind.
        const KryMathTransformation desktopCamera = viewer.Viewpoint().GetPose();

        QoISUIScenario_var scenario = Build(viewer, SetUpFile(iContent));
        if (scenario)
            QoISUIManager::GetManager()->RegisterScenario(scenario);
        const bool runs = scenario && SUCCEEDED(scenario->Activate(viewer.Get()));
        if (runs) {
            UseEveryInput(viewer);
            EXPECT_EQ(scenario->Deactivate(), S_OK);
        } else {
            // A wall keeps what a failed activation has made until it is deactivated.
            if (scenario)
                scenario->Deactivate();
            EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), desktopCamera));
        }
        EXPECT_FALSE(viewer->IsMultipipeMode() || viewer->IsFullScreen());
        EXPECT_EQ(viewer->GetStereoMode(), VisStereoMode::None);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
        // A set-up that ran was steered by the inputs, so its camera need only be finite; the
        // starting pose is asked for only after a refusal.
        EXPECT_TRUE(viewer.Viewpoint().GetPose().IsFinite());
        if (scenario)
            QoISUIManager::GetManager()->UnregisterScenario(scenario);
        return runs;
    }

private:
    static QoISUIScenario_var Build(const TestViewer& iViewer, const KryUnicodeString& iFile) {
        if (GetParam().isWall) {
            const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(iViewer.Get(), iFile));
            // No factory means no scenario, which the caller counts as a refusal.
            return factory ? factory->BuildScenario() : nullptr;
        }
        const auto factory = qoAdopt(
            QoSUIGenericMultipipeScenarioFactory_Create(iViewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, iFile));
        return factory ? factory->BuildScenario() : nullptr;
    }

    /// Twice, since one of the buttons leads to the other navigation mode.
    void UseEveryInput(const TestViewer& iViewer) const {
        // Two presses, each followed by a release, so nothing is held at the end.
        for (const bool isHeld : {false, true, false, true, false}) {
            for (QoAtomicID channel = 0; channel < kChannelCount; ++channel) {
                m_cave.tracking->SetTracker(channel, PoseAt(channel, 1700, 0));
                for (const auto& device : {m_cave.wand, m_gamepad})
                    device->Feed({QoDeviceSample::Analog(channel, isHeld), QoDeviceSample::Button(channel, isHeld)});
            }
            iViewer->RunFrame(kFrame);
        }
    }

    const CaveHardware m_cave;
    const QoUnknownPtr<QoSimulatedDevice> m_gamepad = QoSimulatedDevice::PlugGamepad();
};

TEST_P(DamagedSetUpFile, RunsOrIsRefusedAndGivesTheViewerBackEitherWay) {
    std::string sound = ContentOf(GetParam().file);
    if (!GetParam().isValidated)
        sound = KryUnicodeString(sound).ReplaceAll("xsi:noNamespaceSchemaLocation", "note").Utf8();
    // The undamaged text has to run, or else refusals of its copies would prove nothing.
    ASSERT_TRUE(RunOrRefuse(sound));
    // Either answer will do for a copy, so the result is dropped; the expectations inside
    // RunOrRefuse do the judging.
    ForEachDamagedCopy(sound, 60, [this](const std::string& iContent) { RunOrRefuse(iContent); });
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedSetUpFile,
                         testing::Values(Sample{"Cave", "cave4.xml", false, true},
                                         Sample{"UnvalidatedCave", "cave4.xml", false, false},
                                         Sample{"EarlierCave", "cave4-old.xml", false, true},
                                         Sample{"UnvalidatedWall", "wall.xml", true, false}),
                         [](const auto& iInfo) { return iInfo.param.name; });

} // namespace
