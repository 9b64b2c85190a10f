// Projects the reader accepts whose gnomon puts points far beyond any window (a gnomon of 1e9 or
// of the int range's end, a thread end at +-1e308): the drawing of the window, with the
// simulated shadow, and the live dial of the saver keep every window position's arithmetic in
// range. A label's box or a dot stays a few label sizes about its point, also where the point
// stopped at the int range's end. The sanitizer build runs the same drawings over every project
// among the fuzzer's seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "document/ProjectFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/files/AtomicFile.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"
#include "settings/UserSettings.h"
#include "TestPaths.h"

namespace qsaver {
namespace {

const std::filesystem::path kSeeds = QUADRELIO_QDL_SEEDS;
constexpr double kPpi = 96.0;  // the window's bitmap pictures

// The largest width or height of a text's box or an ellipse's in a drawing's primitives.
long long LargestBox(const std::string& log) {
    long long largest = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        long long l = 0, t = 0, r = 0, b = 0;
        if (std::sscanf(line.c_str(), "text %lld,%lld,%lld,%lld", &l, &t, &r, &b) != 4 &&
            std::sscanf(line.c_str(), "ellipse %lld,%lld,%lld,%lld", &l, &t, &r, &b) != 4)
            continue;
        largest = std::max({largest, std::llabs(r - l), std::llabs(b - t)});
    }
    return largest;
}

// The project of a seed file as the saver reads it (and computes it); null when it is refused.
std::unique_ptr<DialData> Project(const std::filesystem::path& file) {
    std::string bytes;
    if (!qfile::ReadWhole(file, bytes)) return nullptr;
    auto d = std::make_unique<DialData>();
    if (LoadProjectBytes(bytes, *d) != LoadOutcome::Read) return nullptr;
    return d;
}

// The window's drawing of the whole dial 400 pixels wide, the shadow of a sun 40 degrees up
// simulated as the orthogonal style's segment and tip; its primitives and its logical width.
std::pair<std::string, int> WindowDrawing(DialData& dial) {
    const LineStyleSettings styles = DefaultClipboardSettings();
    const qrender::PixelSize size = qrender::DialExportSizeForWidth(dial, 400);
    const double logicalWidth = size.width * 2540.0 / kPpi;
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    view.SimulationActive = 1;
    view.SimulationMode = 2;
    view.SimulationSunAzimuth = 20;
    view.SimulationSunElevation = 40;
    view.SimulationDayOfYear = 172;
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, logicalWidth);
    context.styles = &styles;
    qcanvas::RecordingCanvas canvas(
        qcanvas::Extent{static_cast<int>(logicalWidth), static_cast<int>(size.height * 2540.0 / kPpi)},
        2540.0 / kPpi);
    qrender::DrawDialView(canvas, dial, view, context);
    return {canvas.Text(), static_cast<int>(logicalWidth)};
}

std::string LiveDrawing(const DialData& dial, int width, int height) {
    const LiveSun sun = TickAt(LocalDateTime{2026, 6, 21, 10, 0, 0, false}, -60, dial.Latitude, dial.Longitude);
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{width, height}, 1.0);
    PaintLiveDial(canvas, LivePaint{dial, sun, "seed", width, height});
    return canvas.Text();
}

void DrawBothWays(const std::filesystem::path& file) {
    SCOPED_TRACE(file.filename().string());
    const std::unique_ptr<DialData> dial = Project(file);
    ASSERT_TRUE(dial);
    const auto [window, logicalWidth] = WindowDrawing(*dial);
    EXPECT_FALSE(window.empty());
    EXPECT_LE(LargestBox(window), logicalWidth);
    const std::string live = LiveDrawing(*dial, 640, 480);
    EXPECT_FALSE(live.empty());
    EXPECT_LE(LargestBox(live), 640);
}

class HugeGnomons : public testing::TestWithParam<const char*> {};

TEST_P(HugeGnomons, AreDrawnWithEveryPositionInRange) { DrawBothWays(kSeeds / GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, HugeGnomons,
                         testing::Values("gnomon-1e9-polar.qdl", "gnomon-int-max-horizontal.qdl",
                                         "single-thread-p2-y-1e308.qdl", "single-thread-p2-z-minus-1e308.qdl",
                                         "shepherd-gnomon-1e9.qdl"));

// Every project among the fuzzer's seeds that the reader accepts is drawn both ways.
TEST(HugeGnomons, EverySeedTheReaderAcceptsIsDrawn) {
    int drawn = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSeeds)) {
        if (!Project(entry.path())) continue;
        DrawBothWays(entry.path());
        ++drawn;
    }
    EXPECT_GE(drawn, 10);
}

}  // namespace
}  // namespace qsaver
