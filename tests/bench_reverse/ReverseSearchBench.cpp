// The reverse design's global search over the default ranges: a vertical dial (longitude and
// inclination held, 13 x 25 = 325 nodes) and an inclined dial with every grid parameter free
// (13 x 7 x 25 x 5 = 11 375 nodes), on measurements made from known dials.
#include <benchmark/benchmark.h>

#include "tools/reverse/KnownDial.h"
#include "tools/reverse/ReverseDesign.h"

namespace {

qreverse::ReverseDesign Fixture(const qreverse::KnownDial& dial, int zone) {
    qreverse::ReverseDesign d;
    d.DialType = dial.type;
    d.ZoneHours = zone;
    d.ApplyOpeningRules();
    qreverse::MeasureKnownDial(dial, d.Lines, d.Points);
    return d;
}

void Run(benchmark::State& state, const qreverse::KnownDial& dial, int zone) {
    int nodes = 0;
    for (auto _ : state) {
        qreverse::ReverseDesign d = Fixture(dial, zone);
        const qreverse::SearchResult r = d.SearchAndFit(true, {});
        nodes = r.nodes;
        benchmark::DoNotOptimize(r.error);
    }
    state.counters["nodes"] = nodes;
}

void VerticalGlobalSearch(benchmark::State& state) {
    Run(state, qreverse::KnownDial{0, 45.5, 12.25, 30, 5, -3, 90, 1}, 99);
}
BENCHMARK(VerticalGlobalSearch)->Unit(benchmark::kMillisecond);

void InclinedFullGridSearch(benchmark::State& state) {
    Run(state, qreverse::KnownDial{11, 44, -20, 25, 0, 0, 60, 1}, 1);
}
BENCHMARK(InclinedFullGridSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
