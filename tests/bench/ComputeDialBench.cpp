// ComputeDial for the plane dials: one full computation per iteration.
#include <benchmark/benchmark.h>

#include "BenchDial.h"

namespace {

void BM_ComputeDial(benchmark::State& state) {
    auto dial = BenchDial(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dial->ComputeDial();
        benchmark::DoNotOptimize(dial->FrenchLines[24].DatePoints[3].Y);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ComputeDial)->ArgName("type")->Arg(0)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
