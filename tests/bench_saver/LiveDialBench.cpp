// One paint of the live dial into a full-HD memory bitmap, every line family on, the sun of a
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
    auto dial = BenchDial(static_cast<int>(state.range(0)));
    SwitchEveryLineFamilyOn(*dial);
    dial->ComputeDial();
    dial->ParametersDefined = 1;
    const qsaver::LiveSun sun =
        qsaver::TickAt(qsaver::LocalDateTime{2026, 4, 20, 10, 30, 0, false}, -60, dial->Latitude, dial->Longitude);
    const int W = 1920, H = 1080;
    for (auto _ : state) {
        wxBitmap bitmap(W, H, 24);
        {
            wxMemoryDC dc(bitmap);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = 2540.0;
            options.deviceSize = wxSize(W, H);
            qcanvas::WxCanvas canvas(dc, options);
            qsaver::PaintLiveDial(canvas, qsaver::LivePaint{*dial, sun, "Bench", W, H});
        }
        benchmark::DoNotOptimize(bitmap.IsOk());
    }
}

BENCHMARK(BM_PaintLiveDial)->ArgName("type")->Arg(0)->Arg(5)->Arg(11)->Arg(12)->Arg(14)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
