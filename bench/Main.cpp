#include <benchmark/benchmark.h>

#include "engine/QuietLog.h"

// The game's log would bury the figures; every benchmark runs without it.
int main(int argc, char** argv) {
    const engine::QuietLog quiet;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
