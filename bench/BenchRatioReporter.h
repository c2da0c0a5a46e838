// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace quavolin {

// The console report, followed by the ratio of two benchmarks of the same run against its
// goal: the figure that matters is how much slower our code is than the plain work it does.
class BenchRatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string measured;
        std::string baseline;
        double goal;
    };

    explicit BenchRatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), m_ratios(std::move(ratios))
    {
    }

    // The program's main: runs the benchmarks selected on the command line, then prints the ratios.
    static int runAll(int argc, char** argv, std::vector<Ratio> ratios)
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        BenchRatioReporter reporter(std::move(ratios));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            // With repetitions the median stands for the benchmark; otherwise its only run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !m_fromMedian[run.run_name.function_name]))
                m_seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
            m_fromMedian[run.run_name.function_name] |= median;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& r : m_ratios) {
            const auto measured = m_seconds.find(r.measured), baseline = m_seconds.find(r.baseline);
            if (measured == m_seconds.end() || baseline == m_seconds.end())
                continue;
            const double ratio = measured->second / baseline->second;
            GetOutputStream() << std::fixed << std::setprecision(2) << "ratio " << r.measured << " / "
                              << r.baseline << " = " << ratio << " (goal <= " << r.goal
                              << "): " << (ratio <= r.goal ? "met" : "MISSED") << std::endl;
        }
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_seconds;
    std::map<std::string, bool> m_fromMedian;
};

} // namespace quavolin
