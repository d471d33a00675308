#include "core/entities/QoSUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "setups/Errors.h"
#include "setups/Stage.h"
#include "support/Checks.h"
#include "support/OwnProcess.h"
#include "support/SetUpFiles.h"
#include "support/TestMain.h"
#include "support/Viewer.h"
#include "system/Observation.h"
#include "system/RandomDevices.h"
#include "system/Rig.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The threads share only relaxed counters: anything stronger would order them, and hide a race from the sanitizer.
constexpr auto kUnordered = std::memory_order_relaxed;

constexpr int kFrames = 300;
constexpr int kFramesToOpenTheDisplays = 3;
constexpr int kFramesAfterTheEnd = 20;

void Pause() {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

/// Repeats a task on a thread of its own, a few times for each frame, beside that frame.
class Companion {
public:
    Companion(int iRunsPerFrame, std::function<void()> iTask)
        : m_runsPerFrame(iRunsPerFrame), m_thread([this, task = std::move(iTask)](const std::stop_token& iStop) {
              while (!iStop.stop_requested()) {
                  if (m_runsOwed.load(kUnordered) > 0) {
                      task();
                      m_runsOwed.fetch_sub(1, kUnordered);
                  }
                  Pause();
              }
          }) {}

    /// Waits for the runs of the frame before, so that neither thread leaves the other behind.
    void BeginFrame() {
        while (m_runsOwed.load(kUnordered) > 0)
            Pause();
        m_runsOwed.store(m_runsPerFrame, kUnordered);
    }

private:
    const int m_runsPerFrame;
    std::atomic<int> m_runsOwed = 0;
    std::jthread m_thread;
};

/// The keys under which the viewer's windows have their matrix algorithms.
std::vector<const l_KrySupport*> SupportsOf(const KryVuzViewer& iViewer) {
    const KryGraphicWindow& window = *iViewer.GetSupport();
    std::vector<const l_KrySupport*> supports{window.GetLetter()};
    for (int display = 0; display < window.GetSubWindowCount(); ++display)
        supports.push_back(window.GetSubWindow(display)->GetLetter());
    return supports;
}

/// Answers how many of the views were valid.
int ComputeLateMatrices(const std::vector<const l_KrySupport*>& iSupports) {
    int valid = 0;
    for (const l_KrySupport* const support : iSupports) {
        for (const QoVPRole role : {QoVPRole::Main, QoVPRole::Left, QoVPRole::Right}) {
            const auto algo = QoVPAlgoRepository::Instance()->FindMatrixAlgo(support, role);
            const QoVPMatrixResult view = algo ? algo->Compute({.radius = 5000.0F}) : QoVPMatrixResult();
            EXPECT_TRUE(IsFinite(view.frustum));
            EXPECT_TRUE(std::ranges::all_of(view.eyeFrame, [](double iValue) { return std::isfinite(iValue); }));
            valid += view.valid ? 1 : 0;
        }
    }
    return valid;
}

using SetUpThreads = RigTest;

TEST_P(SetUpThreads, ARendererAndADeviceWorkBesideTheFramesAndBeyondTheEnd) {
    // Which samples meet in one frame is up to the threads, so which refusals are reported differs from run to run.
    // RandomInput, which is repeatable, holds the failed checks to their list.
    const CapturedChecks refusals;
    Stage stage(GetParam().setUp, {}, Stage::Start::Later);
    const MatrixInspector inspector(stage);
    ASSERT_TRUE(stage.Activate());
    RandomDevices devices(stage.Devices(), Dice(0));
    const auto runFrame = [&] {
        devices.RaiseEvents();
        stage.RunFrame();
    };
    for (int frame = 0; frame < kFramesToOpenTheDisplays; ++frame) {
        devices.Post();
        runFrame();
    }
    const KryMathTransformation start = ContextOf(stage)->GetMatrix();

    int validViews = 0;
    bool hasMoved = false;
    {
        Companion renderer(4,
                           [&, supports = SupportsOf(stage.Viewer())] { validViews += ComputeLateMatrices(supports); });
        Companion device(2, [&] { devices.Post(); });
        for (int frame = 0; frame < kFrames + kFramesAfterTheEnd; ++frame) {
            renderer.BeginFrame();
            device.BeginFrame();
            if (frame < kFrames)
                hasMoved = hasMoved || ContextOf(stage)->GetMatrix() != start;
            else if (frame == kFrames)
                stage.Viewer().Destroy();
            runFrame();
            ASSERT_TRUE(inspector.AllAreFinite()) << "in frame " << frame;
        }
    }
    EXPECT_GT(validViews, kFrames);
    EXPECT_TRUE(hasMoved);
}

/// One for each kind of sensor that the algorithms read, and for each way in which gestures move the room.
std::vector<Rig> RigsWithLateMatrices() {
    constexpr std::string_view kNames[] = {"cave", "wall", "hmd", "hmd-gestures", "hololens"};
    std::vector<Rig> rigs = Rigs();
    std::erase_if(rigs, [&](const Rig& iRig) { return std::ranges::count(kNames, iRig.name) == 0; });
    return rigs;
}

INSTANTIATE_TEST_SUITE_P(, SetUpThreads, testing::ValuesIn(RigsWithLateMatrices()), NameOfRig);

/// What a status panel on a thread of its own shows of the error manager: the words of each new error, and the count.
struct StatusPanel {
    void Show(const QoISUIErrorManager& iErrors) {
        std::vector<QoUnknownPtr<KryError>> errors;
        iErrors.GetErrorsList(errors);
        // Nothing is forgotten meanwhile, so the list only grows.
        if (errors.size() < shownCount || iErrors.GetErrorCount() < errors.size())
            ++countsAmiss;
        for (std::size_t index = shownCount; index < errors.size(); ++index) {
            if (errors[index]->GetNLSRequest().IsEmpty() || errors[index]->GetNLSDiagnostic().IsEmpty())
                ++textsAmiss;
        }
        shownCount = std::max(shownCount, errors.size());
    }

    std::size_t shownCount = 0;
    int countsAmiss = 0;
    int textsAmiss = 0;
};

TEST(ErrorManagerThreads, IsReadOnAnotherThreadWhileFramesRunAHeadsetComesAndGoesAndMeshesAreRefused) {
    constexpr int kFramesOfTheTest = 80;
    constexpr int kFramesPerVisit = 5; ///< with the headset plugged in, and then without it
    const KryUnicodeString mesh = WriteTestFile("Crate.wvr", "wvr 1\nv 1 2\n").c_str();
    const CapturedChecks reports;
    Stage stage(*FindSetUp("hmd"));
    ASSERT_TRUE(stage.HasStarted());
    QoISUIErrorManager& errors = ErrorManager();
    QoUnknownPtr<QoSimulatedDevice> headset = stage.Devices().AllComponents().begin()->second.device;
    int unplugged = 0;
    int pluggedIn = 0;
    std::atomic<int> meshesRead = 0;
    StatusPanel panel;
    {
        Companion panelThread(2, [&] {
            panel.Show(errors);
            // The whole list in words, as a panel that is opened shows it.
            if (panel.shownCount > 0 && errors.GetErrorMessage().IsEmpty())
                ++panel.textsAmiss;
        });
        Companion meshThread(1, [&] {
            EXPECT_EQ(KryReadWvr(mesh), nullptr);
            meshesRead.fetch_add(1, kUnordered);
        });
        for (int frame = 1; frame <= kFramesOfTheTest; ++frame) {
            panelThread.BeginFrame();
            meshThread.BeginFrame();
            if (frame % kFramesPerVisit == 0 && headset->IsPlugged()) {
                headset->Unplug();
                ++unplugged;
            } else if (frame % kFramesPerVisit == 0) {
                headset = QoSimulatedDevice::PlugHeadset();
                ++pluggedIn;
            }
            stage.RunFrame();
        }
    }
    EXPECT_EQ(panel.countsAmiss, 0);
    EXPECT_EQ(panel.textsAmiss, 0);
    EXPECT_GT(panel.shownCount, 0U);
    std::vector<KryError*> recorded;
    errors.GetErrorsList(recorded);
    const auto isOfKey = [](std::string_view iKey) {
        return [iKey](const KryError* iError) { return iError->GetMsgId().Utf8() == iKey; };
    };
    // The refused mesh is one error of the list, which counts its repeats.
    ASSERT_EQ(std::ranges::count_if(recorded, isOfKey("ModelFileERR_0001")), 1);
    EXPECT_EQ(static_cast<int>(errors.GetTimesRecorded(**std::ranges::find_if(recorded, isOfKey("ModelFileERR_0001")))),
              meshesRead.load());
    // Each change of the headset is told, and the newest of them tells how it is.
    EXPECT_EQ(std::ranges::count_if(recorded, isOfKey("DeviceLostERR_0001")), unplugged);
    EXPECT_EQ(std::ranges::count_if(recorded, isOfKey("DeviceBackERR_0001")), pluggedIn);
    const auto newest = std::ranges::find_if(recorded.rbegin(), recorded.rend(), [](const KryError* iError) {
        return iError->GetMsgId().Utf8() == "DeviceLostERR_0001" || iError->GetMsgId().Utf8() == "DeviceBackERR_0001";
    });
    ASSERT_NE(newest, recorded.rend());
    EXPECT_EQ((*newest)->GetMsgId().Utf8(), headset->IsPlugged() ? "DeviceBackERR_0001" : "DeviceLostERR_0001");
    EXPECT_GE(unplugged, kFramesOfTheTest / kFramesPerVisit / 2);
    // A file's fault is the user's, told in words, and no failed check.
    EXPECT_THAT(reports.Texts(), testing::Not(testing::Contains(testing::HasSubstr("Mesh not read"))));
}

TEST(ErrorManagerThreads, StaysBoundedAsAHostRunsForHoursWhileALoaderRefusesMeshesAndAPanelReadsAndResets) {
    constexpr int kRounds = 200;
    constexpr int kReadsPerRound = 15; ///< 3000 reads of the broken mesh in all
    constexpr int kRoundsPerReset = 50;
    const KryUnicodeString broken = WriteTestFile("Broken.wvr", "wvr 1\nv 1 2\n").c_str();
    const KryUnicodeString cut = WriteTestFile("Cut.wvr", "wvr 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 ").c_str();
    const CapturedChecks reports;
    Stage stage(*FindSetUp("hmd"));
    ASSERT_TRUE(stage.HasStarted());
    QoUnknownPtr<QoSimulatedDevice> headset = stage.Devices().AllComponents().begin()->second.device;
    QoISUIErrorManager& errors = ErrorManager();
    errors.Reset();
    std::atomic<int> cutReads = 0;
    std::atomic<std::size_t> longestList = 0;
    std::atomic<int> textsAmiss = 0;
    {
        Companion loader(kReadsPerRound, [&] {
            EXPECT_EQ(KryReadWvr(broken), nullptr);
            if (cutReads.load(kUnordered) < 20 && cutReads.fetch_add(1, kUnordered) < 20) {
                EXPECT_EQ(KryReadWvr(cut), nullptr);
            }
        });
        Companion panel(2, [&] {
            std::vector<QoUnknownPtr<KryError>> lent;
            errors.GetErrorsList(lent);
            std::size_t longest = longestList.load(kUnordered);
            while (lent.size() > longest && !longestList.compare_exchange_weak(longest, lent.size(), kUnordered)) {
            }
            for (const QoUnknownPtr<KryError>& error : lent) {
                if (error->GetNLSDiagnostic().IsEmpty())
                    textsAmiss.fetch_add(1, kUnordered);
            }
            // The whole list in words, as a panel that is opened shows it; a reset may have emptied it meanwhile.
            static_cast<void>(errors.GetErrorMessage());
        });
        for (int round = 1; round <= kRounds; ++round) {
            loader.BeginFrame();
            panel.BeginFrame();
            // A headset that flaps between lost and back.
            if (headset->IsPlugged())
                headset->Unplug();
            else
                headset = QoSimulatedDevice::PlugHeadset();
            stage.RunFrame();
            if (round % kRoundsPerReset == 0)
                errors.Reset();
        }
    }
    EXPECT_EQ(textsAmiss.load(), 0);
    // The two meshes, and an error for each change of the headset since the last reset.
    EXPECT_LE(longestList.load(), 2U + kRoundsPerReset);
    EXPECT_LE(errors.GetErrorCount(), 2U);
    EXPECT_EQ(errors.GetOmittedCount(), 0U);
    EXPECT_EQ(cutReads.load(), 20);
    EXPECT_THAT(reports.Texts(), testing::IsEmpty());
    errors.Reset();
}

TEST(ErrorManagerThreads, AMeshRefusedOnAnotherThreadLeavesAFailedDevicesSectionItsExplanation) {
    // Without an installation the devices section, the first that a CAVE's factory reads, cannot be read, and the
    // user is told so with no other fault. Each failed check of the build has a loader thread refuse a mesh meanwhile.
    InOwnProcess("KryInstallPath", nullptr, [] {
        int refused = 0;
        const KryCheck::Handler previous = KryCheck::SetHandler([&refused](const KryFailedCheck&) {
            const KryUnicodeString mesh = ("Crate" + std::to_string(++refused) + ".wvr").c_str();
            std::thread([&mesh] { EXPECT_EQ(KryReadWvr(mesh), nullptr); }).join();
        });
        TestViewer viewer;
        const auto factory = qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(
            viewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, ExampleFile("cave4.xml")));
        EXPECT_FALSE(factory && factory->BuildScenario());
        KryCheck::SetHandler(previous);

        std::vector<KryError*> recorded;
        ErrorManager().GetErrorsList(recorded);
        std::vector<std::string> keys;
        for (const KryError* const error : recorded)
            keys.push_back(error->GetMsgId().Utf8());
        ASSERT_GT(refused, 0) << "no mesh was refused meanwhile";
        EXPECT_THAT(keys, testing::Contains("ModelFileMissingERR_0001"));
        EXPECT_THAT(keys, testing::Contains("XMLERR_0001"));
    });
}

} // namespace
