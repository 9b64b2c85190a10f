// The main window's paint in the running program, its drawing window 1600 x 1111: a paint with
// nothing changed (the window uncovered) and a paint after a change (the dial drawn again), for
// the default project and for every line family on. Each iteration waits until the paint ran.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include "BenchDial.h"
#include "app/gui/ScioteraApp.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "view/gui/ScioteraView.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1111;
// Raised by the paint handler that main binds. It is not reset between benchmarks, so the reported
// "paints" is the running total.
int g_paints = 0;

// The cast holds only once main has made a CScioteraApp the application instance.
CScioteraApp& App() { return *static_cast<CScioteraApp*>(wxTheApp); }

void Yield() {
    wxTheApp->ProcessPendingEvents();
    // main never enters the application's event loop, so without an active loop the events are
    // handled through the application's own Yield.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_ALL);
    else wxTheApp->Yield(true);
}

CScioteraView* View() {
    CScioteraDoc* doc = App().Document();
    return doc ? MainViewOf(*doc) : nullptr;
}

// Asks for a paint and waits until the window's paint handler ran.
void PaintOnce(CScioteraCanvas& canvas, bool changed) {
    const int before = g_paints;
    if (changed) canvas.Refresh(false);
    else canvas.RefreshUnchanged();
    canvas.Update();
    // A paint may come later than Update, so the count decides when it is done. After 1000 rounds
    // the wait gives up instead of hanging.
    for (int i = 0; i < 1000 && g_paints == before; ++i) Yield();
}

void Setup(bool everyFamily) {
    DialData& dial = App().Document()->Dial();
    // Back to the defaults first, or the line families switched on by one benchmark would stay on
    // in the next.
    SetNewProjectDefaults(dial);
    if (everyFamily) SwitchEveryFamilyOn(dial);
    dial.ParametersDefined = 1;
    dial.ComputeDial();
    App().Document()->UpdateAllViews();
    Yield();
}

void BM_Paint(benchmark::State& state) {
    const bool changed = state.range(0) != 0;
    Setup(state.range(1) != 0);
    CScioteraCanvas& canvas = *View()->Canvas();
    // One full paint before the timing starts, so that an unchanged paint has a drawn dial to show
    // from the first iteration.
    PaintOnce(canvas, true);
    for (auto _ : state) PaintOnce(canvas, changed);
    state.counters["paints"] = g_paints;
}

BENCHMARK(BM_Paint)
    ->ArgNames({"changed", "everyFamily"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // mkdtemp writes the name into this array, so it must be writable; dir points into it.
    char pattern[] = "/tmp/quadrelio-bench-paint-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 2;
    // Set before the program starts, so that it neither reads nor changes the user's own settings.
    setenv("XDG_CONFIG_HOME", dir, 1);
    setenv("XDG_DATA_HOME", dir, 1);
    const std::string project = std::string(dir) + "/meridiana.qdl";
    std::ofstream(project, std::ios::binary) << qdl::EncodeProject(DefaultParameters());

    wxApp::SetInstance(new CScioteraApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        qcanvas::ReportWxStartFailure();
        return 3;
    }
    wxInitAllImageHandlers();
    if (!App().StartUpBegin() || !App().StartUpRest({project}) || !View()) {
        std::fprintf(stderr, "bench_paint: the program did not start\n");
        return 4;
    }
    Yield();
    wxFrame* frame = App().Services().hostFrame;
    frame->Maximize(false);
    CScioteraCanvas& canvas = *View()->Canvas();
    const wxSize frameSize = frame->GetSize(), client = canvas.GetClientSize();
    // Adds what the frame needs beyond the canvas: a frame 1650 wide with a canvas of 1640 becomes
    // 1650 + 1600 - 1640 = 1610.
    frame->SetSize(frameSize.x + kWidth - client.x, frameSize.y + kHeight - client.y);
    for (int i = 0; i < 20; ++i) Yield();
    std::fprintf(stderr, "drawing window %d x %d\n", canvas.GetClientSize().x, canvas.GetClientSize().y);
    canvas.Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        ++g_paints;
        // Skip passes the event on to the canvas's own paint handler; without it paints would be
        // counted but nothing drawn.
        event.Skip();
    });

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    App().ShutDown();
    wxEntryCleanup();
    std::error_code ignored;
    // With an error code the removal does not throw, so a leftover file cannot spoil a finished
    // run.
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
