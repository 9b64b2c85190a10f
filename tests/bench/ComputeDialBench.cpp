// ComputeDial for the plane dials: one full computation per iteration.
#include <benchmark/benchmark.h>

#include <memory>

#include "dial/DialData.h"

namespace {

void BM_ComputeDial(benchmark::State& state) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    dial->DialType = static_cast<int>(state.range(0));
    dial->Latitude = 45;
    dial->Declination = 20;
    dial->Inclination = dial->DialType == 11 ? 60 : 90;
    dial->AdditionalDay = 15;
    dial->AdditionalMonth = 5;
    for (auto _ : state) {
        dial->ComputeDial();
        benchmark::DoNotOptimize(dial->FrenchLines[24].DatePoints[3].Y);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ComputeDial)->ArgName("type")->Arg(0)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
