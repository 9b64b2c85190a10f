// The dial computation: a new record, ComputeDial for every dial type (one full computation per
// iteration) on one thread and on the record pool's threads side by side, and the sun's position
// for one instant. The CPU column is the calling thread's; the wall column what a caller waits.
// BM_ComputeDial computes a record that was computed before, as every change in the program does;
// BM_ComputeDialFirstTouch the first computation of a new record, which writes the pages of the
// type's arrays for the first time (every thread's CPU in its CPU column).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDial.h"
#include "astro/SolarPosition.h"
#include "dial/DialData.h"
#include "platform/threads/WorkerPool.h"

namespace {

void BM_NewRecord(benchmark::State& state) {
    for (auto _ : state) {
        auto dial = std::make_unique<DialData>();
        benchmark::DoNotOptimize(dial.get());
    }
}
BENCHMARK(BM_NewRecord)->Unit(benchmark::kMicrosecond);

// The benchmarks' dial, the single-thread dial inclined as the inclined dial.
std::unique_ptr<DialData> MeasuredDial(int dialType) {
    auto dial = BenchDial(dialType);
    if (dialType == 12) dial->Inclination = 60;
    return dial;
}

void BM_ComputeDial(benchmark::State& state) {
    const int threads = qthreads::WorkerThreads();
    qthreads::SetWorkerThreads(static_cast<int>(state.range(1)));
    auto dial = MeasuredDial(static_cast<int>(state.range(0)));
    dial->ComputeDial();  // the first writes of the record's pages, timed below on their own
    for (auto _ : state) {
        dial->ComputeDial();
        benchmark::DoNotOptimize(dial->FrenchLines[24].DatePoints[3].Y);
        benchmark::ClobberMemory();
    }
    qthreads::SetWorkerThreads(threads);
}
// threads 1 and the pool's default (the machine's hardware threads, at most 8), one after the
// other for each type.
BENCHMARK(BM_ComputeDial)
    ->ArgNames({"type", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {1, qthreads::WorkerThreads()}})
    ->Unit(benchmark::kMillisecond);

// The pool's computations again, with the CPU time of every thread of the process in the CPU
// column: what a computation costs the machine in all, against threads:1 above.
void BM_ComputeDialAllThreadsCpu(benchmark::State& state) { BM_ComputeDial(state); }
BENCHMARK(BM_ComputeDialAllThreadsCpu)
    ->ArgNames({"type", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {qthreads::WorkerThreads()}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Making and freeing the record are not timed.
void BM_ComputeDialFirstTouch(benchmark::State& state) {
    const int threads = qthreads::WorkerThreads();
    qthreads::SetWorkerThreads(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dial = MeasuredDial(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        dial->ComputeDial();
        benchmark::DoNotOptimize(dial->FrenchLines[24].DatePoints[3].Y);
        benchmark::ClobberMemory();
        state.PauseTiming();
        dial.reset();
        state.ResumeTiming();
    }
    qthreads::SetWorkerThreads(threads);
}
BENCHMARK(BM_ComputeDialFirstTouch)
    ->ArgNames({"type", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {1, qthreads::WorkerThreads()}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SolarPositionAt(benchmark::State& state) {
    double out[7];
    int hour = 0;
    for (auto _ : state) {
        SolarPositionAt(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], 2026, 6, 21,
                        hour, 0, 0, 1, 0, 45.07, -7.69);
        benchmark::DoNotOptimize(out);
        hour = (hour + 1) % 24;
    }
}
BENCHMARK(BM_SolarPositionAt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
