#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

/// Prints the usual table, and then how the median CPU times compare with their targets.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& iRuns) override;
    void Finalize() override;

    /// Whether a benchmark ended with an error. A missed target is none, since times depend on the machine's load.
    bool SawError() const { return m_sawError; }

private:
    std::map<std::string, double> m_medians; ///< nanoseconds, by benchmark
    bool m_sawError = false;
};
