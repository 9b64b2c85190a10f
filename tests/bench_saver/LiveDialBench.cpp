// One paint of the live dial into a full-HD memory bitmap, every family on, the sun of a
// spring morning: what Noctilux does once a second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "BenchDial.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "saver/LivePainter.h"

namespace {

void BM_PaintLiveDial(benchmark::State& state) {
    const auto dial = EveryFamilyDial(static_cast<int>(state.range(0)));
    const qsaver::LiveSun sun =
        qsaver::TickAt(qsaver::LocalDateTime{2026, 4, 20, 10, 30, 0, false}, -60, dial->Latitude, dial->Longitude);
    const int W = 1920, H = 1080;
    // One paint before the timing loads the fonts; only the paint is counted (DrawnOnce).
    const auto paint = [&](bool counted) {
        wxBitmap bitmap(W, H, 24);
        {
            wxMemoryDC dc(bitmap);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = 2540.0;
            options.deviceSize = wxSize(W, H);
            qcanvas::WxCanvas canvas(dc, options);
            const qsaver::LivePaint live{*dial, sun, "Bench", W, H};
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

BENCHMARK(BM_PaintLiveDial)->ArgName("type")->Arg(0)->Arg(5)->Arg(11)->Arg(12)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLiveDial)->Name("DrawingCost/noctilux")->Apply(DrawingCostCases)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
