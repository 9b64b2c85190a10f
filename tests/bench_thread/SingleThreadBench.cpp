// Time of one computation of a single-thread dial (about 1.3 million reading points).
//
// BM_SingleThread{Ellipse,Rectangle,FootOnPlane}: a computed record computed again, on the pool's
// default threads; the CPU column is the calling thread's.
// BM_SingleThreadChange: a computed record computed again after a parameter change (what the
// program does at every change), on 1 thread and on the pool's default threads; the CPU column
// is every thread's of the process, the time column the wall.
// BM_SingleThreadFirstTouch: the first computation of a new record, whose computed pages are
// written for the first time; the same columns. Making and freeing the record are not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "dial/DialData.h"
#include "dial/SingleThreadDial.h"
#include "platform/threads/WorkerPool.h"

namespace {

std::unique_ptr<DialData> MakeDial(int ellipse, double p1z) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKind::SingleThread;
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

// Runs fn with the pool's threads set to the benchmark's argument.
template <class Fn>
void WithThreads(benchmark::State& state, Fn fn) {
    const int threads = qthreads::WorkerThreads();
    qthreads::SetWorkerThreads(static_cast<int>(state.range(0)));
    fn();
    qthreads::SetWorkerThreads(threads);
}

void BM_SingleThreadChange(benchmark::State& state) {
    WithThreads(state, [&] {
        auto d = MakeDial(1, 10.0);
        d->ComputeDial();
        bool turned = false;
        for (auto _ : state) {
            turned = !turned;
            d->Declination = turned ? 15.5 : 15.0;
            d->ComputeDial();
            benchmark::DoNotOptimize(d->MonoFrenchCurves[24].Points[100].X);
            benchmark::ClobberMemory();
        }
    });
}

void BM_SingleThreadFirstTouch(benchmark::State& state) {
    WithThreads(state, [&] {
        for (auto _ : state) {
            state.PauseTiming();
            auto d = MakeDial(1, 10.0);
            state.ResumeTiming();
            d->ComputeDial();
            benchmark::DoNotOptimize(d->MonoFrenchCurves[24].Points[100].X);
            benchmark::ClobberMemory();
            state.PauseTiming();
            d.reset();
            state.ResumeTiming();
        }
    });
}

}  // namespace

BENCHMARK(BM_SingleThreadEllipse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleThreadRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleThreadFootOnPlane)->Unit(benchmark::kMillisecond);
// On 1 thread and on the pool's default (the processors the program may run on, at most 8), with
// every thread's CPU beside the wall time.
static void OnOneThreadAndThePool(benchmark::internal::Benchmark* b) {
    b->ArgNames({"threads"})
        ->Arg(1)
        ->Arg(qthreads::WorkerThreads())
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SingleThreadChange)->Apply(OnOneThreadAndThePool);
BENCHMARK(BM_SingleThreadFirstTouch)->Apply(OnOneThreadAndThePool);
