// One paint of the live dial into a full-HD memory bitmap, every family on, the sun of a
// spring morning: what Noctilux does once a second, its numbers placed by a first paint and
// written again at every tick; and a paint that places them (the first, or after a resize).
#include <benchmark/benchmark.h>

#include <cstdio>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "DrawingCost.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "saver/LivePainter.h"

namespace {

void PaintEverySecond(benchmark::State& state, const DialData& dial, bool keepNumbers) {
    const qsaver::LiveSun sun =
        qsaver::TickAt(qsaver::LocalDateTime{2026, 4, 20, 10, 30, 0, false}, -60, dial.Latitude, dial.Longitude);
    const int W = 1920, H = 1080;
    qsaver::PlacedNumbers numbers;
    // One paint before the timing loads the fonts (and places the numbers the ticks write
    // again); only the paint is counted (DrawnOnce).
    const auto paint = [&](bool counted) {
        wxBitmap bitmap(W, H, 24);
        {
            wxMemoryDC dc(bitmap);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = 2540.0;
            options.deviceSize = wxSize(W, H);
            qcanvas::WxCanvas canvas(dc, options);
            const qsaver::LivePaint live{dial, sun, "Bench", W, H, keepNumbers ? &numbers : nullptr};
            if (counted)
                DrawnOnce([&] { qsaver::PaintLiveDial(canvas, live); });
            else
                qsaver::PaintLiveDial(canvas, live);
        }
        benchmark::DoNotOptimize(bitmap.IsOk());
    };
    paint(false);
    for (auto _ : state) paint(true);
}

void BM_PaintLiveDial(benchmark::State& state) {
    PaintEverySecond(state, *EveryFamilyDial(static_cast<int>(state.range(0))), true);
}
void BM_PaintLiveDialFirst(benchmark::State& state) {
    PaintEverySecond(state, *EveryFamilyDial(static_cast<int>(state.range(0))), false);
}

BENCHMARK(BM_PaintLiveDial)->ArgName("type")->Arg(0)->Arg(5)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLiveDialFirst)->ArgName("type")->Arg(0)->Arg(11)->Arg(12)->Arg(13)->Unit(benchmark::kMillisecond);
const bool kLiveCost = RegisterDrawingCost(
    "noctilux", [](benchmark::State& state, const DialData& dial) { PaintEverySecond(state, dial, true); });
const bool kLiveFirstCost = RegisterDrawingCost(
    "noctilux-first", [](benchmark::State& state, const DialData& dial) { PaintEverySecond(state, dial, false); });

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
