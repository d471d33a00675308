#include "core/entities/QoSUIInteractionContext.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "setups/Errors.h"
#include "setups/Stage.h"
#include "support/Checks.h"
#include "support/TestMain.h"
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
    // Each fault is one error of the list, which counts its repeats.
    const auto timesOf = [&](std::string_view iKey) -> long long {
        const auto isOfKey = [&](const KryError* iError) { return iError->GetMsgId().Utf8() == iKey; };
        EXPECT_EQ(std::ranges::count_if(recorded, isOfKey), 1) << iKey;
        const auto found = std::ranges::find_if(recorded, isOfKey);
        return found == recorded.end() ? 0 : static_cast<long long>(errors.GetTimesRecorded(**found));
    };
    EXPECT_EQ(timesOf("ModelFileERR_0001"), meshesRead.load());
    EXPECT_EQ(timesOf("DeviceLostERR_0001"), unplugged);
    EXPECT_EQ(timesOf("DeviceBackERR_0001"), pluggedIn);
    EXPECT_GE(unplugged, kFramesOfTheTest / kFramesPerVisit / 2);
    // A file's fault is the user's, told in words, and no failed check.
    EXPECT_THAT(reports.Texts(), testing::Not(testing::Contains(testing::HasSubstr("Mesh not read"))));
}

} // namespace
