// The reverse design's global search over the default ranges: a vertical dial (longitude and
// inclination held, 13 x 25 = 325 nodes) and an inclined dial with every grid parameter free
// (13 x 7 x 25 x 5 = 11 375 nodes), on measurements made from known dials; the grid's nodes are
// fitted on the worker pool's threads (--threads=N, the machine's by default). One node's fit
// of the inclined dial is timed beside its floor: as many evaluations of the residuals as the
// fit makes, each at parameters that all moved, so that nothing is kept between them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/threads/WorkerPool.h"
#include "tools/reverse/FitResiduals.h"
#include "tools/reverse/KnownDial.h"
#include "tools/reverse/Levmar.h"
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

const qreverse::KnownDial kInclined{DialKind::Inclined, 44, -20, 25, 0, 0, 60, 1};

void Run(benchmark::State& state, const qreverse::KnownDial& dial, int zone) {
    int nodes = 0;
    for (auto _ : state) {
        qreverse::ReverseDesign d = Fixture(dial, zone);
        const qreverse::SearchResult r = d.SearchAndFit(true, {});
        nodes = r.nodes;
        benchmark::DoNotOptimize(r.error);
    }
    state.counters["nodes"] = nodes;
    state.counters["threads"] = qthreads::WorkerThreads();
}

void VerticalGlobalSearch(benchmark::State& state) {
    Run(state, qreverse::KnownDial{DialKind::Vertical, 45.5, 12.25, 30, 5, -3, 90, 1}, 99);
}
BENCHMARK(VerticalGlobalSearch)->Unit(benchmark::kMillisecond);

void InclinedFullGridSearch(benchmark::State& state) { Run(state, kInclined, 1); }
BENCHMARK(InclinedFullGridSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

// The inclined dial's design with the slots free as in its global search (all but the
// distortion), and a node's start values.
struct NodeFit {
    qreverse::ReverseDesign design = Fixture(kInclined, 1);
    // Latitude, longitude, declination, gnomon, foot x and y, inclination.
    std::vector<double> start{30, 0, -30, 20, 0, 0, 45};
    int n = 0;
    NodeFit() {
        design.Held = {0, 0, 0, 0, 0, 0, 0, 1};
        design.HeldValues[qreverse::kDistortion] = 1;
        n = design.ResidualCount();
    }
    // One fit from the start; its model evaluations in `evaluations`.
    double Fit(int* evaluations) {
        std::vector<double> p = start;
        double info[qreverse::kLevmarInfoSize];
        qreverse::FitResiduals residuals(design);
        qreverse::LevmarDif(&qreverse::FitResiduals::Evaluate, p.data(), nullptr, 7, n, qreverse::kNodeIterations,
                            qreverse::kFitOptions.data(), info, &residuals);
        if (evaluations) *evaluations = static_cast<int>(info[7]);
        return info[1];
    }
};

void InclinedNodeFit(benchmark::State& state) {
    NodeFit node;
    int evaluations = 0;
    for (auto _ : state) benchmark::DoNotOptimize(node.Fit(&evaluations));
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(InclinedNodeFit)->Unit(benchmark::kMicrosecond);

void InclinedNodeFitFloor(benchmark::State& state) {
    NodeFit node;
    int evaluations = 0;
    node.Fit(&evaluations);
    qreverse::FitResiduals residuals(node.design);
    std::vector<double> p = node.start, hx(node.n);
    for (auto _ : state) {
        for (int e = 0; e < evaluations; ++e) {
            for (double& q : p) q += 1e-9;  // every stage made anew
            qreverse::FitResiduals::Evaluate(p.data(), hx.data(), 7, node.n, &residuals);
            benchmark::DoNotOptimize(hx.data());
        }
    }
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(InclinedNodeFitFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

// --threads=N sets the worker threads that the grid's nodes share.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--threads=", 10) == 0) {
            qthreads::SetWorkerThreads(std::atoi(argv[i] + 10));
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
