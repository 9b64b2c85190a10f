// One paint of a computed dial into a 1000 x 700 memory bitmap, every line family on, for one
// dial type of each renderer: what a repaint of the window costs. The printed dial page the
// same way, on an A4 page at 150 dots an inch, and the picture the dial is saved as. And the
// drawing window's picture at 1600 x 1111 drawn the ways the window can draw it, on 8, 4, 3 and
// 2 processors.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DrawingCost.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/threads/WorkerPool.h"
#include "print/PageContext.h"
#include "print/PrintJob.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "render/RasterExport.h"
#include "render/bitmap/DialBitmap.h"
#include "settings/UserSettings.h"

namespace {

// Each iteration draws with `draw` on a white width x height memory bitmap through the wx
// canvas at `ppi` (a printer's canvas when `printing`); one drawing before the timing loads the
// fonts. Only the drawing is counted (DrawnOnce).
void DrawOnBitmap(benchmark::State& state, int width, int height, double ppi, bool printing,
                  const std::function<void(qcanvas::Canvas&)>& draw) {
    wxBitmap bitmap(width, height, 24);
    const auto drawOnce = [&](bool counted) {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = ppi;
        options.deviceSize = wxSize(width, height);
        options.printing = printing;
        qcanvas::WxCanvas canvas(dc, options);
        if (counted)
            DrawnOnce([&] { draw(canvas); });
        else
            draw(canvas);
    };
    drawOnce(false);
    for (auto _ : state) drawOnce(true);
    benchmark::DoNotOptimize(bitmap.IsOk());
}

void DrawDial(benchmark::State& state, const DialData& dial) {
    const LineStyleSettings styles = DefaultDisplaySettings();
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    const int width = 1000, height = 700;
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, width * 2540.0 / qrender::kBitmapPpi);
    context.styles = &styles;
    DrawOnBitmap(state, width, height, qrender::kBitmapPpi, false, [&](qcanvas::Canvas& canvas) {
        qrender::DialViewState drawn = view;
        qrender::DrawDialView(canvas, dial, drawn, context);
    });
}
void BM_DrawDial(benchmark::State& state) { DrawDial(state, *EveryFamilyDial(static_cast<int>(state.range(0)))); }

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
const bool kWindowCost = RegisterDrawingCost("window", DrawDial);

// The print job's dial page (section 1) with the printer's line styles, on the printable area of
// an A4 sheet (20000 x 28700) at 150 dots an inch, as `qtool print` draws it into a picture.
void PrintDialPage(benchmark::State& state, const DialData& dial) {
    const LineStyleSettings printer = DefaultPrinterSettings();
    const double dpi = 150;
    DrawOnBitmap(state, static_cast<int>(20000 * dpi / 2540), static_cast<int>(28700 * dpi / 2540), dpi, true,
                 [&](qcanvas::Canvas& canvas) {
                     qrender::DialViewState view;
                     qprint::PageContext page(canvas, dial);
                     page.documentTitle = "Bench";
                     page.printerStyles = &printer;
                     page.viewState = &view;
                     qprint::PrintSectionPage(page, 1);
                 });
}
const bool kPageCost = RegisterDrawingCost("page", PrintDialPage);

// The dial saved as a picture (File > Esporta grafico) at its base size, with the clipboard's
// line styles, as `qtool export` writes it: the drawing into a memory bitmap and the image made
// of it.
void ExportPicture(benchmark::State& state, const DialData& dial) {
    const LineStyleSettings styles = DefaultClipboardSettings();
    const qrender::PixelSize size = qrender::ResolutionChoices(qrender::DialExportBaseSize(dial))[0];
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, size.width * 2540.0 / qrender::kBitmapPpi);
    context.styles = &styles;
    const auto draw = [&] {
        qrender::DialViewState drawn = view;
        const wxImage image = qrender::DrawDialBitmap(dial, drawn, context, size.width, size.height);
        benchmark::DoNotOptimize(image.IsOk());
    };
    draw();  // loads the fonts
    for (auto _ : state) DrawnOnce(draw);
}
const bool kPictureCost = RegisterDrawingCost("picture", ExportPicture);

// Every thread of the process, the pool's workers included, on the processors of `set`, as
// taskset would have started it.
void RunOn(const cpu_set_t& set) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        sched_setaffinity(std::stoi(task.path().filename().string()), sizeof set, &set);
}

// The drawing window's full redraw, the new-project dial with every family on, in a picture of
// the window's size: in one piece (0) and in bands (1). On the first `cores` processors the
// benchmark may use, with as many threads.
// Run with --benchmark_enable_random_interleaving and repetitions: the variants alternate. On a
// busy machine the least of the runs is nearer what an idle one gives than their median.
void BM_RedrawWindow(benchmark::State& state) {
    const int variant = static_cast<int>(state.range(0)), cores = static_cast<int>(state.range(1));
    static const std::unique_ptr<DialData> dial = [] {
        auto d = std::make_unique<DialData>();
        SetNewProjectDefaults(*d);
        SwitchEveryFamilyOn(*d);
        d->ParametersDefined = 1;
        d->ComputeDial();
        return d;
    }();
    cpu_set_t allowed, used;
    sched_getaffinity(0, sizeof allowed, &allowed);
    CPU_ZERO(&used);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &used);
            ++taken;
        }
    RunOn(used);
    const int threads = qthreads::WorkerThreads();
    qthreads::SetWorkerThreads(qthreads::DefaultWorkerThreads());
    const LineStyleSettings styles = DefaultDisplaySettings();
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::Screen;
    context.styles = &styles;
    const int width = 1600, height = 1111;
    wxBitmap picture(width, height, 24);
    for (auto _ : state) {
        qrender::DialViewState view;
        wxMemoryDC memory(picture);
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = qrender::kBitmapPpi;
        options.bands = variant == 0 ? 0 : 16;
        qcanvas::WxCanvas canvas(memory, options);
        qrender::DrawDialView(canvas, *dial, view, context);
    }
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
    qthreads::SetWorkerThreads(threads);
    RunOn(allowed);
}

BENCHMARK(BM_RedrawWindow)
    ->ArgNames({"variant", "cores"})
    ->ArgsProduct({{0, 1}, {8, 4, 3, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace

int main(int argc, char** argv) {
    if (!qcanvas::StartWxForDrawing()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
