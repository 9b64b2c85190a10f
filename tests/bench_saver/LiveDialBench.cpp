// One paint of the live dial into a full-HD memory bitmap, every line family on, the sun of a
// spring morning: what Noctilux does once a second, its numbers placed by a first paint and
// written again at every tick; and a paint that places them (the first).
#include <benchmark/benchmark.h>

#include <cstdio>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "BenchDial.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "saver/LivePainter.h"

namespace {

void PaintEverySecond(benchmark::State& state, bool keepNumbers) {
    auto dial = BenchDial(static_cast<int>(state.range(0)));
    SwitchEveryLineFamilyOn(*dial);
    dial->ComputeDial();
    dial->ParametersDefined = 1;
    const qsaver::LiveSun sun =
        qsaver::TickAt(qsaver::LocalDateTime{2026, 4, 20, 10, 30, 0, false}, -60, dial->Latitude, dial->Longitude);
    const int W = 1920, H = 1080;
    qsaver::PlacedNumbers numbers;
    const auto paint = [&] {
        wxBitmap bitmap(W, H, 24);
        {
            wxMemoryDC dc(bitmap);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = 2540.0;
            options.deviceSize = wxSize(W, H);
            qcanvas::WxCanvas canvas(dc, options);
            qsaver::PaintLiveDial(canvas,
                                  qsaver::LivePaint{*dial, sun, "Bench", W, H, keepNumbers ? &numbers : nullptr});
        }
        benchmark::DoNotOptimize(bitmap.IsOk());
    };
    // The first paint, which places the numbers, before the ticks.
    if (keepNumbers) paint();
    for (auto _ : state) paint();
}

void BM_PaintLiveDial(benchmark::State& state) { PaintEverySecond(state, true); }
void BM_PaintLiveDialFirst(benchmark::State& state) { PaintEverySecond(state, false); }

BENCHMARK(BM_PaintLiveDial)->ArgName("type")->Arg(0)->Arg(5)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLiveDialFirst)->ArgName("type")->Arg(0)->Arg(11)->Arg(12)->Arg(13)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
