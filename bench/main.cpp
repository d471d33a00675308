#include "Pictures.h"
#include "TargetReporter.h"
#include "Workloads.h"
#include "setups/Installation.h"
#include "support/Allocations.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

constexpr int kRepetitions = 5;
constexpr int kWarmUpSteps = 1'000;
constexpr int kSoakSteps = 100'000;
/// Freed blocks that the allocator keeps at hand count as in use. A leak of one byte in ten steps exceeds this.
constexpr double kHeapNoise = 8192;

/// Every run builds its set-up anew, and would repeat what that reports.
void PrintEachFailedCheckOnce() {
    KryCheck::SetHandler([printed = std::set<std::string>()](const KryFailedCheck& iCheck) mutable {
        if (printed.insert(iCheck.text).second)
            std::fprintf(stderr, "%s:%d: check failed: %s\n", iCheck.file, iCheck.line, iCheck.text);
    });
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Times the workload's steps and counts their allocations. Answers by how many bytes the heap grew meanwhile.
template <class Workload>
double RunSteps(benchmark::State& ioState, Workload&& ioWorkload) {
    for (int step = 0; step < kWarmUpSteps; ++step)
        ioWorkload.Step();

    const double heapBefore = HeapInUse();
    const std::size_t allocations = CountAllocations([&] {
        for ([[maybe_unused]] const auto iteration : ioState)
            ioWorkload.Step();
    });
    const double growth = HeapInUse() - heapBefore;

    ioState.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    ioWorkload.Verify();
    return growth;
}

/// Registers two benchmarks: the name itself for the time of a step, and "memory/" and the name for a long run.
template <class Workload, class... Arguments>
void Register(const std::string& iName, Arguments... iArguments) {
    const auto run = [=](benchmark::State& ioState) {
        try {
            return RunSteps(ioState, Workload(iArguments...));
        } catch (const IdleWorkload& error) {
            ioState.SkipWithError(error.what());
            return 0.0;
        }
    };
    const auto soak = [run](benchmark::State& ioState) {
        const double growth = run(ioState);
        ioState.counters["heap_growth"] = growth;
        if (growth > kHeapNoise)
            ioState.SkipWithError(("the heap grew by " + std::to_string(std::lround(growth)) + " bytes").c_str());
    };
    benchmark::RegisterBenchmark(iName.c_str(), run)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("memory/" + iName).c_str(), soak)->Iterations(kSoakSteps - kWarmUpSteps);
}

} // namespace

int main(int iArgumentCount, char** iArguments) {
    benchmark::Initialize(&iArgumentCount, iArguments);
    if (benchmark::ReportUnrecognizedArguments(iArgumentCount, iArguments))
        return EXIT_FAILURE;
    const Installation installation;
    PrintEachFailedCheckOnce();

    Register<FloorWorkload>("floor");
    Register<LateMatricesWorkload>("late_matrices");
    Register<CaveWorkload>("frame_cave");
    Register<HeadsetWorkload>("frame_hmd");
    for (const std::size_t peers : {8, 64})
        Register<HeadsetWorkload>("frame_peers/" + std::to_string(peers), peers);
    RegisterPictureBenchmarks();

    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.SawError() ? EXIT_FAILURE : EXIT_SUCCESS;
}
