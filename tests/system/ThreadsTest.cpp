#include "core/entities/QoSUIInteractionContext.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "setups/Stage.h"
#include "support/Checks.h"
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

} // namespace
