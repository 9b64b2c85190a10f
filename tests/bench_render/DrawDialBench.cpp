// One paint of a computed dial into a 1000 x 700 memory bitmap, every line family on, for one
// dial type of each renderer: what a repaint of the window costs.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchDial.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/ExportDrawing.h"
#include "render/bitmap/DialBitmap.h"
#include "settings/UserSettings.h"

namespace {

void BM_DrawDial(benchmark::State& state) {
    auto dial = BenchDial(static_cast<int>(state.range(0)));
    SwitchEveryFamilyOn(*dial);
    dial->ComputeDial();
    dial->ParametersDefined = 1;
    const LineStyleSettings styles = DefaultDisplaySettings();
    qview::DialViewState view;
    view.VisibleRect = qview::VisibleRectangle{dial->XMin, dial->XMax, dial->YMin, dial->YMax};
    const int width = 1000, height = 700;
    qview::RenderContext context = qview::WindowExportContext(*dial, view, width * 2540.0 / qview::kBitmapPpi);
    context.styles = &styles;
    for (auto _ : state) {
        qview::DialViewState drawn = view;
        wxImage image = qview::DrawDialBitmap(*dial, drawn, context, width, height);
        benchmark::DoNotOptimize(image.GetData());
    }
}

BENCHMARK(BM_DrawDial)
    ->ArgName("type")
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(7)
    ->Arg(9)
    ->Arg(11)
    ->Arg(12)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
