#pragma once
// The main of every benchmark program, and the check of the work a benchmark
// times. A benchmark whose work came out wrong stops with an error (Expect), and
// the program then exits 1 after the figures, so that a run in CI fails on it: the
// library's own main shows "ERROR OCCURRED" and exits 0.
//
// TARVO_BENCH_WRONG_EXPECTATION=1 in the environment makes every expectation one
// off (a number one more, a text with a mark after it), so a test can show that a
// wrong result fails the program.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace bench {

inline bool WrongExpectationAsked() {
    const char* asked = std::getenv("TARVO_BENCH_WRONG_EXPECTATION");
    return asked && std::string(asked) == "1";
}

// What a benchmark expects, made wrong on purpose when the environment asks.
template <typename T>
T Expected(const T& value) {
    if (!WrongExpectationAsked()) return value;
    if constexpr (std::is_arithmetic_v<T>) return T(value + 1);
    else return value + QStringLiteral("#");
}

inline std::string Shown(const QString& value) { return value.toStdString(); }
template <typename T>
std::string Shown(const T& value) {
    return std::to_string(value);
}

// Stops the benchmark with an error naming `what` unless `actual` is what it
// should be; true when it is.
template <typename A, typename E>
bool Expect(benchmark::State& state, const A& actual, const E& expected, const char* what) {
    const E wanted = Expected(expected);
    if (actual == wanted) return true;
    const std::string message = std::string(what) + ": " + Shown(actual) + " instead of " + Shown(wanted);
    state.SkipWithError(message.c_str());
    return false;
}

// The console reporter, counting the runs that ended in an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    ErrorCountingReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++errors;
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    int errors = 0;
};

// Runs the benchmarks the command line selects: 0 when every one did its work,
// 1 when one failed its check, 2 for an unknown argument.
inline int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors == 0) return 0;
    std::fprintf(stderr, "%d benchmark run(s) failed their check\n", reporter.errors);
    return 1;
}

}  // namespace bench

#define TARVO_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench::Run(argc, argv); }
