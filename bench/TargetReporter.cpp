#include "TargetReporter.h"

#include <cstdio>
#include <ostream>

namespace {

struct Target {
    const char* benchmark;
    double largestRatio;
    const char* yardstick;
};

constexpr Target kTargets[] = {
    {"late_matrices", 6, "floor"},
    {"frame_cave", 500, "floor"},
    {"frame_hmd", 1000, "floor"},
    {"frame_peers/64", 9, "frame_peers/8"},
};

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& iRuns) {
    std::vector<Run> shown;
    for (const Run& run : iRuns) {
        const bool isMedian = run.aggregate_name == "median";
        if (isMedian)
            m_medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        m_sawError = m_sawError || run.error_occurred;
        if (isMedian || run.error_occurred || run.repetitions == 1)
            shown.push_back(run);
    }
    ConsoleReporter::ReportRuns(shown);
}

void TargetReporter::Finalize() {
    GetOutputStream() << std::endl;
    for (const auto& [benchmark, largestRatio, yardstick] : kTargets) {
        if (!m_medians.contains(benchmark) || !m_medians.contains(yardstick))
            continue;
        const double ratio = m_medians[benchmark] / m_medians[yardstick];
        std::printf("%-15s %6.1f x %-14s at most %4.0f: %s\n", benchmark, ratio, yardstick, largestRatio,
                    ratio <= largestRatio ? "met" : "MISSED");
    }
}
