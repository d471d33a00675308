/*
 * Condenses the benchmark output and judges it against ratios. ReportRuns collects medians while
 * the benchmarks run, and Finalize divides them by those of their yardsticks once all are known.
 */
#include "TargetReporter.h"

#include <cstdio>
#include <ostream>

namespace {

struct Target {
    const char* benchmark;
    double largestRatio;
    const char* yardstick;
};

// Names must equal the registered ones, or Finalize passes over the row. For instance, 64 peers
// may cost at most 9 times what 8 cost.
constexpr Target kTargets[] = {
    {"late_matrices", 6, "floor"},
    {"frame_cave", 500, "floor"},
    {"frame_hmd", 1000, "floor"},
    {"frame_peers/64", 9, "frame_peers/8"},
    {"picture/photo", 1.2, "picture/photo_libjpeg"},
    {"picture/png", 1.2, "picture/png_libpng"},
    {"picture/screenshot", 1.2, "picture/screenshot_libpng"},
    // Each hostile file is at most a megabyte, and the photo a little more.
    {"picture/hostile/png_beyond_a_side", 0.01, "picture/photo"},
    {"picture/hostile/png_short", 0.01, "picture/photo"},
    {"picture/hostile/png_repeats_one_bit", 1, "picture/photo"},
    {"picture/hostile/png_repeats", 0.01, "picture/photo"},
    {"picture/hostile/png_dense_repeats", 0.01, "picture/photo"},
    {"picture/hostile/png_pixel_followed", 1, "picture/photo"},
    {"picture/hostile/png_followed", 2, "picture/photo"},
    {"picture/hostile/jpeg_beyond_a_side", 0.01, "picture/photo"},
    {"picture/hostile/jpeg_far_beyond_a_side", 0.01, "picture/photo"},
    {"picture/hostile/jpeg_short", 0.01, "picture/photo"},
    {"picture/hostile/jpeg_first_coefficients", 2, "picture/photo"},
    {"picture/hostile/jpeg_marker_without_length", 2, "picture/photo"},
    {"picture/hostile/jpeg_restart_marker", 2, "picture/photo"},
    {"picture/hostile/jpeg_many_scans", 3, "picture/photo"},
};

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& iRuns) {
    std::vector<Run> shown;
    for (const Run& run : iRuns) {
        const bool isMedian = run.aggregate_name == "median";
        if (isMedian)
            m_medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        m_sawError = m_sawError || run.error_occurred;
        // Single repetitions are dropped in favour of their median. Benchmarks that run once have
        // no median and are shown as they are.
        if (isMedian || run.error_occurred || run.repetitions == 1)
            shown.push_back(run);
    }
    ConsoleReporter::ReportRuns(shown);
}

void TargetReporter::Finalize() {
    GetOutputStream() << std::endl;
    for (const auto& [benchmark, largestRatio, yardstick] : kTargets) {
        // A filter on the command line may leave out either side. Without this test, operator[]
        // would insert a zero.
        if (!m_medians.contains(benchmark) || !m_medians.contains(yardstick))
            continue;
        const double ratio = m_medians[benchmark] / m_medians[yardstick];
        std::printf("%-42s %7.3f x %-21s at most %5.2f: %s\n", benchmark, ratio, yardstick, largestRatio,
                    ratio <= largestRatio ? "met" : "MISSED");
    }
}
