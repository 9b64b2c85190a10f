// Time of one computation of a single-thread dial (about 1.3 million reading points).
#include <benchmark/benchmark.h>

#include <memory>

#include "dial/DialData.h"
#include "dial/SingleThreadDial.h"

namespace {

std::unique_ptr<DialData> MakeDial(int ellipse, double p1z) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = 12;
    d->Declination = 15.0;
    d->Inclination = 80.0;
    d->Style_P1_z = p1z;
    d->Style_P2_x = 5.0;
    d->Style_P2_y = 30.0;
    d->Style_P2_z = 25.0;
    d->Ellisse = ellipse;
    d->Data1A12 = 1;
    d->Rotazione = 10.0;
    d->XMinimo = 50.0;
    d->XMassimo = 100.0;
    d->YMinimo = 30.0;
    d->YMassimo = 60.0;
    d->CentroY = 20.0;
    d->TwilightAngle = -6.0;
    d->MorningEvening = 1;
    d->AdditionalDay = 1;
    d->AdditionalMonth = 2;
    return d;
}

void Run(benchmark::State& state, int ellipse, double p1z) {
    auto d = MakeDial(ellipse, p1z);
    d->ComputeDial();  // first touch of the record's pages
    for (auto _ : state) {
        d->ComputeDial();
        benchmark::DoNotOptimize(d->MonoFrenchCurves[24].Points[100].X);
    }
}

void BM_SingleThreadEllipse(benchmark::State& state) { Run(state, 1, 10.0); }
void BM_SingleThreadRectangle(benchmark::State& state) { Run(state, 0, 10.0); }
void BM_SingleThreadFootOnPlane(benchmark::State& state) { Run(state, 1, 0.0); }

}  // namespace

BENCHMARK(BM_SingleThreadEllipse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleThreadRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleThreadFootOnPlane)->Unit(benchmark::kMillisecond);
