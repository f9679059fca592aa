// Runs the benchmarks that are named, or all, and prints "name value target ok|MISS" for each figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The limit itself still counts as met, so a figure of 0 passes an upper bound of 0. NaN fails
// both comparisons.
struct Target {
    enum Bound { kAtMost, kAtLeast };

    bool isMetBy(double value) const { return bound == kAtMost ? value <= limit : value >= limit; }

    // `report` finds a benchmark's targets by this beginning: `path_far` gets both `path_far` and
    // `path_far_vs_plain`. A benchmark named just `path` would claim `path_vs_plain` as well.
    std::string_view figure;  // begins with the name of its benchmark
    Bound bound;
    double limit;
};

constexpr Target kTargets[]{
    {"crowd_vs_bare", Target::kAtMost, 1.5},    {"crowd_growth", Target::kAtMost, 12},
    {"steady_allocations", Target::kAtMost, 0}, {"path_vs_plain", Target::kAtLeast, 40},
    {"path_far", Target::kAtMost, 0.1},         {"path_far_vs_plain", Target::kAtLeast, 20},
    {"receive_frame", Target::kAtMost, 0.1},    {"window_open_first", Target::kAtMost, 3},
    {"window_open_again", Target::kAtMost, 1},  {"crowd_memory", Target::kAtMost, 200},
    {"soak_growth", Target::kAtMost, 1.05},
};

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) report(run.run_name.function_name, run.counters);
    }

    bool allMet() const { return allMet_; }

private:
    // The counters come by value because each figure is extracted from them. What remains has no
    // target and goes to standard error.
    void report(const std::string& benchmark, benchmark::UserCounters counters) {
        for (const Target& target : kTargets) {
            if (!target.figure.starts_with(benchmark)) continue;
            // A scenario that failed has no value, which meets no target.
            const auto counter = counters.extract(std::string(target.figure));
            const double value = counter ? counter.mapped().value : NAN;
            const bool met = target.isMetBy(value);
            fmt::print("{} {:.3f} {} {}\n", target.figure, value, target.limit, met ? "ok" : "MISS");
            allMet_ = allMet_ && met;
        }
        // Flushed so that the figures appear ahead of their background when both streams end up in
        // the same place.
        std::fflush(stdout);
        for (const auto& [name, counter] : counters)
            fmt::print(stderr, "    {} {:.4f}\n", name, counter.value);
    }

    bool allMet_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of `argv`, so names remain. The pattern is tied to
    // the beginning only: `path` runs every benchmark whose name starts that way.
    const std::string filter = fmt::format("^({})", fmt::join(argv + 1, argv + argc, "|"));
    FigureReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter, argc > 1 ? filter : "all");
    // A filter that matches nothing is a failure too, so a mistyped name does not pass.
    return count > 0 && reporter.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
